#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

// Numbers as the property sheet reads them from what the user typed.

// An optional sign, digits with at most one '.', an optional exponent, spaces
// around allowed. Nothing when the text is no such number.
std::optional<double> readNumber(const QString& text);

// A number, or text that reads as one, rounded to the nearest 16-bit integer
// (halves to even). Nothing when it is no number or lies outside -32768..32767.
std::optional<std::int16_t> toInt16(const QVariant& value);
