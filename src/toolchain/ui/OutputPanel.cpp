#include "toolchain/ui/OutputPanel.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextCursor>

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
  QScrollBar* bar = verticalScrollBar();
  const bool followEnd = bar->value() == bar->maximum();
  // A CR LF may have been cut in half at the old end: then replace all.
  if (!text_.isEmpty() && text.startsWith(text_) && !text_.endsWith('\r')) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(forDisplay(text.mid(text_.size())));
  } else {
    setPlainText(forDisplay(text));
  }
  text_ = text;
  if (followEnd) bar->setValue(bar->maximum());
}
