/*
 * Reads a record through an input list that points straight into the sample number and the two
 * arrays, then finds where its couplets end. With past given, what stands after that end is noted
 * line by line, and warning() joins the notes of all records read so far.
 */
#include "CoupletRecord.h"

#include <algorithm>

#include "format/FormatReader.h"
#include "format/ListedItems.h"
#include "ReaderMessages.h"

namespace datafile {

CoupletRecord::CoupletRecord(int couplets) : numbers(static_cast<std::size_t>(couplets)), values(numbers.size()) {
  // The list holds addresses in the order of the record: sample, numbers[0], values[0], numbers[1]
  // and so on. The vectors must therefore keep their size from here on.
  items_.integers(&sample);
  for (std::size_t k = 0; k < numbers.size(); ++k) items_.integers(&numbers[k]).doubles(&values[k]);
}

fmtio::ReadStatus CoupletRecord::read(const fmtio::Format& format, fmtio::FileLineSource& source,
                                      TextPastFormat* past) {
  // Cleared so that nothing of the previous record can pass for a couplet of this one.
  std::fill(numbers.begin(), numbers.end(), 0);
  std::fill(values.begin(), values.end(), 0.0);
  const std::size_t firstLine = source.lineNumber() + 1;
  const fmtio::ReadStatus status = past ? past->read(format, source, items_) : fmtio::readFormatted(format, source, items_);
  // Numbers 3, 5, 0, 7 give 2 couplets, and 7 is noted below as unread; without a 0 all count.
  couplets_ = static_cast<std::size_t>(std::find(numbers.begin(), numbers.end(), 0) - numbers.begin());
  if (!past || status != fmtio::ReadStatus::Ok || sample == 0) return status;
  std::vector<std::string> unread;
  for (std::size_t k = couplets_; k < numbers.size(); ++k)
    if (numbers[k] != 0) unread.push_back(std::to_string(numbers[k]));
  if (!unread.empty())
    unread_.push_back((unread.size() == 1 ? "variable " : "variables ") + fmtio::listed(unread, unread.size()) +
                      " on line " + std::to_string(firstLine));
  // A value written without its variable number: the number forgotten, the value kept.
  std::vector<std::string> carried;
  // Starts at the ending couplet itself, whose value is lost too. A value of 0 looks the same as a
  // blank and goes unnoted.
  for (std::size_t k = couplets_; k < numbers.size(); ++k)
    if (numbers[k] == 0 && values[k] != 0.0) carried.push_back(messages::written(values[k]));
  if (!carried.empty()) carried_.push_back(fmtio::listed(carried, carried.size()) + " on line " + std::to_string(firstLine));
  return status;
}

int CoupletRecord::largestVariable() const {
  const auto end = numbers.begin() + static_cast<std::ptrdiff_t>(couplets_);
  // The empty case comes first because max_element would return end, which must not be
  // dereferenced; negative numbers alone give 0.
  return couplets_ == 0 ? 0 : std::max(0, *std::max_element(numbers.begin(), end));
}

std::string CoupletRecord::warning() const {
  std::string text;
  if (!carried_.empty())
    text = "A couplet with variable number 0 (or blank) ends its record, and the value it carries is not read: " +
           fmtio::listed(carried_, kListedItems, " lines");
  if (!unread_.empty())
    text += (text.empty() ? "" : "\n") +
            std::string("A couplet with variable number 0 (or blank) ends its record, and the couplets after it are "
                        "not read: ") +
            fmtio::listed(unread_, kListedItems, " lines");
  return text;
}

}  // namespace datafile
