#pragma once

#include <QIcon>

// The project browser's image list (numbers in project/ProjectBrowserTree.h):
// the desktop theme's icons, with the style's own pictures where the theme
// has none.
namespace browserimages {

QIcon icon(int index);

}  // namespace browserimages
