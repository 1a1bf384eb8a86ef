/*
 * BinaryWriter appends values little-endian to a growing byte array, a text as its Windows-1252
 * bytes after an int32 length. BinaryReader walks the same layout through take, which copies only
 * when enough bytes remain. Once any read fails the reader stays damaged and every later read
 * yields zero or empty, so a caller can read a whole record and check damaged() once.
 */
#include "project/BinaryStream.h"

#include <QtEndian>
#include <cstring>

#include "base/Cp1252.h"

void BinaryWriter::raw(const void* data, std::size_t size) {
  bytes_.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
}

void BinaryWriter::int16(int16_t value) {
  const int16_t le = qToLittleEndian(value);
  raw(&le, sizeof le);
}

void BinaryWriter::int32(int32_t value) {
  const int32_t le = qToLittleEndian(value);
  raw(&le, sizeof le);
}

void BinaryWriter::real(double value) {
  uint64_t bits = 0;
  // The double's bits are copied into an integer so they can be byte-swapped without breaking
  // aliasing rules.
  std::memcpy(&bits, &value, sizeof bits);
  bits = qToLittleEndian(bits);
  raw(&bits, sizeof bits);
}

void BinaryWriter::text(const QString& value) {
  const QByteArray encoded = cp1252::encode(value);
  // The length is the count of encoded bytes, which is what the reader skips.
  int32(static_cast<int32_t>(encoded.size()));
  bytes_.append(encoded);
}

bool BinaryReader::take(void* out, qsizetype size) {
  // Once damaged, even a read that would fit fails.
  if (damaged_ || size > remaining()) {
    damaged_ = true;
    // Zeroing the output is what makes every failed read return 0.
    std::memset(out, 0, static_cast<std::size_t>(size));
    return false;
  }
  std::memcpy(out, bytes_.constData() + pos_, static_cast<std::size_t>(size));
  pos_ += size;
  return true;
}

int16_t BinaryReader::int16() {
  int16_t value = 0;
  take(&value, sizeof value);
  return qFromLittleEndian(value);
}

int32_t BinaryReader::int32() {
  int32_t value = 0;
  take(&value, sizeof value);
  return qFromLittleEndian(value);
}

double BinaryReader::real() {
  uint64_t bits = 0;
  take(&bits, sizeof bits);
  bits = qFromLittleEndian(bits);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

QString BinaryReader::text() {
  const int32_t length = int32();
  // A length of zero or less consumes only the int32 and leaves the stream undamaged.
  if (length <= 0 || damaged_) return {};
  if (length > remaining()) {
    damaged_ = true;
    return {};
  }
  const QString value = cp1252::decode(bytes_.mid(pos_, length));
  pos_ += length;
  return value;
}

int32_t BinaryReader::count(qsizetype minRecordSize) {
  const int32_t value = int32();
  if (damaged_) return 0;
  // The product is taken in 64 bits so a large count cannot overflow: 1000 records of at least 8
  // bytes need 8000 bytes remaining.
  if (value < 0 || static_cast<qint64>(value) * minRecordSize > remaining()) {
    damaged_ = true;
    return 0;
  }
  return value;
}
