/*
 * Sets the default name, adds the eight categories, each with a '|'-separated list of patterns,
 * and creates the Bugs tracker with one example category.
 */
#include "project/NewProjectDefaults.h"

#include "project/cProject.h"

void applyNewProjectDefaults(cProject& project) {
  project.setProjectName(QStringLiteral("My project"));
  static const char* const kCategories[][2] = {
      {"Source files", "*.prg|*.inc|*.h"},
      {"Image files", "*.map|*.fbm|*.png"},
      {"Graphic Collections", "*.fpg"},
      {"Sound files", "*.wav"},
      {"Music files", "*.mid|*.xm|*.it|*.mod|*.ogg"},
      {"Movie files", "*.mpeg|*.fli|*.mpg"},
      {"Palette files", "*.pal"},
      {"Fonts", "*.fnt"},
  };
  // Added in table order, which matters because the category browser puts a file under the first
  // category listing its extension.
  for (const auto& category : kCategories)
    project.AddCategory(QString::fromLatin1(category[0]), QString::fromLatin1(category[1]));
  project.colTrackers.AddWithDefaults(QStringLiteral("Bugs")).AddCategory(QStringLiteral("Interface(Example)"));
}
