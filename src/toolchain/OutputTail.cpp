#include "toolchain/OutputTail.h"

#include <QLocale>

#include "toolchain/OutputText.h"

namespace {

// A cut shortly before a line break moves to it, so the tail starts with a
// whole line; a cut inside a UTF-8 character moves to its end.
constexpr qsizetype kLineSearch = 4096;

bool continuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void OutputTail::clear() {
  kept_.clear();
  dropped_ = 0;
}

// Trimmed only when twice the limit is reached, so a steady stream costs one
// move of the tail per `limit` bytes, not one per chunk.
void OutputTail::append(QByteArrayView bytes) {
  if (bytes.size() >= limit_) {
    dropped_ += kept_.size();
    kept_.clear();
    const qsizetype skipped = bytes.size() - limit_;
    dropped_ += skipped;
    kept_.append(bytes.sliced(skipped));
    dropFront(0);
    return;
  }
  kept_.append(bytes);
  if (kept_.size() > 2 * limit_) dropFront(kept_.size() - limit_);
}

void OutputTail::dropFront(qsizetype count) {
  qsizetype cut = count;
  const qsizetype lineBreak = kept_.indexOf('\n', cut);
  if (lineBreak >= 0 && lineBreak - cut < kLineSearch && (cut > 0 || dropped_ > 0)) {
    cut = lineBreak + 1;
  } else {
    while (cut < kept_.size() && cut - count < 3 && continuationByte(kept_[cut])) ++cut;
  }
  if (cut == 0) return;
  dropped_ += cut;
  kept_.remove(0, cut);
}

namespace {

// Most output has no long line: it is handed back without a copy.
QString withLongLinesCut(const QString& text) {
  QString shown;
  bool cut = false;
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf('\n', start);
    end = end < 0 ? text.size() : end + 1;
    const QStringView line = QStringView(text).sliced(start, end - start);
    if (line.size() > OutputTail::kMaxLineLength) {
      if (!cut) shown = text.left(start);
      cut = true;
      shown += QStringLiteral("[\u2026]");
      shown += line.last(OutputTail::kMaxLineLength);
    } else if (cut) {
      shown += line;
    }
    start = end;
  }
  return cut ? shown : text;
}

}  // namespace

QString OutputTail::text() const {
  QString kept = withLongLinesCut(decodeOutput(kept_));
  if (dropped_ == 0) return kept;
  return QStringLiteral("[%1 bytes of earlier output left out]\n").arg(QLocale(QLocale::English).toString(dropped_)) +
         kept;
}
