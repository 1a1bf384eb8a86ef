#include "plugins/ComponentRegistration.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace components {
namespace {

// Shared by the waiting caller and the registration thread, which may outlive it.
struct Completion {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
};

using RegisterEntry = int (*)();

}  // namespace

int RegisterComponent(const QString& path, std::chrono::milliseconds limit) {
  if (path.isEmpty()) return NoFileName;
  void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return LoadFailed;
  auto entry = reinterpret_cast<RegisterEntry>(dlsym(library, "DllRegisterServer"));
  if (!entry) {
    dlclose(library);
    return NoRegisterEntry;
  }
  auto completion = std::make_shared<Completion>();
  std::thread thread;
  try {
    thread = std::thread([entry, completion] {
      entry();
      const std::lock_guard lock(completion->mutex);
      completion->done = true;
      completion->ended.notify_all();
    });
  } catch (const std::system_error&) {
    dlclose(library);
    return ThreadFailed;
  }
  bool inTime = false;
  {
    std::unique_lock lock(completion->mutex);
    inTime = completion->ended.wait_for(lock, limit, [&] { return completion->done; });
  }
  if (!inTime) {
    thread.detach();  // the library stays loaded while its code may still run
    return TimedOut;
  }
  thread.join();
  dlclose(library);
  return Registered;
}

int isolatedRegister(const QString& path, const QString& probe, std::chrono::milliseconds limit) {
  if (path.isEmpty()) return NoFileName;
  if (!QFileInfo(probe).isExecutable()) return RegisterComponent(path, limit);
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(probe, {QString::number(limit.count()), path});
  if (!process.waitForStarted()) return RegisterComponent(path, limit);
  // The probe ends by itself once the limit has passed; the margin covers
  // loading the library and starting the process.
  const int grace = 5000;
  if (!process.waitForFinished(int(limit.count()) + grace)) {
    process.kill();
    process.waitForFinished();
    return TimedOut;
  }
  if (process.exitStatus() == QProcess::CrashExit) return Crashed;
  return process.exitCode();
}

QString defaultProbePath() {
  // Beside the executable in a program folder; under libexec once installed.
  const QString folder = QCoreApplication::applicationDirPath();
  const QString beside = folder + QStringLiteral("/corvane-plugin-probe");
  if (QFileInfo(beside).isExecutable()) return beside;
  return folder + QStringLiteral("/../libexec/corvane/corvane-plugin-probe");
}

QString registrationMessage(int code, Folder folder) {
  switch (code) {
    case LoadFailed:
      return folder == Folder::Related ? QStringLiteral("File Could Not Be Loaded Into Memory Space ")
                                       : QStringLiteral("File Could Not Be Loaded Into Memory Space");
    case NoRegisterEntry:
      return QStringLiteral("Not A Valid ActiveX Component");
    case TimedOut:
    case Crashed:
      return QStringLiteral("ActiveX Component Registration Failed");
    case NoFileName:
      return QStringLiteral("No File Provided");
    default:
      return {};
  }
}

}  // namespace components
