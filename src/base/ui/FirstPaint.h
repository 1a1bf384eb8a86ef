#pragma once

#include <QWidget>
#include <functional>

// Work that start-up puts off until its window is on screen.
namespace firstpaint {

// Runs `job` once, just after `window` first paints or is hidden, or after a
// few seconds if neither happens (started minimised, say), whichever comes first.
void whenFirstPainted(QWidget& window, std::function<void()> job);

}  // namespace firstpaint
