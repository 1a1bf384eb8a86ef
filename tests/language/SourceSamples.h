/*
 * Lists source files as raw bytes with the encoding, byte-order mark and line ending decodeSource
 * must find in them. A file is UTF-8 only when a mark opens it or its non-ASCII bytes are all
 * valid UTF-8. Pure ASCII, an empty file and any broken, overlong or cut-short sequence fall back
 * to Windows-1252. The line ending is the first one met, and Lf when there is none.
 */
#pragma once

#include <QByteArray>
#include <QList>

#include "language/SourceText.h"

// Source files as they are found on disk, with how they must be recognised.
struct SourceSample {
  const char* name;
  // Exact file bytes, which writing back with the recognised format must reproduce.
  QByteArray bytes;
  TextEncoding encoding;
  bool byteOrderMark;
  LineEnding lineEnding;
};

// Builds a new list on each call; callers loop over it and label failures with name.
inline QList<SourceSample> sourceSamples() {
  using E = TextEncoding;
  using L = LineEnding;
  // "lf first, crlf later" gives Lf and "lone cr and mixed ends" gives Cr, since only the first
  // line end decides.
  return {
      {"utf8 lf final newline", "x = \xC3\xA9t\xC3\xA9;\nend\n", E::Utf8, false, L::Lf},
      {"ascii crlf no final newline", "a\r\nb", E::Windows1252, false, L::CrLf},
      {"utf8 bom", "\xEF\xBB\xBFprogram p;\r\n", E::Utf8, true, L::CrLf},
      {"cp1252 crlf", "say(\"caf\xE9 \x80\");\r\nend\r\n", E::Windows1252, false, L::CrLf},
      {"cp1252 lf no final newline", "\xF1o\xF1o\nend", E::Windows1252, false, L::Lf},
      {"cp1252 unassigned bytes", "\x81\x8D\x8F\x90\x9D\r\n", E::Windows1252, false, L::CrLf},
      {"overlong utf8 is not utf8", "\xC0\xAF\n", E::Windows1252, false, L::Lf},
      {"lone cr and mixed ends", "a\rb\r\nc\n", E::Windows1252, false, L::Cr},
      {"lf first, crlf later", "a\nb\r\nc\r", E::Windows1252, false, L::Lf},
      {"nul inside", QByteArray("a\0b\n", 4), E::Windows1252, false, L::Lf},
      {"empty", "", E::Windows1252, false, L::Lf},
      {"ascii with utf8 bom", "\xEF\xBB\xBF" "a\n", E::Utf8, true, L::Lf},
      // Longer than the 32-byte steps the ASCII scan takes.
      {"long ascii", QByteArray(100, 'a') + "\r\n", E::Windows1252, false, L::CrLf},
      {"cp1252 after and between long ascii runs",
       QByteArray(40, 'a') + "\xE9" + QByteArray(31, 'b') + "\x80\x9F\n" + QByteArray(33, 'c') + "\x8D", E::Windows1252,
       false, L::Lf},
      {"utf8 three-byte character first", "\xE2\x82\xAC \xF0\x9F\x98\x80\r\n", E::Utf8, false, L::CrLf},
      {"utf8 four-byte character ending the file", "a\xF0\x9F\x98\x80", E::Utf8, false, L::Lf},
      {"utf8 lead byte cut short at the end", "ab\xE2\x82", E::Windows1252, false, L::Lf},
      {"utf8 first, cp1252 later", "\xC3\xA9t\xE9\n", E::Windows1252, false, L::Lf},
      {"utf8 after a long ascii run", QByteArray(64, 'x') + "\xC3\xA9\r", E::Utf8, false, L::Cr},
  };
}
