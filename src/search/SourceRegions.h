#pragma once

#include <QList>
#include <QStringView>

// Where a Fenix text holds strings and comments, which name nothing: "//"
// to the line's end, "/* */" (not nested), and strings in double or single
// quotes, across lines (a doubled quote stays inside). Each span is
// [start, end) in the text, in order.
struct TextSpan {
  qsizetype start = 0;
  qsizetype end = 0;
};
QList<TextSpan> stringAndCommentSpans(QStringView text);

// Whether `position` lies inside one of the ordered spans.
bool insideSpans(const QList<TextSpan>& spans, qsizetype position);
