#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How a source file was stored, remembered so that saving writes it back the
// same way: opening and saving without edits gives the same bytes. New
// documents are Windows-1252, the encoding the Fenix compiler reads.
enum class TextEncoding { Utf8, Windows1252 };
enum class LineEnding { Lf, CrLf, Cr };

struct SourceFormat {
  TextEncoding encoding = TextEncoding::Windows1252;
  bool byteOrderMark = false;
  LineEnding lineEnding = LineEnding::Lf;  // the style new lines get

  bool operator==(const SourceFormat&) const = default;
};

struct SourceText {
  QString text;  // with the file's own line ends, whatever mix they are
  SourceFormat format;
};

// Text with a UTF-8 byte order mark or UTF-8 sequences (valid throughout) is
// read as UTF-8; anything else, plain ASCII included, as Windows-1252. The
// line-end style is that of the first line break.
SourceText decodeSource(const QByteArray& bytes);

// The bytes of a text in a format. Characters the encoding cannot store are
// written as '?': callers ask the user first (firstUnstorable).
QByteArray encodeSource(const QString& text, const SourceFormat& format);
// The same for a text held as UTF-8 (as the editor holds it), without
// decoding the ASCII that makes most of a program: a 2 MB program is encoded
// at about the speed of copying it.
QByteArray encodeUtf8Source(const QByteArray& utf8, const SourceFormat& format);

// The position of the first character that the encoding cannot store, if any.
std::optional<qsizetype> firstUnstorable(const QString& text, TextEncoding encoding);
// The text with each character that Windows-1252 cannot store made '?'.
QString withUnstorableReplaced(const QString& text);

LineEnding detectLineEnding(const QString& text);
QString lineBreak(LineEnding ending);
// How the status bar names it: "LF", "CRLF" or "CR".
QString lineEndingName(LineEnding ending);

std::optional<SourceText> readSourceFile(const QString& path, QString* error = nullptr);
// Written atomically; the old file stays whole when writing fails.
bool writeSourceFile(const QString& path, const QString& text, const SourceFormat& format, QString* error = nullptr);
