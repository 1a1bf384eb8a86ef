#include "toolchain/ui/OutputPanel.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextCursor>
#include <utility>

namespace {

QString forDisplay(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace('\r', '\n');
  return text;
}

}  // namespace

OutputPanel::OutputPanel(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setUndoRedoEnabled(false);
  QScrollBar* bar = verticalScrollBar();
  // Only the reader's own moves decide whether the end is followed.
  connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
    if (!updating_) followEnd_ = value == bar->maximum();
  });
  connect(bar, &QScrollBar::rangeChanged, this, &OutputPanel::scrollToEndWhenFollowing);
}

void OutputPanel::scrollToEndWhenFollowing() {
  if (!followEnd_) return;
  const bool wasUpdating = std::exchange(updating_, true);
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  updating_ = wasUpdating;
}

// Finding the fixed-width font costs a few per cent of the program's start,
// where the Compile panel is shown empty: an empty panel looks the same in
// any font, so the font is set with the first text.
void OutputPanel::useFixedFont() {
  if (fixedFont_) return;
  fixedFont_ = true;
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void OutputPanel::showText(const QString& text) {
  if (text == text_) return;
  useFixedFont();
  updating_ = true;
  // A CR LF may have been cut in half at the old end: then replace all.
  if (!text_.isEmpty() && text.startsWith(text_) && !text_.endsWith('\r')) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(forDisplay(text.mid(text_.size())));
  } else {
    setPlainText(forDisplay(text));
  }
  text_ = text;
  updating_ = false;
  scrollToEndWhenFollowing();
}
