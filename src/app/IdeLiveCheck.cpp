/*
 * Connects a LiveCheck to the IDE: it feeds the check with edits, saves, document and project
 * switches and toolchain busy changes, and answers the check's host questions from the workspace
 * and the toolchain host. Each verdict is shown as error marks, tab notes and a status-bar label,
 * and each open document of the checked files is either marked or cleared. shown_ keeps the last
 * verdict so that a click on the label can open the file at fault.
 */
#include "app/IdeLiveCheck.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStatusBar>

#include "app/AppContext.h"
#include "app/IdeToolchainHost.h"
#include "app/TrustedProjects.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "editor/ui/CodeEditor.h"
#include "editor/TextDocument.h"
#include "editor/ui/frmDoc.h"

namespace {

// The status line is one line; the whole text is its tooltip.
constexpr int kStatusWidth = 460;

// A document without a file never belongs to a result; otherwise it belongs when it is the checked
// program or one of result.files.
bool isFileOf(const frmDoc& doc, const LiveCheckResult& result) {
  const QString file = doc.filename();
  if (file.isEmpty()) return false;
  if (paths::samePath(file, result.program)) return true;
  for (const QString& part : result.files)
    if (paths::samePath(file, part)) return true;
  return false;
}

}  // namespace

IdeLiveCheck::IdeLiveCheck(AppContext& app, QMainWindow& window, Workspace& workspace, IdeToolchainHost& toolchain)
    : QObject(&window),
      app_(app),
      workspace_(workspace),
      toolchain_(toolchain),
      check_(*this),
      label_(new QLabel(&window)) {
  label_->setObjectName(QStringLiteral("checkStatus"));
  label_->setContentsMargins(6, 0, 6, 0);
  label_->setMaximumWidth(kStatusWidth);
  label_->setCursor(Qt::PointingHandCursor);
  // The event filter turns a left click on the label into goToError.
  label_->installEventFilter(this);
  window.statusBar()->addWidget(label_);

  // Documents already open are followed now, and later ones on sourceDocumentOpened.
  for (frmDoc* doc : workspace_.sourceDocuments()) follow(doc);
  connect(&workspace_, &Workspace::sourceDocumentOpened, this, &IdeLiveCheck::follow);
  connect(workspace_.documentArea(), &QMdiArea::subWindowActivated, this, [this] {
    // Activating a window that holds no source document does not notify the check.
    if (workspace_.activeSource()) check_.documentSwitched();
  });
  connect(&app_.project, &ProjectModel::projectChanged, &check_, &LiveCheck::documentSwitched);
  connect(&toolchain_, &IdeToolchainHost::compilerBusyChanged, &check_, &LiveCheck::toolchainBusyChanged);
  connect(&toolchain_, &IdeToolchainHost::gameRunningChanged, &check_, &LiveCheck::toolchainBusyChanged);
  connect(&check_, &LiveCheck::checked, this, &IdeLiveCheck::show);
  connect(&check_, &LiveCheck::inactive, this, &IdeLiveCheck::clearAll);
  applySettings();
}

void IdeLiveCheck::applySettings() { check_.setEnabled(app_.settings.checkAsYouType); }

void IdeLiveCheck::follow(frmDoc* doc) {
  connect(doc, &frmDoc::textEdited, &check_, &LiveCheck::documentEdited);
  connect(doc, &frmDoc::saved, &check_, &LiveCheck::documentSaved);
}

// ---- LiveCheckHost ----

RunSettings IdeLiveCheck::settings() const { return toolchain_.settings(); }

OptionalProject IdeLiveCheck::project() const { return toolchain_.project(); }

QString IdeLiveCheck::mainSourceFile() const {
  // A project's main source wins and is made absolute; with no project or no main source set, the
  // document in app_.mainSource gives the name, or an empty text when that is null.
  if (const OptionalProject open = project(); open && !open->mainSource.isEmpty())
    return paths::normalize(open->absolutePath(open->mainSource));
  return app_.mainSource ? app_.mainSource->filename() : QString();
}

QString IdeLiveCheck::activeSourceFile() const {
  const frmDoc* active = workspace_.activeSource();
  return active ? active->filename() : QString();
}

