#pragma once

#include <QString>
#include <cstdint>

// The key under which a collection stores an element: its ID in upper-case
// hexadecimal, no prefix, no leading zeros (10 -> "A", 31 -> "1F").
inline QString hexKey(int32_t id) {
  return QString::number(static_cast<uint32_t>(id), 16).toUpper();
}
