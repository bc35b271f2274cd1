#include "locale/CNumericLocale.h"

#include "locale/NumberMarks.h"

#include <QLocale>
#include <clocale>

namespace platform {

void useCNumericLocale() {
  // The desktop's marks, while the application's locale still holds them: a typed or pasted
  // number is written the desktop's way.
  setDesktopNumberMarks(currentNumberMarks());
  std::setlocale(LC_NUMERIC, "C");
  // Qt's number widgets show and read the same form as the C library.
  QLocale::setDefault(QLocale::c());
}

}  // namespace platform
