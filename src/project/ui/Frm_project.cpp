/*
 * Builds the "Project properties" dialog and moves the open project's settings in and out of it.
 * The dialog has a bold header, a tab widget and Ok/Cancel buttons: the "General" page holds the
 * name, and the "Compilation" page holds the compilation folder, main program, own-Fenix checkbox
 * with its path frame, and compiler arguments. LoadConf fills the fields and remembers which
 * project they came from. accept refuses an empty name and otherwise calls SaveConf, which writes
 * back only into that same project. The "..." buttons ask UserInterface for a folder or files and
 * make the answer relative to the current project when one is open.
 */
#include "project/ui/Frm_project.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/ProgramFolder.h"
#include "base/UserInterface.h"
#include "project/ProjectModel.h"

namespace {

// The text alternates between description parts and pattern parts, split by '|', with several
// patterns joined by ';'. It is passed unchanged as the filter of the file request in
// chooseMainPRG.
const char* const kSourceFilter =
    "All Fenix Source Files (*.prg;*.inc;*.h)|*.prg;"
    "*.inc;*.h|Fenix Prg Files (*.prg)|*.prg|Include "
    "Files (*.inc)|*.inc|Header Files (*.h)|*.h|All Files (*.*)|*.*";

// A text field with its "..." button beside it.
QWidget* withBrowseButton(QLineEdit* field, QWidget* parent, const std::function<void()>& onClick) {
  // A zero-margin row keeps the field and its button level with the other form rows. The button's
  // object name comes from the field's, so "txtMainPRG" gives "txtMainPRGBrowse".
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field);
  auto* button = new QToolButton(row);
  button->setText(QStringLiteral("..."));
  button->setObjectName(field->objectName() + QStringLiteral("Browse"));
  // The row is the connection's context, so the click handler is dropped together with the row.
  QObject::connect(button, &QToolButton::clicked, row, onClick);
  layout->addWidget(button);
  return row;
}

// Each field is created with the dialog as parent and is moved into a page layout later by the
// build functions.
QLineEdit* field(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the window's minimize,
// maximize or close buttons. The fields are created in the initializer so the page builders can
// place them.
Frm_project::Frm_project(ProjectModel& project, UserInterface& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      project_(project),
      ui_(ui),
      tabs_(new QTabWidget(this)),
      txtName_(field("txtName", this)),
      txtCompilationDir_(field("txtCompilationDir", this)),
      txtMainPRG_(field("txtMainPRG", this)),
      chkEspecificFenix_(new QCheckBox(QStringLiteral("Compile with a especific version of Fenix."), this)),
      fenixPath_(new QGroupBox(QStringLiteral("Fenix path"), this)),
      txtFenixPath_(field("txtFenixPath", this)),
      txtParameters_(field("txtParameters", this)) {
  setObjectName(QStringLiteral("Frm_project"));
  setWindowTitle(QStringLiteral("Project properties"));
  chkEspecificFenix_->setObjectName(QStringLiteral("chkEspecificFenix"));

  auto* layout = new QVBoxLayout(this);
  auto* header = new QLabel(QStringLiteral("Current project properties."), this);
  QFont bold = header->font();
  bold.setBold(true);
  header->setFont(bold);
  header->setContentsMargins(4, 4, 4, 8);
  layout->addWidget(header);

  tabs_->addTab(buildGeneralPage(), QStringLiteral("General"));
  tabs_->addTab(buildCompilationPage(), QStringLiteral("Compilation"));
  // Pages are named after they are added; index 0 must stay "General", because accept switches to
  // it when the name is empty.
  tabs_->widget(0)->setObjectName(QStringLiteral("GENERAL"));
  tabs_->widget(1)->setObjectName(QStringLiteral("COMPILATION"));
  layout->addWidget(tabs_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cmdCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &Frm_project::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &Frm_project::reject);
  layout->addWidget(buttons);

  // The checkbox drives the frame. The frame starts disabled to match the unchecked box, and
  // LoadConf sets it again by hand.
  connect(chkEspecificFenix_, &QCheckBox::toggled, fenixPath_, &QWidget::setEnabled);
  fenixPath_->setEnabled(false);
  // The fields belong to the project they were loaded from.
  connect(&project_, &ProjectModel::projectChanged, this, &Frm_project::reject);
  // This must come after every widget is added: the width is fixed at 460 and the height is
  // whatever the finished layout asks for.
  setFixedSize(460, sizeHint().height());
}

QWidget* Frm_project::buildGeneralPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  form->addRow(QStringLiteral("Project name:"), txtName_);
  return page;
}

QWidget* Frm_project::buildCompilationPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  form->addRow(QStringLiteral("Compilation directory:"),
               withBrowseButton(txtCompilationDir_, page, [this] { chooseCompilationDir(); }));
  form->addRow(QStringLiteral("Initial PRG:"), withBrowseButton(txtMainPRG_, page, [this] { chooseMainPRG(); }));
  form->addRow(chkEspecificFenix_);
  auto* frameLayout = new QVBoxLayout(fenixPath_);
  frameLayout->addWidget(withBrowseButton(txtFenixPath_, fenixPath_, [this] { chooseFenixPath(); }));
  form->addRow(fenixPath_);
  form->addRow(QStringLiteral("Command line arguments:"), txtParameters_);
  return page;
}

