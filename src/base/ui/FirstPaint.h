#pragma once

#include <QWidget>
#include <functional>

// Work that start-up puts off until its window is on screen.
namespace firstpaint {

// Runs `job` once, just after `window` first paints, or after a few seconds
// if it never does (started minimised, say), whichever comes first.
void whenFirstPainted(QWidget& window, std::function<void()> job);

}  // namespace firstpaint
