#include "editor/ui/EditorAssist.h"

#include <QKeyEvent>

#include "editor/CallContext.h"
#include "editor/DocumentLanguage.h"
#include "editor/ui/CodeEditor.h"

namespace {

// The characters that may open or keep a completion list: "A" to "z".
bool opensCompletion(int charCode) { return charCode >= 65 && charCode <= 122; }

constexpr int kShortestCompletedWord = 3;

}  // namespace

EditorAssist::EditorAssist(CodeEditor& editor) : QObject(&editor), editor_(editor) {
  connect(&editor_, &CodeEditor::assistCommand, this, &EditorAssist::onCommand);
  connect(&editor_, &CodeEditor::keyPressed, this, &EditorAssist::onKeyPressed);
  connect(&editor_, &CodeEditor::keyDown, this, [this](int key, Qt::KeyboardModifiers) { onKeyDown(key); });
  connect(&editor_, &CodeEditor::completionEntryChosen, this, &EditorAssist::onCompletionChosen);
  connect(&editor_, &CodeEditor::completionEntriesCancelled, this, [this] { activeCodeList_.reset(); });
  connect(&editor_, &CodeEditor::callTipArrowClicked, this, &EditorAssist::onCallTipArrow);
  connect(&editor_, &CodeEditor::callTipClosedByEditor, this, &EditorAssist::onCallTipClosedByEditor);
  connect(&editor_, &CodeEditor::callTipContextChanged, this, &EditorAssist::updateCallTip);
  editor_.installEventFilter(this);
}

void EditorAssist::onCommand(int command) {
  if (command == CodeEditor::OpenCompletionList) openCompletionList();
  if (command == CodeEditor::OpenCallTip) openCallTip();
}

// A character is about to enter the text; it always does.
void EditorAssist::onKeyPressed(int charCode) {
  if (!words_) return;
  if (!editor_.caretOnIdentifierOrKeyword()) {
    if (charCode == ',') {
      const QString name = EnclosingCallName();
      if (!name.isEmpty()) ShowCallTip(name);
    }
    return;
  }
  const QString word = editor_.currentWord();
  const QString candidate = word + QChar(charCode);
  if (word.size() >= kShortestCompletedWord && !isCompletionListActive() && opensCompletion(charCode) &&
      offersCompletion(candidate))
    openCompletionList();
  else if (isCompletionListActive() && (!opensCompletion(charCode) || !offersCompletion(candidate)))
    closeCompletionList();
  if (charCode == '(') ShowCallTip(lastWordBeforeCaret());
}

void EditorAssist::onKeyDown(int) {
  if (isCompletionListActive() && editor_.currentWordLength() < kShortestCompletedWord) closeCompletionList();
}

// With several prototypes, Up and Down step through them while the tip is open.
bool EditorAssist::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &editor_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!activeTip_ || activeTip_->prototypeCount() < 2 || isCompletionListActive()) return false;
  if (key->modifiers() != Qt::NoModifier || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)) return false;
  stepPrototype(key->key() == Qt::Key_Up ? -1 : 1);
  return true;
}

bool EditorAssist::offersCompletion(const QString& text) {
  functionIndex_.follow(words_->functionNames);
  userWordIndex_.follow(words_->userWords);
  return functionIndex_.containing(text) >= 0 || userWordIndex_.containing(text) >= 0;
}

// --- Completion list ---

// The editor's list shows the entries that begin with the word at opening:
// the only ones its search can select as the word grows. Handing it all the
// tens of thousands of names would make it take most of a second to open.
void EditorAssist::openCompletionList() {
  if (!words_) return;
  const QString word = editor_.currentWord();
  auto list = std::make_unique<CompletionList>();
  for (const QStringList* names : {&words_->functionNames, &words_->userWords})
    for (qsizetype i = 1; i < names->size(); ++i)
      if (names->at(i).startsWith(word, Qt::CaseInsensitive)) list->addItem(names->at(i));
  const int found = list->findString(word);
  if (found < 0) return;
  list->setSelectedItem(found);
  closeCallTip();  // the editor shows one popup at a time; choosing brings the tip back
  activeCodeList_ = std::move(list);
  editor_.showCompletionEntries(activeCodeList_->items(), activeCodeList_->selectedText());
}

void EditorAssist::closeCompletionList() {
  activeCodeList_.reset();
  editor_.cancelCompletionEntries();
}

bool EditorAssist::isCompletionListActive() const { return activeCodeList_ && editor_.isCompletionShown(); }

// The entry replaces the whole word at the caret (or the selection), so
// choosing with the caret inside a word leaves no tail of the old word.
void EditorAssist::onCompletionChosen(const QString& entry) {
  activeCodeList_.reset();
  if (!editor_.hasSelectedText()) editor_.selectCurrentWord();
  editor_.replaceSelection(entry);
  editor_.ensureCursorVisible();
  // The editor shows one popup at a time: the list hid the tip of the call
  // the word was typed in; it comes back now.
  const QString call = EnclosingCallName();
  if (call.isEmpty()) return;
  ShowCallTip(call);
  updateCallTip();  // on the argument the caret is in
}

