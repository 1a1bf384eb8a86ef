#pragma once

#include <QDialog>
#include <functional>

// How the tracker windows show their modal dialogs. The program runs them
// with exec(); tests put a script in its place that fills in the dialog and
// presses its buttons.
using DialogRunner = std::function<void(QDialog&)>;

inline DialogRunner execDialogs() {
  return [](QDialog& dialog) { dialog.exec(); };
}
