#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the tracker windows, painted here so that they follow the
// palette and need no image files.
namespace trackericons {

// The table's nine 16-pixel pictures, by index: 0 check box header, 1 open
// item, 2 closed item, 3 ascending arrow, 4 descending arrow, 5 priority
// header, 6 status header, 7 lock, 8 hidden mark.
QPixmap tableIcon(int index);

// The tracker icons of the tabs and the tracker manager's strip.
inline constexpr int kTrackerIconCount = 101;
// Index 0..100; a null pixmap for anything else (-1 is "no icon").
QPixmap trackerIcon(int index);

}  // namespace trackericons
