/*
 * Loads the whole file into an IniDocument on every read and write, so each call sees the file as
 * it is now. writeEntry chooses between removing the section, removing the key and setting the
 * value, from which pointers are null or empty. It then saves the whole document atomically and
 * records the outcome in lastReturnCode_.
 */
#include "base/cInifile.h"

#include <QFile>
#include <cmath>

#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "base/IniDocument.h"

namespace {

// A settings file that cannot be read (missing, no regular file) reads as empty.
IniDocument load(const QString& path) {
  QByteArray bytes;
  readWholeFile(path, &bytes);
  return IniDocument::fromBytes(bytes);
}

QString joinWithNuls(const QStringList& names) {
  QString list;
  for (const QString& name : names) {
    // The +1 counts the NUL. A name that would pass the limit keeps only the part that fits, with
    // no NUL after it, so splitNulList drops it: with 8188 characters listed, "abc" adds "ab".
    if (list.size() + name.size() + 1 > cInifile::kMaxListLength) {
      list += name.left(cInifile::kMaxListLength - list.size());
      break;
    }
    list += name + QChar(0);
  }
  return list;
}

// Splits a NUL-terminated list; the text after the last NUL is dropped.
void splitNulList(const QString& list, QStringList& out, int& count) {
  out.clear();
  count = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (list[i] != QChar(0)) continue;
    const QString piece = list.mid(start, i - start);
    if (!piece.isEmpty()) {
      out << piece;
      ++count;
    }
    start = i + 1;
  }
}

QString withoutTrailingBlanks(QString text) {
  while (!text.isEmpty() && text.back() == ' ') text.chop(1);
  return text;
}

}  // namespace

QString cInifile::readRaw(const QString& key, bool* found) const {
  const auto value = load(path_).value(section_, key);
  *found = value.has_value();
  return value.value_or(QString());
}

QString cInifile::Value() const { return read(key_, default_); }

QString cInifile::read(const QString& key, const QString& fallback) const {
  bool found = false;
  const QString value = readRaw(key, &found);
  // Only the fallback loses its trailing blanks; a found value is kept as stored, cut at
  // kMaxValueLength.
  if (!found) return withoutTrailingBlanks(fallback).left(kMaxValueLength);
  return value.left(kMaxValueLength);
}

QString cInifile::readWhole(const QString& key) const {
  bool found = false;
  return readRaw(key, &found);
}

bool cInifile::writeEntry(const QString* key, const QString* value) {
  IniDocument doc = load(path_);
  if (!key || key->isEmpty()) {
    doc.removeSection(section_);
  } else if (!value || value->isEmpty()) {
    doc.removeKey(section_, *key);
  } else {
    doc.setValue(section_, *key, *value);
  }
  // The file is rewritten even when the key or section to remove is absent; the code is 1 on a
  // saved file, else 0.
  lastReturnCode_ = writeFileAtomically(path_, doc.toBytes()) ? 1 : 0;
  return lastReturnCode_ != 0;
}

void cInifile::setValue(const QString& text) { write(key_, text); }

bool cInifile::write(const QString& key, const QString& text) {
  QString clean = text;
  // A text made only of NULs becomes empty here and so deletes the key.
  clean.remove(QChar(0));
  return writeEntry(&key, &clean);
}

void cInifile::DeleteKey() { writeEntry(&key_, nullptr); }

void cInifile::DeleteSection() { writeEntry(nullptr, nullptr); }

QString cInifile::INISection() const { return joinWithNuls(load(path_).keys(section_)); }

void cInifile::setINISection(const QString&) { DeleteSection(); }

QString cInifile::Sections() const { return joinWithNuls(load(path_).sections()); }

void cInifile::EnumerateCurrentSection(QStringList& keys, int& count) const {
  splitNulList(INISection(), keys, count);
}

void cInifile::EnumerateAllSections(QStringList& sections, int& count) const {
  splitNulList(Sections(), sections, count);
}

QStringList cInifile::enumerated(const QStringList& names) {
  QStringList listed;
  int count = 0;
  splitNulList(joinWithNuls(names), listed, count);
  return listed;
}

