/*
 * Keeps recovery copies of unsaved documents as files in one folder. Each file holds a fixed first
 * line, percent-encoded path and caption lines, and an empty line, followed by the raw text;
 * decode turns down anything else. Copies are named "<session>~<n>.cvrecovery" and the session
 * holds "<session>.lock" while it runs. Nothing is written or removed until start() succeeds.
 * leftCopies() takes over the locks of sessions that are gone, and endSession() removes this
 * session's copies and releases every lock.
 */
#include "editor/RecoveryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

#include "base/AtomicFile.h"
#include "base/FileReading.h"

namespace {

const QByteArray kMagic = QByteArrayLiteral("CORVANE RECOVERY 1\n");
const QString kCopySuffix = QStringLiteral(".cvrecovery");
constexpr QChar kSessionEnd = u'~';
// A copy larger than this is no copy of ours: it is not read.
constexpr qint64 kLargestCopy = qint64(1) << 30;
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QByteArray headerLine(const char* key, const QString& value) {
  // Percent-encoding keeps line breaks out of the value, so each header stays on one line.
  return QByteArray(key) + ' ' + QUrl::toPercentEncoding(value) + '\n';
}

// "key value\n" at `at`; the value, and `at` moved past the line.
std::optional<QString> readHeaderLine(const QByteArray& bytes, qsizetype& at, const QByteArray& key) {
  const qsizetype end = bytes.indexOf('\n', at);
  if (end < 0) return std::nullopt;
  const QByteArray line = bytes.mid(at, end - at);
  if (!line.startsWith(key + ' ')) return std::nullopt;
  at = end + 1;
  return QUrl::fromPercentEncoding(line.mid(key.size() + 1));
}

}  // namespace

namespace recovery {

QString defaultFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative XDG_STATE_HOME is ignored, as is an unset one.
  if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/corvane/recovery");
}

QByteArray encode(const QString& documentPath, const QString& caption, const QByteArray& text) {
  return kMagic + headerLine("path", documentPath) + headerLine("caption", caption) + '\n' + text;
}

std::optional<RecoveryCopy> decode(const QString& file, const QByteArray& bytes) {
  if (!bytes.startsWith(kMagic)) return std::nullopt;
  qsizetype at = kMagic.size();
  RecoveryCopy copy;
  copy.file = file;
  const std::optional<QString> path = readHeaderLine(bytes, at, "path");
  // The caption is read only after the path, so the headers must come in the order encode writes
  // them.
  const std::optional<QString> caption = path ? readHeaderLine(bytes, at, "caption") : std::nullopt;
  // The headers must be followed by an empty line; the text starts after it and may be empty.
  if (!caption || at >= bytes.size() || bytes.at(at) != '\n') return std::nullopt;
  // A path that is not absolute was not written by us.
  if (!path->isEmpty() && !QDir::isAbsolutePath(*path)) return std::nullopt;
  copy.documentPath = *path;
  copy.caption = *caption;
  copy.text = bytes.mid(at + 1);
  return copy;
}

}  // namespace recovery

