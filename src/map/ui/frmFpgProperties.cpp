/*
 * Builds the Properties panel rows for an FPG window: the collection's name and depth, then the
 * shown graphic's values when there is one. activated always publishes. showGraphic publishes only
 * when isPublisher finds this window as the calling object of the panel's rows.
 */
#include "map/ui/frmFpg.h"
#include "props/ui/frmProperties.h"

// The selected graphic's rows in the Properties panel. A collection is only
// shown here, never changed: every row is read-only.
namespace {

// For example, a point at (3, 4) followed by an unset point gives "0: (3, 4)   1: undefined"; an
// empty list gives none.
QString pointsText(const std::vector<FpgControlPoint>& points) {
  if (points.empty()) return QStringLiteral("none");
  QStringList texts;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const FpgControlPoint& p = points[i];
    texts << (p.isDefined() ? QStringLiteral("%1: (%2, %3)").arg(i).arg(p.x).arg(p.y)
                            : QStringLiteral("%1: undefined").arg(i));
  }
  return texts.join(QStringLiteral("   "));
}

}  // namespace

void frmFpg::activated() {
  if (propertySheet_) publishProperties(*propertySheet_);
}

// The panel shows one publisher at a time: the last window activated.
bool frmFpg::isPublisher() const {
  const cProperties& rows = propertySheet_->properties();
  // An empty panel has no publisher; otherwise the row at item(1) tells whose rows are shown.
  return rows.Count() > 0 && rows.item(1)->CallingObject() == this;
}

void frmFpg::publishProperties(frmProperties& sheet) {
  // The panel is cleared first, so rows of the previous graphic or window do not remain.
  sheet.ClearProperties();
  const auto add = [&](const char* key, const QVariant& value, const char* description) {
    sheet.AddProperty(QString::fromLatin1(key), QString::fromLatin1(key), PTTEXT, this, QString(), value, false);
    sheet.AddPropertyDescription(QString::fromLatin1(key), QString::fromLatin1(description));
  };
  add("Collection", filename(), "The FPG file");
  add("Depth", QStringLiteral("%1 bits").arg(collection_.depth()), "Bits per pixel of every graphic in the collection");
  if (shown_) {
    const FpgGraphic& graphic = collection_.graphics()[*shown_];
    add("Code", graphic.code, "The number a program gives with the file to draw this graphic");
    add("Description", collection_.description(*shown_), "The graphic's description (up to 32 characters)");
    add("File name", collection_.fileName(*shown_), "The file the graphic was added from (up to 12 characters)");
    add("Size", QStringLiteral("%1 × %2").arg(graphic.width).arg(graphic.height), "Width × height in pixels");
    add("Control points", pointsText(collection_.controlPoints(*shown_)),
        "Each control point's number and place; points never set are undefined");
    // A Frames row appears only for animated graphics, those with more than one frame.
    if (graphic.frames > 1) add("Frames", graphic.frames, "Animation frames; the first one is shown");
  }
  sheet.RefreshGrid();
}
