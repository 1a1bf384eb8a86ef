// corvane-plugin-probe LIMIT_MS LIBRARY: registers one component library in
// a process of its own and exits with the result code, so a library that
// crashes or hangs in its registration cannot take the IDE down. It links
// no Qt: the IDE waits for it at start, once per library.
#include <unistd.h>

#include <cstdlib>

#include "plugins/LibraryRegistration.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const long limit = std::strtol(argv[1], nullptr, 10);
  if (limit <= 0) return 2;
  const int code = components::registerLibrary(argv[2], std::chrono::milliseconds(limit));
  // _exit: a registration thread that has not ended must not hold the process.
  ::_exit(code);
}
