// gradwin: the analysis front-end.
#include <QApplication>

#include "CNumericLocale.h"
#include "GradWinApplication.h"
#include "OversizedWrites.h"

int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  QApplication app(argc, argv);
  platform::useCNumericLocale();
  QApplication::setApplicationName(QStringLiteral("gradwin"));
  return gradwin::runGradWin(QApplication::arguments().mid(1));
}
