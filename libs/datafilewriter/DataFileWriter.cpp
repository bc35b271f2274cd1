/*
 * Lays out a table of samples by variables as data file text. The caller first has valueFieldFor
 * scan the values for one field that fits them all, then hands that field and the same table to
 * one of the writers. Each writer refuses a field too wide for even one value before it writes
 * anything; otherwise it puts out the title, the format line, a count, the samples' records, a
 * closing record numbered 0 and the labels. Values are fetched again while writing, so the table's
 * callback must give the same answers each time.
 */
#include "datafilewriter/DataFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "datafilewriter/LabelText.h"
#include "datafilewriter/Printed.h"
#include "datafilewriter/ReadBackText.h"

namespace datafile {
namespace {

using formatting::printed;

constexpr int kFullLineWidth = 74;      // values after the sample number's six columns
constexpr int kCondensedColumns = 80;  // the reader's limit for a condensed record
constexpr int kLabelsPerLine = 10;

// The cast back to float selects the single-precision text: 139.9 read as a float and printed as a
// double would show the digits of its binary expansion.
std::string valueText(double value, Precision precision, int decimals) {
  return precision == Precision::Single ? readBackText(static_cast<float>(value), decimals)
                                        : readBackText(value, decimals);
}

int decimalsOf(double value, Precision precision) {
  return precision == Precision::Single ? decimalsToReadBack(static_cast<float>(value)) : decimalsToReadBack(value);
}

// The blank is printed apart from the padding, so a field of 9 is a blank and 8 characters.
std::string fieldValue(const ValueField& field, Precision precision, double value) {
  return printed(" %*s", field.width - 1, valueText(value, precision, field.decimals).c_str());
}

std::string tooWide(const ValueField& field) {
  if (field.decimals > kUsualDecimals)
    return printed("Values of %i digits before and %i after the decimal point need a field wider than a line!",
                   field.digits, field.decimals);
  return printed("Values of %i digits before the decimal point need a field wider than a line!", field.digits);
}

// A record of values in lines of `perLine`, continuation lines starting with six blanks.
void writeRecord(platform::SafeFileWriter& out, int number, int count, int perLine, const ValueField& field,
                 Precision precision, const std::function<double(int)>& valueOf) {
  std::string line = printed("%5i ", number);
  for (int v = 0; v < count; ++v) {
    // Breaking before a value, not after one, leaves no empty line when count is a multiple of
    // perLine. The last line gets no newline here; what follows the record must supply it.
    if (v > 0 && v % perLine == 0) {
      out.write(line);
      line = "\n      ";
    }
    line += fieldValue(field, precision, valueOf(v));
  }
  out.write(line);
}

void writeLabels(platform::SafeFileWriter& out, const std::vector<std::string>& labels) {
  std::string line;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The leading newline ends whatever stands before, such as the closing record. On the first
    // pass the line written is still empty.
    if (i % kLabelsPerLine == 0) {
      out.write(line);
      line = "\n";
    }
    line += printed("%-8s", labelText(labels[i]).c_str());
  }
  out.write(line);
}

void writeAllLabels(platform::SafeFileWriter& out, const TableToWrite& table) {
  writeLabels(out, *table.variableNames);
  writeLabels(out, *table.sampleNames);
  out.write("\n");
}

}  // namespace

std::string valueFieldFor(const TableToWrite& table, ValueField& field) {
  double largest = 0;
  int decimals = kUsualDecimals;  // more when a value needs them to read back unchanged
  for (int i = 0; i < table.samples; ++i)
    for (int v = 0; v < table.variables; ++v) {
      const double value = table.value(i, v);
      if (!std::isfinite(value))
        return printed("Value of variable %i in sample %i is not a finite number!", v + 1, i + 1);
      largest = std::max(largest, std::fabs(value));
      decimals = std::max(decimals, decimalsOf(value, table.precision));
    }
  // As ln x is at least log10 x from 1 upward, the rule never gives too few digits. For 123.4, ln
  // is 4.8, cut to 4, so 5 digits and, with 5 decimals, width 13.
  int digits = 1;
  if (largest >= 1) {  // below 1 one digit stands before the point
    const auto whole = static_cast<long long>(std::log(largest));  // truncated toward zero
    digits = whole > 0 ? static_cast<int>(whole) + 1 : 1;
  }
  field = {digits, decimals, digits + 3 + decimals};
  return {};
}

std::string writeFullFormat(platform::SafeFileWriter& out, const std::string& title, const TableToWrite& table,
                            const ValueField& field) {
  const int perLine = kFullLineWidth / field.width;
  if (perLine == 0) return tooWide(field);
  const int m = table.variables;
  // Rounds up: 9 variables at 8 a line take 2 lines, so the format gets 1 continuation group.
  const int lines = (m - 1) / perLine + 1;
  out.write(title + "\n");
  if (lines > 1)
    out.write(printed("(I5,1X,%iF%i.%i,%i(/6X,(%iF%i.%i)))\n", perLine, field.width, field.decimals, lines - 1, perLine,
                      field.width, field.decimals));
  else
    out.write(printed("(I5,1X,%iF%i.%i)\n", m, field.width, field.decimals));
  out.write(printed("%i\n", m));
  for (int i = 0; i < table.samples; ++i) {
    writeRecord(out, i + 1, m, perLine, field, table.precision, [&](int v) { return table.value(i, v); });
    out.write("\n");
  }
  writeRecord(out, 0, m, perLine, field, table.precision, [](int) { return 0.0; });
  writeAllLabels(out, table);
  return {};
}

std::string writeCondensedFormat(platform::SafeFileWriter& out, const std::string& title, const TableToWrite& table,
                                 const ValueField& field) {
  constexpr int kNumberColumns = 6;
  // Five columns go to the sample number: width 9 leaves 75 / 15 = 5 couplets, width 13 leaves 75
  // / 19 = 3.
  const int perRecord = (kCondensedColumns - 5) / (kNumberColumns + field.width);
  if (perRecord == 0) return tooWide(field);
  out.write(title + "\n");
  out.write(printed("(I5,%i(I6,F%i.%i))\n", perRecord, field.width, field.decimals));
  out.write(printed("%i\n", perRecord));

  // The reader counts the variables by the highest number in a couplet and the samples by
  // their records: an empty last variable or an empty sample gets a couplet of value 0.
  bool lastVariableWritten = false;
  for (int i = 0; i < table.samples; ++i) {
    std::vector<std::pair<int, double>> couplets;
    for (int v = 0; v < table.variables; ++v)
      if (const double value = table.value(i, v); value != 0.0) couplets.emplace_back(v + 1, value);
    if (!couplets.empty() && couplets.back().first == table.variables) lastVariableWritten = true;
    // This runs before the check for an empty record, so an empty last sample gets the last
    // variable's couplet and not variable 1's as well. Appended last, the highest number keeps the
    // couplets ascending.
    if (!lastVariableWritten && (i + 1 == table.samples)) couplets.emplace_back(table.variables, 0.0);
    if (couplets.empty()) couplets.emplace_back(1, 0.0);
    std::string line;
    for (std::size_t k = 0; k < couplets.size(); ++k) {
      // A sample with more couplets than fit goes on in a further record that repeats its number.
      if (k % static_cast<std::size_t>(perRecord) == 0) {
        if (k > 0) out.write(line + "\n");
        line = printed("%5i", i + 1);
      }
      line += printed("%6i", couplets[k].first) + fieldValue(field, table.precision, couplets[k].second);
    }
    out.write(line + "\n");
  }
  out.write("    0");
  writeAllLabels(out, table);
  return {};
}

}  // namespace datafile
