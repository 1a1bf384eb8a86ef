#pragma once

#include <QIcon>
#include <functional>

// Icons whose desktop-theme lookup waits until it is needed. The first theme
// lookup reads the whole icon theme (hicolor's index alone is some 3,800
// lines), which would otherwise fall on the program's first frame.
namespace deferredicon {

// An icon made by `resolve` when first drawn. While theme lookups are held,
// `whileHeld` is drawn instead (nothing when it is empty) and `resolve` waits.
QIcon make(std::function<QIcon()> resolve, std::function<QIcon()> whileHeld = {});

// Start-up holds theme lookups until its window has painted; the release
// redraws every window so that the theme's icons take their place.
void holdThemeLookups();
void releaseThemeLookups();
bool themeLookupsHeld();

// Releases theme lookups just after `window` first paints.
void releaseAfterFirstPaint(QWidget& window);

}  // namespace deferredicon
