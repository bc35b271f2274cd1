// gradwin: the analysis front-end.
#include <QApplication>

#include "locale/CNumericLocale.h"
#include "app/GradWinApplication.h"
#include "files/OversizedWrites.h"

int main(int argc, char** argv) {
  platform::reportOversizedWrites();
  QApplication app(argc, argv);
  // On Unix the QApplication constructor adopts the user's locale, so the numeric locale has to be
  // set after it.
  platform::useCNumericLocale();
  QApplication::setApplicationName(QStringLiteral("gradwin"));
  // The first argument is the program itself and is dropped.
  return gradwin::runGradWin(QApplication::arguments().mid(1));
}
