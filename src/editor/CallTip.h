#pragma once

#include <QString>
#include <utility>

// The call tip an editor shows: a prototype text with its current argument
// highlighted, and, with several prototypes, arrows to step through them.
class CallTip {
 public:
  const QString& text() const { return text_; }
  void setText(const QString& text) { text_ = text; }

  // 0 for the first argument.
  int argument() const { return argument_; }
  void setArgument(int argument) { argument_ = argument; }

  // How many prototypes the user can step through; 1 shows no arrows.
  int prototypeCount() const { return prototypeCount_; }
  void setPrototypeCount(int count) { prototypeCount_ = count < 1 ? 1 : count; }
  // 0-based, moved by the arrows; wraps around at both ends.
  int currentPrototype() const { return currentPrototype_; }
  void stepPrototype(int delta);

  // Characters of text() that hold the current argument: between the opening
  // parenthesis and the closing one, split at commas. Empty when it has none.
  std::pair<qsizetype, qsizetype> argumentSpan() const;

 private:
  QString text_;
  int argument_ = 0;
  int prototypeCount_ = 1;
  int currentPrototype_ = 0;
};