// If no project is open, the fields keep their old text and loaded_ stays null, so a later
// SaveConf writes nothing.
void Frm_project::LoadConf() {
  loaded_ = project_.CurrentProject();
  if (!loaded_) return;
  txtName_->setText(loaded_->projectName());
  txtCompilationDir_->setText(loaded_->compilationDir());
  txtMainPRG_->setText(loaded_->mainSource());
  chkEspecificFenix_->setChecked(loaded_->useOtherFenix());
  // This is set directly because setChecked emits no toggled signal when the box already has that
  // value. Reloading an unchecked box would otherwise leave a stale frame state.
  fenixPath_->setEnabled(loaded_->useOtherFenix());
  txtFenixPath_->setText(loaded_->fenixDir());
  txtParameters_->setText(loaded_->compilerArguments());
}

void Frm_project::SaveConf() {
  cProject* project = project_.CurrentProject();
  // Nothing is written if the current project is not the one LoadConf read, or if LoadConf never
  // found a project.
  if (!project || project != loaded_) return;
  project->setProjectName(txtName_->text());
  project->setCompilationDir(txtCompilationDir_->text());
  project->setUseOtherFenix(chkEspecificFenix_->isChecked());
  project->setFenixDir(txtFenixPath_->text());
  project->setCompilerArguments(txtParameters_->text());
  project->setMainSource(txtMainPRG_->text());
}

void Frm_project::accept() {
  // Only a truly empty name is refused; a name of one space passes. On refusal the dialog stays
  // open, shows the General page and focuses the name field.
  if (txtName_->text().isEmpty()) {
    ui_.message(QStringLiteral("The field 'Project Name' cannot be empty"), MsgIcon::Critical, MsgButtons::Ok);
    tabs_->setCurrentIndex(0);
    txtName_->setFocus();
    return;
  }
  SaveConf();
  QDialog::accept();
}

// The folder chooser starts in the program's folder. An empty result after the relative conversion
// leaves the field as it was.
void Frm_project::chooseFolderInto(QLineEdit* target) {
  QString chosen = ui_.chooseFolder(QString(), programfolder::path());
  if (const cProject* project = project_.CurrentProject()) chosen = project->makePathRelative(chosen);
  if (!chosen.isEmpty()) target->setText(chosen);
}

void Frm_project::chooseCompilationDir() { chooseFolderInto(txtCompilationDir_); }

void Frm_project::chooseFenixPath() { chooseFolderInto(txtFenixPath_); }

// Only the first of the chosen files is used; cancelling leaves the field untouched.
void Frm_project::chooseMainPRG() {
  FileDialogRequest request;
  request.filter = QString::fromLatin1(kSourceFilter);
  const QStringList chosen = ui_.chooseOpenFiles(request);
  if (chosen.isEmpty()) return;
  const cProject* project = project_.CurrentProject();
  txtMainPRG_->setText(project ? project->makePathRelative(chosen.front()) : chosen.front());
}