// --- Call tip ---

QString EditorAssist::lastWordBeforeCaret() const {
  if (!language_) return {};
  const QStringList lines = editor_.codeLinesBeforeCaret(editor_.caretRange().endLine);
  return lines.isEmpty() ? QString() : language_->lastWord(lines.back());
}

QString EditorAssist::EnclosingCallName() const {
  if (!language_) return {};
  const QStringList lines = editor_.codeLinesBeforeCaret(editor_.caretRange().endLine);
  if (lines.isEmpty()) return {};
  const QString& line = lines.back();
  const auto call = callcontext::openCallAtEnd(line);
  return call ? language_->lastWord(QStringView(line).first(call->openParenthesis)) : QString();
}

void EditorAssist::ShowCallTip(const QString& word) {
  if (!words_ || word.isEmpty()) return;
  functionIndex_.follow(words_->functionNames);
  const int n = functionIndex_.exact(word);
  if (n < 1) return;
  QStringList texts;
  if (n <= words_->builtinFunctionCount)
    texts = language_ ? language_->prototypes().of(word) : QStringList();
  else
    texts = {word + QStringLiteral(" (") + words_->parameters.value(n - words_->builtinFunctionCount) + u')'};
  if (texts.isEmpty()) return;
  // A comma reopens the tip of the same call: it stays on the prototype the user stepped to.
  const int stepped = activeTip_ && texts == tipTexts_ ? activeTip_->currentPrototype() : 0;
  tipTexts_ = texts;
  openCallTip();
  if (activeTip_ && stepped > 0) stepPrototype(stepped);
}

void EditorAssist::openCallTip() {
  closeCallTip();
  if (tipTexts_.isEmpty()) return;
  // A move to another line not yet reported (keys typed faster than the
  // editor paints) would otherwise close the new tip when it is.
  editor_.reportSelection();
  auto tip = std::make_unique<CallTip>();
  tip->setPrototypeCount(static_cast<int>(tipTexts_.size()));
  tip->setArgument(0);
  tip->setText(tipTexts_.front());
  // Just after the character being typed: the "(" or the "," that reopened the tip.
  SelectionRange start = editor_.selectionRange();
  ++start.endColumn;
  tipStart_ = start;
  activeTip_ = std::move(tip);
  tipPosition_ = editor_.caretPosition();
  redrawCallTip();
}

void EditorAssist::closeCallTip() {
  if (!activeTip_) return;
  activeTip_.reset();
  editor_.cancelCallTipText();
}

// After every edit and caret move while the tip is open: the tip closes once
// the caret is back before its start or a line ends a call, and otherwise
// highlights the argument the caret is in.
void EditorAssist::updateCallTip() {
  if (!activeTip_ || !tipStart_) return;
  const SelectionRange caret = editor_.caretRange();
  if (caret.endLine < tipStart_->endLine ||
      (caret.endLine == tipStart_->endLine && caret.endColumn < tipStart_->endColumn - 1)) {
    closeCallTip();
    return;
  }
  const QStringList lines = editor_.codeLinesBeforeCaret(tipStart_->endLine);
  for (const QString& line : lines) {
    if (callcontext::lastCodeCharacter(line) == u')') {
      closeCallTip();
      return;
    }
  }
  // Just before the "(" (one column of slack) the caret is in no call yet.
  const auto call = callcontext::openCallAtEnd(lines.join(u'\n'));
  activeTip_->setArgument(call ? call->commas : 0);
  redrawCallTip();
}

void EditorAssist::stepPrototype(int delta) {
  activeTip_->stepPrototype(delta);
  redrawCallTip();
}

void EditorAssist::redrawCallTip() {
  if (!activeTip_) return;
  activeTip_->setText(tipTexts_.value(activeTip_->currentPrototype()));
  // Arrows (\001 up, \002 down) let the user step through the prototypes.
  QString prefix;
  if (activeTip_->prototypeCount() > 1)
    prefix = QStringLiteral("\001 %1 of %2 \002 ").arg(activeTip_->currentPrototype() + 1).arg(activeTip_->prototypeCount());
  const auto [start, end] = activeTip_->argumentSpan();
  editor_.showCallTipText(tipPosition_, prefix + activeTip_->text(), prefix.size() + start, prefix.size() + end);
}

void EditorAssist::onCallTipArrow(bool up) {
  if (activeTip_) stepPrototype(up ? -1 : 1);
}

// The editor itself closes a tip on some keys (Escape, Enter, moving away).
void EditorAssist::onCallTipClosedByEditor() { activeTip_.reset(); }
