/*
 * Builds the modeless preferences dialog: a painted banner above three tabs for appearance,
 * compilation and file associations. showSettings fills the controls from Config.ini and
 * shownSettings reads them back; the two mirror each other field by field. Typing a compiler
 * folder restarts a 300 ms single-shot timer. When the timer fires, showCompiler looks the
 * compiler up and asks FenixBanner about it, and showBanner later shows the answer unless the path
 * has changed meanwhile. OK writes the settings first, then applies the file-type and DCB
 * associations and updates the running settings; Cancel only rejects.
 */
#include "app/frmPreferences.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/AssociationChanges.h"
#include "app/MainImageList.h"
#include "app/PreferenceSettings.h"
#include "base/ProgramFolder.h"
#include "base/UserInterface.h"
#include "base/cInifile.h"
#include "toolchain/FenixBanner.h"
#include "toolchain/FenixPrograms.h"

namespace {

// One file-type row on the association page: the key stored on the item, the visible text and the
// extension that is registered.
struct FileTypeNode {
  const char* key;
  const char* text;
  const char* extension;
};

// Tree row i is built from entry i, and applyTypeAssociations reads entry i back for row i, so the
// order here is the tree's order.
constexpr FileTypeNode kFileTypeNodes[] = {
    {"prg", "PRG - Source files", ".prg"},
    {"map", "MAP - Fenix image files", ".map"},
    {"cvp", "CVP - Corvane Project files", ".cvp"},
};

// DCB files have their own check box, not a tree row.
const QString kDcb = QStringLiteral(".dcb");

// Typing a path looks the compiler up once the typing pauses.
constexpr int kCompilerLookupDelayMs = 300;

// The same file is read into the controls and written on OK.
QString configFile() { return programfolder::settingsFile(QStringLiteral("Config.ini")); }

// The notes under some controls are drawn in dark red.
QLabel* makeNote(const QString& text) {
  auto* note = new QLabel(text);
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: #8b0000;"));
  return note;
}

// The tooltip defaults to empty, which means no tooltip.
QCheckBox* makeCheckBox(const QString& name, const QString& text, const QString& tooltip = {}) {
  auto* box = new QCheckBox(text);
  box->setObjectName(name);
  box->setToolTip(tooltip);
  return box;
}

// The banner across the top: the program's image and the bold subtitle on
// a soft gradient.
class SettingsBanner : public QWidget {
 public:
  SettingsBanner() {
    setObjectName(QStringLiteral("banner"));
    setFixedHeight(64);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The gradient runs left to right, from dark blue to a lighter blue.
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, QColor(0x1c, 0x3d, 0x6e));
    gradient.setColorAt(1, QColor(0x3a, 0x7b, 0xc8));
    painter.fillRect(rect(), gradient);
    // At the 64-pixel height the icon is 44 pixels square at (14, 10), and the text starts 72
    // pixels in, 14 past the icon's right edge.
    const int side = height() - 20;
    mainimagelist::programIcon().paint(&painter, QRect(14, 10, side, side));
    QFont font = this->font();
    font.setBold(true);
    // The subtitle is bold, at 1.35 times the widget's font size.
    font.setPointSizeF(font.pointSizeF() * 1.35);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(side + 28, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Corvane 2 Settings"));
  }
};

}  // namespace

frmPreferences::frmPreferences(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("frmPreferences"));
  setWindowTitle(QStringLiteral("Preferences"));
  // A fixed dialog without minimise, maximise or close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Modeless, so it stays open beside the main window.
  setModal(false);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("tabs"));
  tabs_->addTab(makeAppearancePage(), QStringLiteral("Appearance"));
  tabs_->addTab(makeCompilationPage(), QStringLiteral("Compilation"));
  tabs_->addTab(makeAssociationPage(), QStringLiteral("File Association"));

  auto* cancel = new QPushButton(QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* ok = new QPushButton(QStringLiteral("&OK"));
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &frmPreferences::cmdOK_Click);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(ok);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 12, 12, 12);
  body->setSpacing(12);
  body->addWidget(tabs_);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new SettingsBanner);
  layout->addLayout(body);
  // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // showSettings sets the path field, whose textChanged starts the lookup timer; showCompiler then
  // runs the lookup at once and stops that timer.
  showSettings(readPreferenceSettings(configFile()));
  showCompiler();
  // Always opens on the Appearance tab.
  tabs_->setCurrentIndex(0);
}

