// The error a background check found, shown in place: a squiggle, a margin
// mark and a tooltip. Scintilla moves the indicator and the marker with the
// text, so the mark follows edits until the next check replaces it.
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <utility>

#include "editor/ui/CodeEditor.h"
#include "editor/ui/CodeEditorMarks.h"

using namespace codeeditormarks;

namespace {

// One colour serves both the margin disc and the squiggle.
const QColor kErrorColour(214, 31, 31);
constexpr int kMarkerSide = 12;
// Scintilla's default number of margins.
constexpr int kMarginCount = 5;

// A white cross on a red disc.
QImage errorMarkerImage() {
  QImage image(kMarkerSide, kMarkerSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kErrorColour);
  // The disc is inset by half a pixel so its antialiased edge stays inside the 12-pixel image.
  painter.drawEllipse(QRectF(0.5, 0.5, kMarkerSide - 1, kMarkerSide - 1));
  painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
  // With a 12-pixel side, the cross runs from 3.84 to 8.16 pixels on each axis.
  const qreal near = kMarkerSide * 0.32;
  const qreal far = kMarkerSide - near;
  painter.drawLine(QPointF(near, near), QPointF(far, far));
  painter.drawLine(QPointF(near, far), QPointF(far, near));
  return image;
}

}  // namespace

// Registers the marker image and the squiggle style under the shared numbers, with the squiggle
// drawn beneath the text. This has to run before setErrorMark.
void CodeEditor::setUpErrorMark() {
  markerDefine(errorMarkerImage(), kErrorMarker);
  SendScintilla(SCI_INDICSETSTYLE, kErrorIndicator, INDIC_SQUIGGLEPIXMAP);
  SendScintilla(SCI_INDICSETFORE, kErrorIndicator, kErrorColour);
  SendScintilla(SCI_INDICSETUNDER, kErrorIndicator, 1L);
}

void CodeEditor::setErrorMark(int line, int fromColumn, int toColumn, const QString& message) {
  clearErrorMark();
  line = qBound(0, line, qMax(lines() - 1, 0));
  errorHandle_ = markerAdd(line, kErrorMarker);
  errorMessage_ = message;
  const long from = positionOf(line, fromColumn);
  const long to = positionOf(line, toColumn);
  // An empty or backward column range leaves the margin mark with no squiggle.
  if (to <= from) return;
  SendScintilla(SCI_SETINDICATORCURRENT, kErrorIndicator);
  SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from), to - from);
}

void CodeEditor::clearErrorMark() {
  if (errorHandle_ < 0) return;
  markerDeleteHandle(std::exchange(errorHandle_, -1));
  errorMessage_.clear();
  SendScintilla(SCI_SETINDICATORCURRENT, kErrorIndicator);
  // The indicator is cleared over the whole document, because edits may have moved it off its
  // line.
  SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
  QToolTip::hideText();
}

std::optional<CodeEditor::ErrorMark> CodeEditor::errorMark() const {
  if (errorHandle_ < 0) return std::nullopt;
  // The marker handle gives the line the mark has moved to after edits. Scintilla returns -1 once
  // that marker is gone.
  const long line = SendScintilla(SCI_MARKERLINEFROMHANDLE, errorHandle_);
  if (line < 0) return std::nullopt;
  const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
  long from = start;
  if (!SendScintilla(SCI_INDICATORVALUEAT, kErrorIndicator, from))
    from = SendScintilla(SCI_INDICATOREND, kErrorIndicator, from);
  long to = from;
  if (from >= end)  // nothing underlined on the line
    from = to = start;
  else
    to = qMin(SendScintilla(SCI_INDICATOREND, kErrorIndicator, from), end);
  return ErrorMark{int(line), columnOf(from), columnOf(to), errorMessage_};
}

// Over the squiggle, or over the margins beside the marked line.
bool CodeEditor::isOverErrorMark(const QPoint& point) const {
  const std::optional<ErrorMark> mark = errorMark();
  if (!mark) return false;
  int margins = 0;
  // The text area starts after the summed widths of all the margins.
  for (int margin = 0; margin < kMarginCount; ++margin) margins += marginWidth(margin);
  if (point.x() < margins) {
    // Over a margin, the row is looked up at the first text column, so a point over any margin
    // beside the marked line counts.
    const long position = SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(margins), long(point.y()));
    return SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)) == mark->line;
  }
  const long position =
      SendScintilla(SCI_CHARPOSITIONFROMPOINTCLOSE, static_cast<unsigned long>(point.x()), long(point.y()));
  return position >= 0 && SendScintilla(SCI_INDICATORVALUEAT, kErrorIndicator, position) != 0;
}

bool CodeEditor::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip || errorHandle_ < 0) return QsciScintilla::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  if (isOverErrorMark(help->pos()))
    QToolTip::showText(help->globalPos(), errorMessage_, viewport());
  else
    QToolTip::hideText();
  // Returning true consumes the tooltip event whether the tip was shown or hidden.
  return true;
}
