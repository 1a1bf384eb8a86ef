#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The primitive encodings of the project file: little-endian numbers,
// booleans as 16-bit -1/0, texts as an int32 length and that many
// Windows-1252 bytes.
class BinaryWriter {
 public:
  void int16(int16_t value);
  void int32(int32_t value);
  void boolean(bool value) { int16(value ? -1 : 0); }
  void real(double value);
  void text(const QString& value);
  const QByteArray& bytes() const { return bytes_; }

 private:
  void raw(const void* data, std::size_t size);
  QByteArray bytes_;
};

// Reads the same encodings from a buffer. Nothing is ever read or reserved
// past the end: a value that does not fit marks the stream damaged, after
// which every read gives zero or empty.
class BinaryReader {
 public:
  explicit BinaryReader(const QByteArray& bytes) : bytes_(bytes) {}

  int16_t int16();
  int32_t int32();
  bool boolean() { return int16() != 0; }
  double real();
  // A length of 0 or less gives the empty text.
  QString text();
  // A record count, refused (damaged, 0) when negative or when `count`
  // records of at least `minRecordSize` bytes cannot fit in the rest.
  int32_t count(qsizetype minRecordSize);

  bool damaged() const { return damaged_; }
  qsizetype remaining() const { return bytes_.size() - pos_; }

 private:
  bool take(void* out, qsizetype size);
  const QByteArray& bytes_;
  qsizetype pos_ = 0;
  bool damaged_ = false;
};
