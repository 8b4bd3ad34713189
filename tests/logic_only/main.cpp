// Linked against the logic library alone, every object of it included: the link fails when
// any logic file needs a symbol that only the windows library defines.

#include <QCoreApplication>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  return 0;
}