RecoveryStore::RecoveryStore(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {
  // One thread runs the jobs in the order they were queued, so a removal asked after a write
  // happens after it.
  worker_.setMaxThreadCount(1);
  // The process id and a random number, so that two sessions reusing the same id still get
  // different names.
  session_ = QString::number(QCoreApplication::applicationPid()) + '-' +
             QString::number(QRandomGenerator::system()->generate(), 16);
}

RecoveryStore::~RecoveryStore() { worker_.waitForDone(); }

QString RecoveryStore::pathOf(const QString& name) const { return folder_ + '/' + name; }

QString RecoveryStore::sessionOf(const QString& file) const {
  const QString name = QFileInfo(file).fileName();
  const qsizetype end = name.indexOf(kSessionEnd);
  // For "123-ab~4.cvrecovery" this is "123-ab"; lock files and names with no text before '~' give
  // an empty session.
  return end > 0 && name.endsWith(kCopySuffix) ? name.left(end) : QString();
}

bool RecoveryStore::start(QString* error) {
  if (!QDir().mkpath(folder_)) {
    if (error) *error = QStringLiteral("cannot make the folder");
    return false;
  }
  // The owner needs the execute bit to enter the folder.
  QFile::setPermissions(folder_, kOwnerOnly | QFileDevice::ExeOwner);
  auto lock = std::make_unique<QLockFile>(pathOf(session_ + QStringLiteral(".lock")));
  lock->setStaleLockTime(0);
  // No wait: the lock is taken at once or start fails.
  if (!lock->tryLock(0)) {
    if (error) *error = QStringLiteral("cannot write in the folder");
    return false;
  }
  QFile::setPermissions(lock->fileName(), kOwnerOnly);
  lock_ = std::move(lock);
  enabled_ = true;
  return true;
}

// The count goes up before use, so the first copy is numbered 1.
QString RecoveryStore::newCopyName() { return session_ + kSessionEnd + QString::number(++copies_) + kCopySuffix; }

void RecoveryStore::write(const QString& name, const QString& documentPath, const QString& caption, QByteArray text) {
  if (!enabled_) return;
  // The target path is worked out now, and the values are captured by the job, so later calls do
  // not change what it writes.
  worker_.start([this, target = pathOf(name), documentPath, caption, text = std::move(text)] {
    QString reason;
    if (writeFileAtomically(target, recovery::encode(documentPath, caption, text), &reason))
      QFile::setPermissions(target, kOwnerOnly);
    else
      emit writeFailed(reason);
  });
}

void RecoveryStore::remove(const QString& name) {
  if (!enabled_) return;
  worker_.start([target = pathOf(name)] { QFile::remove(target); });
}

void RecoveryStore::discard(const RecoveryCopy& copy) {
  // Only a file named as a session's copy and lying directly in the store's folder is removed.
  if (sessionOf(copy.file).isEmpty() || QFileInfo(copy.file).absolutePath() != QFileInfo(folder_).absoluteFilePath())
    return;
  worker_.start([target = copy.file] { QFile::remove(target); });
}

QList<RecoveryCopy> RecoveryStore::leftCopies() {
  QList<RecoveryCopy> found;
  const QFileInfoList files =
      QDir(folder_).entryInfoList({QStringLiteral("*") + kCopySuffix}, QDir::Files, QDir::Name);
  for (const QFileInfo& info : files) {
    const QString session = sessionOf(info.filePath());
    if (session.isEmpty() || session == session_) continue;
    // A session's lock is taken once and kept in adopted_ until endSession, so its copies stay
    // with this session.
    if (!adoptedSessions_.contains(session)) {
      // A running IDE holds its session's lock: its copies are its own.
      auto lock = std::make_unique<QLockFile>(pathOf(session + QStringLiteral(".lock")));
      lock->setStaleLockTime(0);
      if (!lock->tryLock(0)) continue;
      adopted_.push_back(std::move(lock));
      adoptedSessions_ << session;
    }
    // A file that is too large is skipped even though its session was taken over.
    if (info.size() > kLargestCopy) continue;
    QByteArray bytes;
    if (!readWholeFile(info.filePath(), &bytes)) continue;
    // Files that cannot be read or decoded are skipped without a word.
    if (std::optional<RecoveryCopy> copy = recovery::decode(info.filePath(), bytes)) found << *copy;
  }
  return found;
}

void RecoveryStore::endSession() {
  // Queued writes finish first, so none can bring back a copy after it has been removed.
  waitForWrites();
  if (!enabled_) return;
  const QStringList own =
      QDir(folder_).entryList({session_ + kSessionEnd + QStringLiteral("*") + kCopySuffix}, QDir::Files);
  for (const QString& name : own) QFile::remove(pathOf(name));
  lock_.reset();
  adopted_.clear();
  adoptedSessions_.clear();
  enabled_ = false;
}

void RecoveryStore::waitForWrites() { worker_.waitForDone(); }