QWidget* frmPreferences::makeAppearancePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("APPEARANCE"));
  chkXPStyle_ = makeCheckBox(QStringLiteral("chkXPStyle"), QStringLiteral("Enable XP Look"),
                             QStringLiteral("Self explanatory don't you think?"));
  chkBitmapBacks_ = makeCheckBox(QStringLiteral("chkBitmapBacks"), QStringLiteral("Show toolbar backgrounds"),
                                 QStringLiteral("Show a bitmap texture"));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(chkXPStyle_);
  layout->addWidget(makeNote(QStringLiteral("Note: Using the XP Style in Windows 9x / Me IS NOT recommended.")));
  layout->addSpacing(8);
  layout->addWidget(chkBitmapBacks_);
  layout->addStretch();
  return page;
}

QWidget* frmPreferences::makeCompilationPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("COMPILATION"));
  txtFenixPath_ = new QLineEdit;
  txtFenixPath_->setObjectName(QStringLiteral("txtFenixPath"));
  txtFenixPath_->setMinimumWidth(300);
  auto* browse = new QToolButton;
  browse->setObjectName(QStringLiteral("cmdBrowse"));
  browse->setText(QStringLiteral("..."));
  browse->setToolTip(QStringLiteral("Choose the Fenix folder"));
  // The browse button fills the field, which starts the same delayed lookup as typing does.
  connect(browse, &QToolButton::clicked, this, &frmPreferences::chooseFenixFolder);
  auto* label = new QLabel(QStringLiteral("Fenix path:"));
  label->setBuddy(txtFenixPath_);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(txtFenixPath_, 1);
  pathRow->addWidget(browse);
  lblCompiler_ = new QLabel;
  lblCompiler_->setObjectName(QStringLiteral("lblCompiler"));
  lblCompiler_->setWordWrap(true);
  lblCompiler_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Keeps room for three lines: the compiler path and the banner text under it.
  lblCompiler_->setMinimumHeight(lblCompiler_->fontMetrics().lineSpacing() * 3);
  lblCompiler_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  banner_ = new FenixBanner(this);
  // The banner answers later, through answered, naming the program it was asked about.
  connect(banner_, &FenixBanner::answered, this, &frmPreferences::showBanner);
  compilerLookup_.setSingleShot(true);
  compilerLookup_.setInterval(kCompilerLookupDelayMs);
  connect(&compilerLookup_, &QTimer::timeout, this, &frmPreferences::showCompiler);
  // Each text change restarts the single-shot timer, so the lookup runs 300 ms after the last
  // keystroke; qOverload<> picks the start() that takes no interval.
  connect(txtFenixPath_, &QLineEdit::textChanged, &compilerLookup_, qOverload<>(&QTimer::start));

  chkDebug_ = makeCheckBox(QStringLiteral("chkDebug"), QStringLiteral("Compile in Debug mode"));
  chkFilter_ = makeCheckBox(QStringLiteral("chkFilter"), QStringLiteral("Enable filtering (16 bits mode only)"));
  chkDoubleBuffer_ = makeCheckBox(QStringLiteral("chkDoubleBuffer"), QStringLiteral("Enable double buffering"));
  chkSaveOnExecute_ =
      makeCheckBox(QStringLiteral("chkSaveOnExecute"), QStringLiteral("Save all opened files before compile"));
  // The doubled && shows a single ampersand instead of marking a shortcut.
  auto* options = new QGroupBox(QStringLiteral("Compilation && execution:"));
  auto* optionsLayout = new QVBoxLayout(options);
  for (QCheckBox* box : {chkDebug_, chkFilter_, chkDoubleBuffer_, chkSaveOnExecute_}) optionsLayout->addWidget(box);
  chkCheckAsYouType_ = makeCheckBox(
      QStringLiteral("chkCheckAsYouType"), QStringLiteral("Check the program for errors while typing"),
      QStringLiteral("The compiler checks a copy of the program in the background and marks its first error"));

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(label);
  layout->addLayout(pathRow);
  layout->addWidget(lblCompiler_);
  layout->addSpacing(8);
  layout->addWidget(options);
  layout->addWidget(chkCheckAsYouType_);
  chkReopenLastSession_ = makeCheckBox(QStringLiteral("chkReopenLastSession"),
                                       QStringLiteral("Reopen the last session's project or files at start"));
  layout->addWidget(chkReopenLastSession_);
  layout->addStretch();
  return page;
}

