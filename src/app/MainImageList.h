#pragma once

#include <QIcon>

// ImgList1: the 29 small images shared by menu items and toolbar buttons,
// numbered from 0. Each comes from the desktop's icon theme where the theme
// has its meaning, else from the scalable copy built into the program.
namespace mainimagelist {

constexpr int kCount = 29;
QIcon icon(int index);  // a null icon for indexes outside the list
QIcon programIcon();

}  // namespace mainimagelist
