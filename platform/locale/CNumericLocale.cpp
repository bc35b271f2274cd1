#include "locale/CNumericLocale.h"

#include <QLocale>
#include <clocale>

namespace platform {

void useCNumericLocale() {
  std::setlocale(LC_NUMERIC, "C");
  // Qt's number widgets show and read the same form as the C library.
  QLocale::setDefault(QLocale::c());
}

}  // namespace platform
