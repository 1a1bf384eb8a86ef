#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Text written by the Fenix programs, line by line: a line that is valid
// UTF-8 is UTF-8, any other is the Windows code page. Builds print their
// banner in either, while paths come as the file system spells them.
QString decodeOutput(const QByteArray& bytes);

// The text its bytes would have given under the other of the two decodings:
// nothing when there is no other reading.
std::optional<QString> otherDecoding(const QString& text);
