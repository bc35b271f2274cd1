// gradplot: the graphing program.
#include <QApplication>

#include "CNumericLocale.h"
#include "app/GradPlotApplication.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::useCNumericLocale();
  QApplication::setApplicationName(QStringLiteral("gradplot"));
  QApplication::setApplicationDisplayName(QStringLiteral("GradPlot"));
  return gradplot::runGradPlot(QApplication::arguments().mid(1));
}
