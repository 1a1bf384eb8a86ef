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

// The running program's stdout.txt/stderr.txt. Nothing when the file is
// missing or can not be read. A huge file shows only its last `maxBytes`.
std::optional<QString> readOutputFile(const QString& path, qint64 maxBytes = 1 << 20);