// A copy of each edited text now; its encoding waits for the worker.
QHash<QString, LiveCheckHost::UnsavedText> IdeLiveCheck::unsavedSources() {
  QHash<QString, UnsavedText> unsaved;
  for (frmDoc* doc : workspace_.sourceDocuments())
    if (doc->IsDirty() && !doc->filename().isEmpty())
      unsaved.insert(doc->filename(), [utf8 = doc->Cs()->utf8Text(), format = doc->document().format()] {
        return encodeUtf8Source(utf8, format);
      });
  return unsaved;
}

bool IdeLiveCheck::alreadyTrusts(const TrustRequest& request) const { return TrustedProjects().contains(request); }

bool IdeLiveCheck::toolchainBusy() const {
  return toolchain_.isCompiling() || toolchain_.driver().game().isRunning();
}

// ---- The verdict in place ----

void IdeLiveCheck::show(const LiveCheckResult& result) {
  const CheckFinding& finding = result.finding;
  const bool error = finding.kind == CheckFinding::Kind::Error;
  // An error in a file other than the checked program counts as an error in an include.
  const bool inInclude = error && !finding.file.isEmpty() && !paths::samePath(finding.file, result.program);
  for (frmDoc* doc : workspace_.sourceDocuments()) {
    if (!isFileOf(*doc, result)) continue;
    if (error && paths::samePath(doc->filename(), finding.file))
      markError(*doc, finding);
    else
      doc->Cs()->clearErrorMark();
    // The note goes only on the program's own document and is cleared whenever the error is not in
    // an include.
    if (paths::samePath(doc->filename(), result.program))
      doc->setCheckNote(inInclude ? QStringLiteral("error in ") + finding.place() : QString());
  }
  shown_ = finding;
  switch (finding.kind) {
    case CheckFinding::Kind::Passed:
      setStatus(paths::fileName(result.program) + QStringLiteral(": no errors"), Tone::Quiet);
      break;
    case CheckFinding::Kind::Error:
      setStatus(finding.file.isEmpty() ? finding.text : finding.place() + QStringLiteral(": ") + finding.message,
                Tone::Error);
      break;
    case CheckFinding::Kind::NotChecked: setStatus(finding.note, Tone::Plain); break;
  }
}

void IdeLiveCheck::markError(frmDoc& doc, const CheckFinding& finding) {
  CodeEditor& editor = *doc.Cs();
  const int line = qBound(0, finding.line - 1, qMax(editor.lineCount() - 1, 0));
  const auto [from, to] = errorSpan(editor.lineText(line), finding.token);
  editor.setErrorMark(line, from, to, finding.message);
}

void IdeLiveCheck::clearAll() {
  for (frmDoc* doc : workspace_.sourceDocuments()) {
    doc->Cs()->clearErrorMark();
    doc->setCheckNote(QString());
  }
  shown_ = {};
  setStatus(QString(), Tone::Plain);
}

void IdeLiveCheck::setStatus(const QString& text, Tone tone) {
  // Indexed by Tone, so these must stay in the order Plain, Error, Quiet.
  static const QString kStyles[] = {QString(), QStringLiteral("color: #b01010;"), QStringLiteral("color: #6b6b6b;")};
  label_->setStyleSheet(kStyles[int(tone)]);
  label_->setToolTip(text);
  // The 12 pixels leave room for the 6-pixel margins on each side.
  label_->setText(label_->fontMetrics().elidedText(text, Qt::ElideRight, kStatusWidth - 12));
}

bool IdeLiveCheck::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    goToError();
  // The click is not consumed; the label still gets the event.
  return QObject::eventFilter(watched, event);
}

void IdeLiveCheck::goToError() {
  if (shown_.kind != CheckFinding::Kind::Error || shown_.file.isEmpty()) return;
  QString path = shown_.file;
  frmDoc* doc = workspace_.OpenSource(path, false);
  if (!doc) return;
  const std::optional<CodeEditor::ErrorMark> mark = doc->Cs()->errorMark();
  // The error mark's line is used when the editor has one, else the finding's 1-based line minus
  // one.
  doc->goToLine(mark ? mark->line : shown_.line - 1);
  doc->Cs()->setFocus();
}
