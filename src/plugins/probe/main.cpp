// corvane-plugin-probe LIMIT_MS LIBRARY: registers one component library in
// a process of its own and exits with the result code, so a library that
// crashes or hangs in its registration cannot take the IDE down.
#include <unistd.h>

#include <QString>
#include <cstdlib>

#include "plugins/ComponentRegistration.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const long limit = std::strtol(argv[1], nullptr, 10);
  if (limit <= 0) return 2;
  const int code = components::RegisterComponent(QString::fromLocal8Bit(argv[2]), std::chrono::milliseconds(limit));
  // _exit: a registration thread that has not ended must not hold the process.
  ::_exit(code);
}
