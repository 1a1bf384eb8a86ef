/*
 * Fills the property sheet with the loaded map's values when the map window becomes active.
 * activated only publishes when a sheet is attached and a map is loaded; publishProperties clears
 * the sheet, adds every row with its callback name, value and limits, then the Depth options and
 * the descriptions, and redraws the grid once at the end.
 */
#include "map/ui/frmMap.h"
#include "props/ui/frmProperties.h"

// The map's seven rows in the property panel. Only Code, Depth and Palette
// can be edited there, and their callback changes nothing in the map.
void frmMap::activated() {
  if (propertySheet_ && map_.IsLoaded()) publishProperties(*propertySheet_);
}

void frmMap::publishProperties(frmProperties& sheet) {
  // Cleared first so that rows left by the previously active document do not stay beside the
  // map's.
  sheet.ClearProperties();
  sheet.AddProperty("Name", "Name", PTTEXT, this, "NameProp_Changed", map_.Name(), false, 32, 0);
  sheet.AddProperty("File", "File", PTTEXT, this, "", map_.filename(), false, 0, 0);
  sheet.AddProperty("Width", "Width", PTNUMERIC, this, "WidthP_Changed", map_.Width(), false, 0, 0);
  sheet.AddProperty("Height", "Height", PTNUMERIC, this, "HeightP_changed", map_.Height(), false, 0, 0);
  sheet.AddProperty("Code", "Code", PTINTEGER, this, "mmmm", map_.code(), true, 0, 0);
  // The combo index comes from the bit depth: 8 gives 8/8-1 = 0 ("8 bits") and 16 gives 1 ("16
  // bits"), so the options below must keep that order.
  sheet.AddProperty("Depth", "Depth", PTCOMBO, this, "mmmm", map_.Depth() / 8 - 1, true);
  sheet.AddPropertyOption("Depth", "8 bits");
  sheet.AddPropertyOption("Depth", "16 bits");
  sheet.AddProperty("Palette", "Palette", PTLINK, this, "mmmm", "Palette 256 colors", true, 0, 0);
  sheet.AddPropertyDescription("Name", "Specifies the name of the map in the FPG");
  sheet.AddPropertyDescription("Width", "Specifies the with of the MAP");
  sheet.AddPropertyDescription("Height", "Specifies the height of the MAP");
  sheet.AddPropertyDescription("Code", "Specifies the code of the map in the FPG");
  sheet.AddPropertyDescription("Depth", "Specifies number of bits per pixel of the MAP");
  sheet.AddPropertyDescription("Palette", "Specifies the palette to use with the MAP (only 8 bits) ");
  sheet.RefreshGrid();
}
