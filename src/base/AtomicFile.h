#pragma once

#include <QByteArray>
#include <QString>

// Every file the program writes goes through here: the data lands in a
// temporary file beside the target, which replaces the target only when it is
// complete, so a crash or a full disk leaves the old file whole.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);
