/*
 * Registers and removes the program's file types with the freedesktop desktop for the current user
 * only. Each known type gets a shared-mime-info package, one of two desktop entries and a default
 * in mimeapps.list. registerType writes the package and the entry before it points the default at
 * them, and first records in a separate list any default that was not ours. removeType hands that
 * recorded default back, but only while ours is still first. After a removal batch, desktop
 * entries that no default names any more are deleted, and after any batch that changed something
 * the desktop's databases are refreshed.
 */
#include "app/XdgFileAssociations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamWriter>
#include <array>

#include "app/DesktopKeyFile.h"
#include "base/AtomicFile.h"

namespace {

// Only the last row has byInterpreter set. It alone goes to the interpreter's desktop entry and
// asks interpreter_ for a program when registered; the other three share the IDE's entry.
constexpr std::array<FenixFileType, 4> kTypes = {{
    {".prg", "Fenix.Source", "text/x-fenix-source", "Fenix source file", "text-x-generic", false},
    {".map", "Fenix.ImageFile", "image/x-fenix-map", "Fenix image file", "image-x-generic", false},
    {".cvp", "Corvane.Project", "application/x-corvane-project", "Corvane project", "text-x-generic", false},
    {".dcb", "Fenix.Bin", "application/x-fenix-dcb", "Fenix compiled file", "application-x-executable", true},
}};

// The standard mimeapps.list group holding default applications; kPrevious names the group in this
// program's own list of the defaults it replaced.
const QString kDefaults = QStringLiteral("Default Applications");
const QString kPrevious = QStringLiteral("Previous Default Applications");

// Both folders come from Qt's writable locations, so they follow XDG_DATA_HOME and XDG_CONFIG_HOME
// with their usual fallbacks.
QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
QString configHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString mimeAppsPath() { return configHome() + QStringLiteral("/mimeapps.list"); }
// Where the defaults we replaced are kept until we give them back.
QString previousDefaultsPath() { return configHome() + QStringLiteral("/corvane/previous-defaults.list"); }
QString desktopEntryPath(const QString& desktopId) { return dataHome() + QStringLiteral("/applications/") + desktopId; }

// Names the package file after the MIME subtype, the text after the slash, so each type has a file
// of its own and removing one type leaves the others' packages in place.
QString packagePath(const FenixFileType& type) {
  const QString subtype = QString::fromLatin1(type.mimeType).section(QLatin1Char('/'), 1);
  return dataHome() + QStringLiteral("/mime/packages/corvane-") + subtype + QStringLiteral(".xml");
}

QString desktopIdFor(const FenixFileType& type) {
  return type.byInterpreter ? XdgFileAssociations::interpreterDesktopId() : XdgFileAssociations::ideDesktopId();
}

// The first application of a mimeapps.list value ("a.desktop;b.desktop;").
QString firstApplication(const QString& value) { return value.section(QLatin1Char(';'), 0, 0).trimmed(); }

// Builds the package for one type: a mime-info root in the shared-mime-info namespace holding the
// type's comment, its generic icon and a glob of its extension, so ".map" gives "*.map".
// writeEndDocument closes every element still open.
QByteArray mimePackage(const FenixFileType& type) {
  QByteArray xml;
  QXmlStreamWriter out(&xml);
  out.setAutoFormatting(true);
  out.writeStartDocument();
  out.writeStartElement(QStringLiteral("mime-info"));
  out.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
  out.writeStartElement(QStringLiteral("mime-type"));
  out.writeAttribute(QStringLiteral("type"), QString::fromLatin1(type.mimeType));
  out.writeTextElement(QStringLiteral("comment"), QString::fromLatin1(type.description));
  out.writeEmptyElement(QStringLiteral("generic-icon"));
  out.writeAttribute(QStringLiteral("name"), QString::fromLatin1(type.genericIcon));
  out.writeEmptyElement(QStringLiteral("glob"));
  out.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + QString::fromLatin1(type.extension));
  out.writeEndDocument();
  return xml;
}

