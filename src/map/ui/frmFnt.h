#pragma once

#include <QPointer>

#include "base/ui/DocumentWindow.h"
#include "map/FntFont.h"
#include "map/ui/PictureDocument.h"

class FontSheet;
class ProblemsBar;
class QScrollArea;
class frmProperties;

// A font document: the font's sample sheet in a scrolling area. The map
// toolbar's zoom changes the sheet's scale (1 to 8) and its
// Transparent/Opaque button the background; the font's numbers fill the
// Properties panel, read-only. Problems of a damaged font show in a bar at
// the top.
class frmFnt : public DocumentWindow, public PictureDocument {
  Q_OBJECT
 public:
  // The panel must outlive the window; it may be none.
  explicit frmFnt(frmProperties* propertySheet, QWidget* parent = nullptr);

  // Reads the font and shows it; false when it cannot be shown, with
  // loadError() saying why.
  bool open(const QString& path);
  QString loadError() const { return font_.error(); }
  const FntFont& fontFile() const { return font_; }

  void ZoomMap(float increment) override;
  void switchTransparency() override;
  void activated() override;

  FontSheet* sheet() const { return sheet_; }
  ProblemsBar* problemsBar() const { return problems_; }

 private:
  FntFont font_;
  QPointer<frmProperties> propertySheet_;
  ProblemsBar* problems_;
  QScrollArea* scroll_;
  FontSheet* sheet_;
};
