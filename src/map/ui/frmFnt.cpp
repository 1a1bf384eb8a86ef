/*
 * Shows one FNT font as a scrollable sample sheet below a problems bar, and answers the map
 * toolbar and the Properties panel for it. open fills the bar and the sheet from the font it
 * reads. Zoom and transparency act on the sheet directly, and activated rebuilds the panel from
 * the font's values.
 */
#include "map/ui/frmFnt.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "map/ui/BusyPointer.h"
#include "map/ui/FontSheet.h"
#include "map/ui/ProblemsBar.h"
#include "props/ui/frmProperties.h"

frmFnt::frmFnt(frmProperties* propertySheet, QWidget* parent)
    : DocumentWindow(parent),
      propertySheet_(propertySheet),
      problems_(new ProblemsBar(this)),
      scroll_(new QScrollArea(this)),
      sheet_(new FontSheet) {
  setObjectName(QStringLiteral("frmFnt"));
  setWindowTitle(QStringLiteral("Font"));
  scroll_->setWidget(sheet_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setBackgroundRole(QPalette::Base);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(problems_);
  layout->addWidget(scroll_, 1);
}

bool frmFnt::open(const QString& path) {
  const BusyPointer busy;
  font_ = FntFont::read(path);
  if (!font_.isOpen()) return false;
  problems_->showProblems(path, font_.problems());
  sheet_->showFont(font_);
  return true;
}

// Only the sign counts: any negative increment lowers the scale by one, and any other increment
// raises it by one.
void frmFnt::ZoomMap(float increment) { sheet_->setScale(sheet_->scale() + (increment < 0 ? -1 : 1)); }

void frmFnt::switchTransparency() { sheet_->setTransparent(!sheet_->transparent()); }

void frmFnt::activated() {
  // With no panel, or no font read yet, the panel keeps what it shows.
  if (!propertySheet_ || !font_.isOpen()) return;
  frmProperties& sheet = *propertySheet_;
  sheet.ClearProperties();
  const auto add = [&](const char* key, const QVariant& value, const char* description) {
    sheet.AddProperty(QString::fromLatin1(key), QString::fromLatin1(key), PTTEXT, this, QString(), value, false);
    sheet.AddPropertyDescription(QString::fromLatin1(key), QString::fromLatin1(description));
  };
  add("Font", filename(), "The FNT file");
  add("Layout", font_.layout(), "fnt: width, height, vertical offset; fnx: with advances and offsets");
  add("Depth", QStringLiteral("%1 bits").arg(font_.depth()), "Bits per pixel of the characters");
  add("Characters", font_.drawableCount(), "Characters that have pixels, of 256");
  add("Character set", font_.charset(), "The character set number stored in the font");
  // The panel is refreshed once, after every row has been added.
  sheet.RefreshGrid();
}