// Picks the MIME types that one desktop entry opens: three for the IDE's entry and one for the
// interpreter's.
QStringList mimeTypesOf(bool byInterpreter) {
  QStringList types;
  for (const FenixFileType& type : kTypes)
    if (type.byInterpreter == byInterpreter) types << QString::fromLatin1(type.mimeType);
  return types;
}

// NoDisplay keeps the entry out of application menus while it still serves as a handler. The
// MimeType list ends in ';', so a single type gives "MimeType=a/b;".
QByteArray desktopEntry(const QString& name, const QString& comment, const QString& program, bool byInterpreter) {
  const QString text = QStringLiteral(
                           "[Desktop Entry]\nType=Application\nName=%1\nComment=%2\nExec=%3\nIcon=corvane\n"
                           "Terminal=false\nNoDisplay=true\nMimeType=%4;\n")
                           .arg(name, comment, desktopExec(program), mimeTypesOf(byInterpreter).join(QLatin1Char(';')));
  return text.toUtf8();
}

}  // namespace

// Adds the missing dot before comparing, so "PRG" becomes ".PRG" and matches ".prg"; the matching
// row is returned by value.
std::optional<FenixFileType> fenixFileType(const QString& extension) {
  const QString dotted = extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
  for (const FenixFileType& type : kTypes)
    if (dotted.compare(QLatin1String(type.extension), Qt::CaseInsensitive) == 0) return type;
  return std::nullopt;
}

QString desktopExec(const QString& program) {
  // Inside double quotes, ", `, $ and \ are escaped with a backslash; the
  // value's own escaping then doubles every backslash, and % is doubled.
  QString quoted;
  // For example, a$b becomes "a\\$b" %f, with two backslashes before the dollar sign, and 50%
  // becomes 50%%.
  for (const QChar c : program) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
      quoted += QStringLiteral("\\\\") + c;
    else if (c == QLatin1Char('\\'))
      quoted += QStringLiteral("\\\\\\\\");
    else if (c == QLatin1Char('%'))
      quoted += QStringLiteral("%%");
    else
      quoted += c;
  }
  // %f is the desktop's field code for one local file path.
  return QLatin1Char('"') + quoted + QStringLiteral("\" %f");
}

// interpreter_ is called only when a type opened by the interpreter is registered, so finding the
// interpreter can wait until then.
XdgFileAssociations::XdgFileAssociations(QString program, std::function<QString()> interpreter)
    : program_(std::move(program)), interpreter_(std::move(interpreter)) {}

// A type counts as registered only when its package and desktop entry files exist and its
// mimeapps.list default names our entry first; an unknown extension is never registered.
bool XdgFileAssociations::isRegistered(const QString& extension) const {
  const std::optional<FenixFileType> type = fenixFileType(extension);
  if (!type) return false;
  const QString desktopId = desktopIdFor(*type);
  const DesktopKeyFile mimeApps(mimeAppsPath());
  return QFileInfo::exists(packagePath(*type)) && QFileInfo::exists(desktopEntryPath(desktopId)) &&
         firstApplication(mimeApps.value(kDefaults, QString::fromLatin1(type->mimeType))) == desktopId;
}

// registerType comes first in the || so it runs for every extension, even after an earlier one has
// changed something. Unknown extensions are skipped, and the databases are refreshed once, only
// when at least one type was fully registered.
void XdgFileAssociations::registerTypes(const QStringList& extensions) {
  bool changed = false;
  for (const QString& extension : extensions)
    if (const std::optional<FenixFileType> type = fenixFileType(extension)) changed = registerType(*type) || changed;
  if (changed) notifyDesktop();
}