QWidget* frmPreferences::makeAssociationPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("FILEASSOCIATION"));
  fileTypes_ = new QTreeWidget;
  fileTypes_->setObjectName(QStringLiteral("tvFileTypes"));
  fileTypes_->setHeaderHidden(true);
  fileTypes_->setRootIsDecorated(false);
  // Tall enough for the three file-type rows plus 24 pixels.
  fileTypes_->setFixedHeight(fileTypes_->fontMetrics().height() * 3 + 24);
  for (const FileTypeNode& type : kFileTypeNodes) {
    auto* item = new QTreeWidgetItem(fileTypes_, QStringList(QString::fromLatin1(type.text)));
    // The node's key is kept in UserRole on each item.
    item->setData(0, Qt::UserRole, QString::fromLatin1(type.key));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Each row starts ticked when its extension is already registered.
    item->setCheckState(0, app_.associations->isRegistered(QString::fromLatin1(type.extension)) ? Qt::Checked
                                                                                              : Qt::Unchecked);
  }
  chkDcb_ = makeCheckBox(QStringLiteral("chkDcb"), QStringLiteral("Open DCB files with Fenix Interpreter"));
  // The DCB box is ticked the same way, from the current registration of .dcb.
  chkDcb_->setChecked(app_.associations->isRegistered(kDcb));
  auto* frame = new QGroupBox;
  auto* frameLayout = new QVBoxLayout(frame);
  auto* intro = new QLabel(QStringLiteral("Select the file types that you want to open with Corvane."));
  intro->setWordWrap(true);
  frameLayout->addWidget(intro);
  frameLayout->addWidget(fileTypes_);
  frameLayout->addWidget(chkDcb_);

  chkAskRegister_ = makeCheckBox(QStringLiteral("chkAskRegister"), QStringLiteral("Ask for File Association on init"));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(frame);
  layout->addWidget(chkAskRegister_);
  layout->addWidget(makeNote(QStringLiteral("Note: This will apply only when at least one filetype isn't registered.")));
  layout->addStretch();
  return page;
}

void frmPreferences::chooseFenixFolder() {
  // Starts in the program folder. A cancelled choice returns empty and leaves the field as it is.
  const QString folder = app_.ui.chooseFolder(QStringLiteral("Fenix folder"), programfolder::path());
  if (!folder.isEmpty()) txtFenixPath_->setText(folder);
}

// The compiler an empty or compiler-less Fenix path leaves to PATH is named
// too: a user with Debian's package needs no path at all.
void frmPreferences::showCompiler() {
  // Stops the timer, so a lookup still pending from typing does not run a second time.
  compilerLookup_.stop();
  // Remembered so that showBanner can drop answers about any other program.
  shownCompiler_ = findFenixProgram(FenixTool::Compiler, txtFenixPath_->text());
  // When nothing is found, this message replaces the label and no banner is asked.
  if (shownCompiler_.isEmpty()) {
    lblCompiler_->setText(
        QStringLiteral("No Fenix compiler found: neither fxc nor fenix-fxc is in this folder or on PATH."));
    return;
  }
  // The second line holds … until the banner answers.
  lblCompiler_->setText(QStringLiteral("Compiler: %1\n…").arg(shownCompiler_));
  banner_->ask(shownCompiler_);
}

