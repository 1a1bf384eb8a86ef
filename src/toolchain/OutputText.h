#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Text written by the Fenix programs: UTF-8 when it is valid UTF-8, else the
// Windows code page (older builds print Latin-1 accents).
QString decodeOutput(const QByteArray& bytes);

// The running program's stdout.txt/stderr.txt. Nothing when the file is
// missing or can not be read. A huge file shows only its last `maxBytes`.
std::optional<QString> readOutputFile(const QString& path, qint64 maxBytes = 1 << 20);