bool XdgFileAssociations::registerType(const FenixFileType& type) {
  const QString program = type.byInterpreter ? interpreter_() : program_;
  // A program the desktop could not start (none, or a name with line breaks) is not written.
  if (program.isEmpty() || program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r'))) return false;
  // The package and then the desktop entry are written before the default is touched, so
  // mimeapps.list never names an entry that failed to be written. A failure at either step returns
  // false and leaves the default as it was.
  QDir().mkpath(QFileInfo(packagePath(type)).absolutePath());
  if (!writeFileAtomically(packagePath(type), mimePackage(type))) return false;
  const QString desktopId = desktopIdFor(type);
  QDir().mkpath(dataHome() + QStringLiteral("/applications"));
  const QByteArray entry = type.byInterpreter
                               ? desktopEntry(QStringLiteral("Fenix Interpreter"),
                                              QStringLiteral("Run compiled Fenix programs"), program, true)
                               : desktopEntry(QStringLiteral("Corvane"), QStringLiteral("Fenix IDE"), program, false);
  if (!writeFileAtomically(desktopEntryPath(desktopId), entry)) return false;

  const QString mime = QString::fromLatin1(type.mimeType);
  DesktopKeyFile mimeApps(mimeAppsPath());
  const QString current = mimeApps.value(kDefaults, mime);
  // Only a default that is not ours is recorded; otherwise registering twice would record our own
  // entry as the one to give back. An empty default clears any stale record, so a later removal
  // drops the key instead of restoring an old value.
  if (firstApplication(current) != desktopId) {
    DesktopKeyFile previous(previousDefaultsPath());
    if (current.isEmpty())
      previous.remove(kPrevious, mime);
    else
      previous.setValue(kPrevious, mime, current);
    if (!previous.save()) return false;  // a default we could not give back is not replaced
  }
  // Our entry alone replaces the whole value, so any other handlers the value listed are dropped
  // from mimeapps.list and kept only in the record made above, when one was made.
  mimeApps.setValue(kDefaults, mime, desktopId + QLatin1Char(';'));
  return mimeApps.save();
}

// changed is set for every known extension, even when removeType left that type alone, so the
// unused-entry cleanup and the refresh then run.
void XdgFileAssociations::removeTypes(const QStringList& extensions) {
  bool changed = false;
  for (const QString& extension : extensions) {
    if (const std::optional<FenixFileType> type = fenixFileType(extension)) {
      removeType(*type);
      changed = true;
    }
  }
  if (!changed) return;
  // Both entries are checked because the removed types may have used either one.
  dropUnusedEntry(ideDesktopId());
  dropUnusedEntry(interpreterDesktopId());
  notifyDesktop();
}

void XdgFileAssociations::removeType(const FenixFileType& type) {
  const QString mime = QString::fromLatin1(type.mimeType);
  DesktopKeyFile mimeApps(mimeAppsPath());
  // The user gave the type to another program since: that association stays whole.
  if (firstApplication(mimeApps.value(kDefaults, mime)) != desktopIdFor(type)) return;
  // The recorded default, if there is one, is put back; with none the key is removed.
  DesktopKeyFile previous(previousDefaultsPath());
  const QString earlier = previous.value(kPrevious, mime);
  if (earlier.isEmpty())
    mimeApps.remove(kDefaults, mime);
  else
    mimeApps.setValue(kDefaults, mime, earlier);
  // The record and the package are dropped only after mimeapps.list is saved, so a failed save
  // leaves the type as it was, ready to be removed again.
  if (!mimeApps.save()) return;
  previous.remove(kPrevious, mime);
  previous.save();
  QFile::remove(packagePath(type));
}

// Keeps the entry while any type's default still names it first; the file is deleted only when
// none does.
void XdgFileAssociations::dropUnusedEntry(const QString& desktopId) {
  const DesktopKeyFile mimeApps(mimeAppsPath());
  for (const FenixFileType& type : kTypes)
    if (firstApplication(mimeApps.value(kDefaults, QString::fromLatin1(type.mimeType))) == desktopId) return;
  QFile::remove(desktopEntryPath(desktopId));
}

void XdgFileAssociations::notifyDesktop() const {
  // Optional tools: without them the desktop notices the files on its own, later.
  const std::pair<const char*, QString> tools[] = {
      {"update-mime-database", dataHome() + QStringLiteral("/mime")},
      {"update-desktop-database", dataHome() + QStringLiteral("/applications")},
  };
  for (const auto& [tool, folder] : tools) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) continue;
    // Each tool runs with its folder as its only argument and is waited on for up to ten seconds,
    // so this call blocks for as long as the tools take.
    QProcess process;
    process.start(program, {folder});
    if (process.waitForStarted()) process.waitForFinished(10000);
  }
}
