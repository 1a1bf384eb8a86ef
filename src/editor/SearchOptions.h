#pragma once

#include <QString>

// What the find and replace commands look for.
struct SearchOptions {
  QString text;
  bool matchCase = false;
  bool wholeWord = false;
};
