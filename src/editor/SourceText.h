#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How a source file was stored, remembered so that saving writes it back the
// same way: opening and saving without edits gives the same bytes.
enum class TextEncoding { Utf8, Windows1252 };
enum class LineEnding { Lf, CrLf, Cr };

struct SourceFormat {
  TextEncoding encoding = TextEncoding::Utf8;
  bool byteOrderMark = false;
  LineEnding lineEnding = LineEnding::Lf;  // the style new lines get

  bool operator==(const SourceFormat&) const = default;
};

struct SourceText {
  QString text;  // with the file's own line ends, whatever mix they are
  SourceFormat format;
};

// Valid UTF-8 (after an optional byte order mark) is read as UTF-8, anything
// else as Windows-1252. The line-end style is that of the first line break.
SourceText decodeSource(const QByteArray& bytes);

// The bytes of a text in a format. When Windows-1252 cannot hold every
// character, the text is written as UTF-8 instead and the format says so.
QByteArray encodeSource(const QString& text, SourceFormat& format);

LineEnding detectLineEnding(const QString& text);
QString lineBreak(LineEnding ending);

std::optional<SourceText> readSourceFile(const QString& path, QString* error = nullptr);
// Written atomically; the old file stays whole when writing fails.
bool writeSourceFile(const QString& path, const QString& text, SourceFormat& format, QString* error = nullptr);
