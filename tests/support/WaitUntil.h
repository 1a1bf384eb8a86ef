#pragma once

#include <functional>

// Runs the event loop until `done` holds, for at most ten seconds; whether it holds.
bool waitUntil(const std::function<bool()>& done);
