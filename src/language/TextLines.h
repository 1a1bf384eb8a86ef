#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QStringList>

namespace textlines {

// Splits at LF, CR LF and lone CR. A text that ends with a line break gives no
// empty line after it, the way a file is read line by line.
QStringList fileLines(const QString& text);

// Splits like an editor shows the text: a final line break is followed by one
// more (empty) line, and an empty text is one empty line.
QStringList editorLines(const QString& text);

// The offset at which each line starts, lines broken as `editorLines`
// breaks them; the first is 0.
QList<qsizetype> lineStarts(QStringView text);

}  // namespace textlines
