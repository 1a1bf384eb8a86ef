/*
 * Loads a library with dlopen, looks up DllRegisterServer and runs it on a thread of its own while
 * the caller waits on a shared Completion for at most the limit. A call that ends in time is
 * joined and its library closed; a late one is detached and its library left open.
 */
#include "plugins/LibraryRegistration.h"

#include <dlfcn.h>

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
  // Tested in the wait's predicate, so a spurious wake-up or a notify sent before waiting begins
  // is handled.
  bool done = false;
};

using RegisterEntry = int (*)();

}  // namespace

int registerLibrary(const char* path, std::chrono::milliseconds limit) {
  if (!path || !*path) return NoFileName;
  // RTLD_NOW resolves every symbol at load, so unresolved ones show up as LoadFailed rather than
  // mid-registration.
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!library) return LoadFailed;
  auto entry = reinterpret_cast<RegisterEntry>(dlsym(library, "DllRegisterServer"));
  if (!entry) {
    dlclose(library);
    return NoRegisterEntry;
  }
  // Shared so the Completion outlives this call when the thread is detached and finishes later.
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
    // std::thread throws system_error when no thread can be created.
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
  // Joined before dlclose so the library is not unmapped while the thread is still returning from
  // it.
  thread.join();
  dlclose(library);
  return Registered;
}

}  // namespace components
