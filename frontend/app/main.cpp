// gradwin: the analysis front-end.
#include <QApplication>

#include "GradWinApplication.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("gradwin"));
  return gradwin::runGradWin(QApplication::arguments().mid(1));
}
