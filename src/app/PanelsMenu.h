#pragma once

class DockingHost;
class QMenu;

// View > Panels: one checked item per docked panel, above the menu's own
// items ("Reset Panel Layout"). An item brings its panel to the front (its
// side opens if it was collapsed), or hides it when it is already in front.
// The Compile, Debug and inspector panels have shortcuts of their own.
void fillPanelsMenu(QMenu& menu, DockingHost& docking);
