#pragma once

#include <QString>
#include <QStringList>
#include <utility>

struct ShadowProgram;

// What a background check found out about a program.
struct CheckFinding {
  enum class Kind {
    Passed,      // compiled without error
    Error,       // the compiler's first error, or an include it could not find
    NotChecked,  // no verdict: `note` says why
  };
  Kind kind = Kind::NotChecked;
  QString file;     // the real file the error is in; empty when it names none
  int line = 0;     // 1-based line to mark; an error at line 0 (a missing END) or past the end marks the last line with text
  QString text;     // the compiler's line, as F9's message shows it
  QString message;  // the part after "at line <n>: " (the whole line for a missing include)
  QString token;    // the offending token the message names; empty for (EOF) and when none
  QString note;     // why there is no verdict, as the status bar says it

  // "engine.inc:12"
  QString place() const;
};

// Reads a check's compiler output. The compiler ran on the copy `shadow`,
// whose files must still exist: the error's file and line are found there
// and named by their real paths. `compiled` says whether the compiled
// program was written: no error and no program is no verdict.
CheckFinding readCheckOutput(const QString& output, const ShadowProgram& shadow, bool compiled);

// The offending token of a message: "FOO" of `Unknown identifier ("FOO")`,
// 12 of `(12)`; empty for (EOF) or a message without one.
QString offendingToken(const QString& message);

// The characters [from, to) of `lineText` to underline: the token where the
// line holds it (letters in any case, a word only as a whole word), else the
// line without its leading and trailing blanks.
std::pair<int, int> errorSpan(const QString& lineText, const QString& token);
