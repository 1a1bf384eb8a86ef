#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

#include "language/EditorWordLists.h"
#include "editor/CallTip.h"
#include "editor/CompletionList.h"
#include "editor/SelectionRange.h"
#include "editor/WordListIndex.h"

class DocumentLanguage;
class CodeEditor;

// Completion list and call tip of one document. It reacts to the editor's
// keys and reports, keeps the state (tipStart, tipTexts, activeCodeList,
// activeTip) and reads the program-wide word lists and built-in prototypes;
// the editor (QScintilla) draws the list and the tip, lets the user move
// through the list and filters it as the word grows.
class EditorAssist : public QObject {
  Q_OBJECT
 public:
  // Lives as long as the editor (its parent).
  explicit EditorAssist(CodeEditor& editor);

  // The word lists, owned by the program inspector; null until it has them.
  const EditorWordLists* wordLists() const { return words_; }
  void setWordLists(const EditorWordLists* words) { words_ = words; }
  // The built-in prototypes and the word splitter, shared by every
  // document; without them no call tip shows for built-in functions.
  void setLanguage(const DocumentLanguage* language) { language_ = language; }

  // Where the current call tip began (the position just after its opening
  // character), and its prototype texts (1-based for the user, 0-based here).
  const std::optional<SelectionRange>& tipStart() const { return tipStart_; }
  const QStringList& tipTexts() const { return tipTexts_; }

  // --- Completion list: at most one per document ---
  // Fills the list with the function names and user words that begin with
  // the current word and shows it at the first; none begins with it, no list.
  void openCompletionList();
  void closeCompletionList();
  bool isCompletionListActive() const;
  CompletionList* activeCodeList() const { return activeCodeList_.get(); }

  // --- Call tip: at most one per document ---
  // Looks a function up (built-in ones in the prototypes, the program's own
  // in the word lists) and opens the tip of its prototypes at the caret.
  void ShowCallTip(const QString& word);
  // Opens a tip of tipTexts() at the caret.
  void openCallTip();
  void closeCallTip();
  bool isCallTipActive() const { return activeTip_ != nullptr; }
  CallTip* activeTip() const { return activeTip_.get(); }

  // The function whose argument list the caret is in; empty when none.
  QString EnclosingCallName() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onCommand(int command);
  void onKeyPressed(int charCode);
  void onKeyDown(int key);
  void onCompletionChosen(const QString& entry);
  void onCallTipArrow(bool up);
  void onCallTipClosedByEditor();
  void updateCallTip();
  void stepPrototype(int delta);
  void redrawCallTip();
  // Whether the containing search finds the text in the function names or the user words.
  bool offersCompletion(const QString& text);
  QString lastWordBeforeCaret() const;

  CodeEditor& editor_;
  const EditorWordLists* words_ = nullptr;
  const DocumentLanguage* language_ = nullptr;
  WordListIndex functionIndex_;
  WordListIndex userWordIndex_;
  std::optional<SelectionRange> tipStart_;
  QStringList tipTexts_;
  std::unique_ptr<CompletionList> activeCodeList_;
  std::unique_ptr<CallTip> activeTip_;
  long tipPosition_ = 0;
};
