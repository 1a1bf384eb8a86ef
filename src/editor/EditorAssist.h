#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

#include "editor/AssistWordLists.h"
#include "editor/CallTip.h"
#include "editor/CompletionList.h"
#include "editor/SelectionRange.h"

class CodeEditor;

// Completion lists and call tips of one document. It keeps their state
// (tipStart, tipTexts, activeCodeList, activeTip), reads the word lists, and
// turns the editor's reports into the signals below; the editor only draws.
// What to offer is decided by whoever answers the *Requested and *Opened
// signals, so the full assistance plugs in here without touching the editor.
class EditorAssist : public QObject {
  Q_OBJECT
 public:
  // Lives as long as the editor (its parent).
  explicit EditorAssist(CodeEditor& editor);

  // The word lists, owned by the program inspector; null until it has them.
  const AssistWordLists* wordLists() const { return words_; }
  void setWordLists(const AssistWordLists* words) { words_ = words; }

  // Where the current call tip began (the position just after its opening
  // character), and its prototype texts (1-based for the user, 0-based here).
  const std::optional<SelectionRange>& tipStart() const { return tipStart_; }
  void setTipStart(const std::optional<SelectionRange>& range) { tipStart_ = range; }
  const QStringList& tipTexts() const { return tipTexts_; }
  void setTipTexts(const QStringList& texts) { tipTexts_ = texts; }

  // --- Completion list: at most one per document ---
  // Asks for the entries (completionListRequested) and shows the list.
  void showCompletionList();
  void closeCompletionList();
  bool isCompletionListActive() const;
  CompletionList* activeCodeList() const { return activeCodeList_.get(); }

  // --- Call tip: at most one per document ---
  // Asks for the kind and text (callTipKindRequested, callTipOpened) and
  // shows the tip at the caret.
  void showCallTip();
  void closeCallTip();
  bool isCallTipActive() const { return activeTip_ != nullptr; }
  CallTip* activeTip() const { return activeTip_.get(); }
  // Draws the active tip again after its text or argument changed.
  void redrawCallTip();

 signals:
  void completionListRequested(CompletionList& list, bool& show);
  void completionChosen(const QString& entry);
  void completionCancelled();
  void completionSelectionChanged(const QString& entry);
  void callTipKindRequested(CallTip& tip);
  void callTipOpened(CallTip& tip);
  void callTipUpdateRequested(CallTip& tip);
  void callTipCancelled();

 private:
  void onCommand(int command);
  void onCompletionChosen(const QString& entry);
  void onCompletionCancelled();
  void onCallTipArrow(bool up);
  void onCallTipClosedByEditor();
  void onEditorUpdated();

  CodeEditor& editor_;
  const AssistWordLists* words_ = nullptr;
  std::optional<SelectionRange> tipStart_;
  QStringList tipTexts_;
  std::unique_ptr<CompletionList> activeCodeList_;
  std::unique_ptr<CallTip> activeTip_;
  long tipPosition_ = 0;
};
