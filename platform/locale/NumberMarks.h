#pragma once
// How the desktop writes numbers: its decimal mark and the mark that groups digits. The programs
// read and write numbers in the C form whatever the desktop's locale, but a number typed or
// pasted from a spreadsheet is written the desktop's way, and a reader that knows the marks can
// tell when a text may mean two numbers ("1.234" where a point groups digits).
#include <string>

namespace platform {

struct NumberMarks {
  std::string decimal = ".";
  std::string group;  // empty when the locale groups no digits

  // The point groups digits ("1.234" is 1234), as in German or Turkish.
  bool groupsWithPoint() const { return group == "."; }
  // The comma is the decimal mark ("1,5" is 1.5).
  bool decimalComma() const { return decimal == ","; }
  bool operator==(const NumberMarks&) const = default;
};

// The marks of the C library's numeric locale as it stands now.
NumberMarks currentNumberMarks();

// The desktop's marks, as useCNumericLocale found them before it set the C form; the C form's
// marks in a program that never called it (the console engine, a test).
const NumberMarks& desktopNumberMarks();
void setDesktopNumberMarks(const NumberMarks& marks);

}  // namespace platform