void frmPreferences::showBanner(const QString& program, bool ran, const QString& text) {
  // Answers about an earlier compiler, from before the path changed, are dropped.
  if (program != shownCompiler_) return;
  QString second;
  // The second line has three outcomes: the error when the program did not run, a note when it ran
  // but printed nothing, or its printed text.
  if (!ran)
    second = QStringLiteral("It does not run: %1").arg(text);
  else
    second = text.isEmpty() ? QStringLiteral("(it printed nothing about itself)") : text;
  lblCompiler_->setText(QStringLiteral("Compiler: %1\n%2").arg(program, second));
}

// Each field here has a match in shownSettings, so a new setting needs both.
void frmPreferences::showSettings(const PreferenceSettings& s) {
  chkAskRegister_->setChecked(s.askFileRegister);
  chkXPStyle_->setChecked(s.xpStyle);
  chkBitmapBacks_->setChecked(s.bitmapBacks);
  txtFenixPath_->setText(s.run.FenixPath);
  chkDebug_->setChecked(s.run.Debug);
  chkFilter_->setChecked(s.run.Filter);
  chkDoubleBuffer_->setChecked(s.run.DoubleBuffer);
  chkSaveOnExecute_->setChecked(s.run.SaveOnExecute);
  chkCheckAsYouType_->setChecked(s.checkAsYouType);
  chkReopenLastSession_->setChecked(s.reopenLastSession);
}

PreferenceSettings frmPreferences::shownSettings() const {
  PreferenceSettings s;
  s.askFileRegister = chkAskRegister_->isChecked();
  s.xpStyle = chkXPStyle_->isChecked();
  s.bitmapBacks = chkBitmapBacks_->isChecked();
  s.run.FenixPath = txtFenixPath_->text();
  s.run.Debug = chkDebug_->isChecked();
  s.run.Filter = chkFilter_->isChecked();
  s.run.DoubleBuffer = chkDoubleBuffer_->isChecked();
  s.run.SaveOnExecute = chkSaveOnExecute_->isChecked();
  s.checkAsYouType = chkCheckAsYouType_->isChecked();
  s.reopenLastSession = chkReopenLastSession_->isChecked();
  return s;
}

void frmPreferences::cmdOK_Click() {
  // Settings go first because applyDcbAssociation reads the folder from Config.ini and must see
  // the path just written.
  writeSettings();
  applyTypeAssociations();
  applyDcbAssociation();
  // The running path takes the typed value even when the write failed.
  app_.settings.run.FenixPath = txtFenixPath_->text();
  accept();
}

// Debug, filtering, double buffering and checking while typing take effect
// at once: they are read back into the running settings. The look takes
// effect at the next start.
void frmPreferences::writeSettings() {
  // The write result is kept and reported only after the running settings are refreshed.
  const bool written = writePreferenceSettings(configFile(), shownSettings());
  // The run settings are reloaded from the file, so they hold what was stored rather than what the
  // controls show.
  app_.settings.run.read(configFile());
  // Of the general settings, only these two are copied into app_.settings.
  const PreferenceSettings written_back = readPreferenceSettings(configFile());
  app_.settings.checkAsYouType = written_back.checkAsYouType;
  app_.settings.reopenLastSession = written_back.reopenLastSession;
  if (!written) app_.ui.message(QStringLiteral("Failed to save value."), MsgIcon::Information);
}

// A node whose state already matches the desktop is left alone.
void frmPreferences::applyTypeAssociations() {
  // Every row is passed with its tick state, whether ticked or not.
  for (int i = 0; i < fileTypes_->topLevelItemCount(); ++i)
    applyAssociation(*app_.associations, QString::fromLatin1(kFileTypeNodes[i].extension),
                     fileTypes_->topLevelItem(i)->checkState(0) == Qt::Checked);
}

// DCB files open with the interpreter of the Fenix folder now in Config.ini:
// an existing association is made again so that it follows the folder.
void frmPreferences::applyDcbAssociation() {
  // The leading :: calls the free function of the same name, not this member; when it returns
  // false, the error message is shown.
  if (!::applyDcbAssociation(*app_.associations, configFile(), chkDcb_->isChecked()))
    app_.ui.message(QStringLiteral("Can't associate DCB files because the Fenix path isn't configured!!"),
                    MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Corvane 2"));
}
