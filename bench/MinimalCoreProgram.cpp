// The floor for a command-line tool's fixed cost: a Qt Core program that
// reads its arguments and prints a few lines.
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QTextStream out(stdout);
  out << "Usage: " << QCoreApplication::arguments().first() << " COMMAND [ARGUMENTS]\n";
  for (int i = 0; i < 20; ++i) out << "  command" << i << "  what it does\n";
  return 0;
}
