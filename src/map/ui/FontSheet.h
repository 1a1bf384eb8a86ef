#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "map/FntFont.h"

// A font's sample sheet: a few lines of text set in the font, then the
// whole character table, sixteen characters a row, each under its number.
// Glyphs are drawn at a whole-number scale over black, or over the
// background tile while transparent (colour 0 is the font's transparent
// colour). Characters without pixels leave their cell empty.
class FontSheet : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kColumns = 16;
  static constexpr int kMaxScale = 8;

  explicit FontSheet(QWidget* parent = nullptr);

  // The font must outlive the sheet. Picks a scale that suits its size.
  void showFont(const FntFont& font);
  int scale() const { return scale_; }
  void setScale(int scale);
  bool transparent() const { return transparent_; }
  void setTransparent(bool value);

  static const QStringList& sampleLines();
  // Where a character's cell lies, its number included.
  QRect cellRect(int character) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void layOut();
  void paintSample(QPainter& painter, const QString& line, QPoint origin) const;
  int advanceOf(int character) const;
  QBrush backdrop() const;

  const FntFont* font_ = nullptr;
  std::array<QImage, FntFont::kCharacters> glyphs_;
  int scale_ = 1;
  bool transparent_ = false;
  QSize largest_;      // the largest glyph, unscaled
  int sampleTop_ = 0;  // the sample lines' band
  int sampleHeight_ = 0;
  int sampleWidth_ = 0;
  int tableTop_ = 0;
  QSize cell_;
};
