// gradplot: the graphing program.
#include <QApplication>

#include "GradPlotApplication.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("gradplot"));
  QApplication::setApplicationDisplayName(QStringLiteral("GradPlot"));
  return gradplot::runGradPlot(QApplication::arguments().mid(1));
}
