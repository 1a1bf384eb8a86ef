#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringView>
#include <optional>

// What the user asks to find: a text or a regular expression. Fenix names
// know no case, so a search ignores case unless asked.
struct SearchQuery {
  QString pattern;
  bool regularExpression = false;
  bool matchCase = false;
  bool wholeWord = false;  // no letter, digit or '_' on either side
};

struct MatchSpan {
  qsizetype start = 0;
  qsizetype length = 0;
};

// A query made ready to run: finds its matches in one line of text.
class TextMatcher {
 public:
  // Nothing when the pattern is empty or no valid regular expression; `error`
  // then says why, with the position of the fault.
  static std::optional<TextMatcher> compile(const SearchQuery& query, QString* error = nullptr);

  const SearchQuery& query() const { return query_; }
  bool isLiteral() const { return !query_.regularExpression; }
  Qt::CaseSensitivity caseSensitivity() const { return query_.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive; }

  // The first match in `line` that starts at or after `from`. A regular
  // expression's empty match counts (it marks a line), one per position.
  // `checkedUtf16` says the caller made sure the line is valid UTF-16, which
  // spares checking it all again on each call (a long line has many).
  std::optional<MatchSpan> next(QStringView line, qsizetype from, bool checkedUtf16 = false) const;
  // Whether the span stands as a whole word in `text` (always, without the option).
  bool standsAlone(QStringView text, MatchSpan span) const;

 private:
  explicit TextMatcher(SearchQuery query) : query_(std::move(query)) {}
  SearchQuery query_;
  QRegularExpression expression_;
};

// A letter, digit or '_': what a Fenix name is made of.
bool isWordCharacter(QChar c);
