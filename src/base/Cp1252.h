#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1252, the encoding of every text file the program writes itself.
// The five unassigned bytes map to the C1 controls of the same value, so any
// byte sequence decodes and encodes back to itself. Characters outside the
// code page are written as '?'.
namespace cp1252 {

QString decode(QByteArrayView bytes);
QByteArray encode(const QString& text);
char16_t toUnicode(unsigned char byte);
// The length of the leading run of bytes below 0x80 (ASCII, the same text in
// Windows-1252, Latin-1 and UTF-8): the whole size for plain ASCII.
qsizetype asciiPrefix(QByteArrayView bytes);
// Whether a UTF-16 code unit is a character of the code page (surrogates never are).
bool canEncode(char16_t c);

}  // namespace cp1252
