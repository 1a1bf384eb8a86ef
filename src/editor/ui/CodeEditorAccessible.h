#pragma once

#include <QByteArray>
#include <QObject>
#include <optional>

class QsciScintillaBase;

// QScintilla's own accessible text interface turns every byte position into
// a character offset by walking the text from the start, on every edit and
// caret move, whether or not a screen reader listens: typing at the end of a
// big file then costs as much as the file. Source editors made while no
// assistive technology is active get a plain editable-text interface instead;
// while one is active they keep QScintilla's full one. Installed once.
void installCodeEditorAccessibleFactory();

// QScintilla also counts the characters before every insert and delete it is
// told about, for an accessibility event, before its listeners hear of the
// change. While an edit made through the editor's own input handling runs
// (a key, an input method) and no assistive technology is active, Scintilla
// tells it only that the text is about to change; the inserted or deleted
// text is then reported to the editor's listeners from here, in the same
// order and with the same details, once the document holds the change.
class QuietEditNotices {
 public:
  explicit QuietEditNotices(QsciScintillaBase& editor);
  ~QuietEditNotices();
  QuietEditNotices(const QuietEditNotices&) = delete;
  QuietEditNotices& operator=(const QuietEditNotices&) = delete;

  // Runs `edit` with the change notices made here.
  template <class Edit>
  void run(Edit&& edit) {
    const Scope scope(*this);
    edit();
  }

 private:
  struct Scope {
    explicit Scope(QuietEditNotices& notices) : notices(notices) { notices.begin(); }
    ~Scope() { notices.end(); }
    QuietEditNotices& notices;
  };
  struct PendingChange {
    int position;
    int type;
    int length;
    int linesBefore;
    QByteArray deletedText;
  };

  void begin();
  void end();
  void onModified(int position, int type, int length);
  void reportPending();
  QByteArray textRange(int from, int to) const;
  int lineCount() const;

  QsciScintillaBase& editor_;
  QMetaObject::Connection connection_;
  int depth_ = 0;
  bool quiet_ = false;
  long savedMask_ = 0;
  std::optional<PendingChange> pending_;
};
