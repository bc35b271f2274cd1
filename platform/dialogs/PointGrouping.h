#pragma once
// A point that may group digits. Where the desktop groups digits with a point (German, Turkish,
// Italian, ...), a spreadsheet shows 1234 as "1.234", and "12.500" may be 12.5 or 12500: the
// text alone does not say which. A reader takes such a number only when something else tells,
// and otherwise refuses it naming both readings, never choosing one in silence.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "locale/NumberMarks.h"

namespace platform {

// Under a desktop that groups digits with a point, for a number whose point may group its digits
// (one to three digits, the first not 0, then a point and exactly three digits: "1.234",
// "-12.500"): both readings and what to write, to follow the quoted text: "could be 12.5 (a
// decimal point) or 12500 (a point grouping digits, as this desktop writes numbers): write 12.5
// or 12500". Nothing for any other text, and under any other desktop.
std::optional<std::string> pointGroupingDoubt(const std::string& text,
                                              const NumberMarks& desktop = desktopNumberMarks());

// The message of a field that holds such a number, quoting it: "\"12.500\" could be 12.5 (a
// decimal point) or ...: write 12.5 or 12500."; nothing otherwise.
std::optional<std::string> pointGroupingAdvice(const std::string& text,
                                               const NumberMarks& desktop = desktopNumberMarks());

// Whether the text is a number that tells that its column's points are decimal points: one with
// a point that groups no digits ("0.5", "12.25", "1234.5", "1.5e3"), or a whole number of four
// digits or more, which a column of grouped numbers would have written grouped ("1234").
bool tellsDecimalPoint(const std::string& text);

// The columns of a table, judged cell by cell as a reader meets them: a column whose numbers with
// a point could each group digits (pointGroupingDoubt), and none of which tells otherwise, is
// refused at its first such cell.
class PointGroupingColumns {
 public:
  explicit PointGroupingColumns(const NumberMarks& desktop = desktopNumberMarks()) : desktop_(desktop) {}

  void note(std::size_t column, std::size_t row, const std::string& text);

  struct Doubt {
    std::size_t row = 0;
    std::size_t column = 0;
    std::string text;
    std::string readings;  // pointGroupingDoubt's words
  };
  // The doubtful cell first by row, then by column; nothing when every column reads one way.
  std::optional<Doubt> doubt() const;

 private:
  struct Column {
    bool told = false;
    std::optional<Doubt> first;
  };
  NumberMarks desktop_;
  std::map<std::size_t, Column> columns_;
};

}  // namespace platform
