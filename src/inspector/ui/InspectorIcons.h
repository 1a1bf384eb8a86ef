#pragma once

#include <QIcon>

// The eight images of the inspector tree, drawn here so they stay sharp at
// any screen scale: 0 process, 1 private variable, 2 type or struct,
// 3 local variable, 4 global variable, 5 function, 6 constant or member of a
// type, 7 import. Any other index gives a null icon (no image).
namespace inspectoricons {

constexpr int kCount = 8;
QIcon icon(int index);

}  // namespace inspectoricons
