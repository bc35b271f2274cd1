// gradplot: the graphing program.
#include <QApplication>

#include "app/GradPlotApplication.h"
#include "locale/CNumericLocale.h"
#include "files/OversizedWrites.h"

// Starts Qt first, since on Unix its constructor adopts the user's locale, then sets the C numeric
// locale and runs GradPlot with the arguments after the program name.
int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  QApplication app(argc, argv);
  platform::useCNumericLocale();
  QApplication::setApplicationName(QStringLiteral("gradplot"));
  QApplication::setApplicationDisplayName(QStringLiteral("GradPlot"));
  return gradplot::runGradPlot(QApplication::arguments().mid(1));
}