long cInifile::CLngDefault(const QString& text, long fallback) {
  bool ok = false;
  const double number = text.trimmed().toDouble(&ok);
  // Unparsable, infinite, NaN and out-of-range texts fall back; the bound is checked on the
  // absolute value, so -2147483648 falls back too. "2.5" gives 2, "3.5" gives 4.
  if (!ok || !std::isfinite(number) || std::fabs(number) > 2147483647.0) return fallback;
  return static_cast<long>(std::nearbyint(number));  // the default rounding mode sends halves to even
}

bool cInifile::writeNumber(const QString& key, long value) { return write(key, QString::number(value)); }

void cInifile::SaveFormPosition(const FormWindow& window) {
  const QString savedKey = key_;
  // A minimised window writes nothing. A maximised one writes only the flag, so the stored normal
  // bounds stay.
  if (!window.isMinimized()) {
    bool allWritten = writeNumber(QStringLiteral("Maximised"), window.isMaximized() ? 1 : 0);
    if (!window.isMaximized()) {
      // Each write comes before the &&, so one failure does not skip the rest. 100 pixels are
      // stored as 1500 twips.
      allWritten = writeNumber(QStringLiteral("Left"), long(window.left()) * kTwipsPerPixel) && allWritten;
      allWritten = writeNumber(QStringLiteral("Top"), long(window.top()) * kTwipsPerPixel) && allWritten;
      allWritten = writeNumber(QStringLiteral("Width"), long(window.width()) * kTwipsPerPixel) && allWritten;
      allWritten = writeNumber(QStringLiteral("Height"), long(window.height()) * kTwipsPerPixel) && allWritten;
    }
    // One failed write makes the whole save a failure.
    if (!allWritten) lastReturnCode_ = 0;
  }
  key_ = savedKey;
}

namespace {

// One axis of the screen clamping: keeps [start, start + size) 4 pixels inside.
void clampAxis(long& start, long& size, long screen, long margin) {
  if (start < margin) start = margin;
  // When the span passes the far edge it is moved back, and if that puts it before the near margin
  // it is pinned there and shrunk. Screen 15000, margin 60, start 14000, size 3000 gives start
  // 11940.
  if (start + size > screen - margin) {
    start = screen - margin - size;
    if (start < margin) start = margin;
    if (start + size > screen - margin) size = screen - start - margin;
  }
}

}  // namespace

void cInifile::LoadFormPosition(FormWindow& window, int minWidth, int minHeight) {
  const QString savedKey = key_;
  const QString savedDefault = default_;
  const auto readTwips = [this](const char* key, long pixels) {
    bool found = false;
    const QString text = readRaw(QString::fromLatin1(key), &found);
    // A missing key is parsed as "FAIL", so the window's current bounds, in twips, are used.
    return CLngDefault(found ? text : QStringLiteral("FAIL"), pixels * kTwipsPerPixel);
  };
  long left = readTwips("Left", window.left());
  long top = readTwips("Top", window.top());
  long width = readTwips("Width", window.width());
  long height = readTwips("Height", window.height());
  const long minW = long(minWidth) * kTwipsPerPixel;
  const long minH = long(minHeight) * kTwipsPerPixel;
  if (width < minW) width = minW;
  if (height < minH) height = minH;
  const long margin = 4 * kTwipsPerPixel;
  clampAxis(left, width, long(window.screenWidth()) * kTwipsPerPixel, margin);
  clampAxis(top, height, long(window.screenHeight()) * kTwipsPerPixel, margin);
  // Bounds apply only if clamping left the minimum size; the division by 15 truncates.
  if (width >= minW && height >= minH)
    window.setBounds(int(left / kTwipsPerPixel), int(top / kTwipsPerPixel), int(width / kTwipsPerPixel),
                     int(height / kTwipsPerPixel));
  bool found = false;
  const QString maximised = readRaw(QStringLiteral("Maximised"), &found);
  // Only a stored nonzero number maximises; a missing or unparsable value reads as 0.
  if (CLngDefault(found ? maximised : QStringLiteral("FAIL"), 0) != 0) window.maximize();
  key_ = savedKey;
  default_ = savedDefault;
}
