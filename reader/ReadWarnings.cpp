#include "ReadWarnings.h"

#include "ListedItems.h"

namespace datafile {

void ValuesPastSamples::note(std::size_t line, std::size_t values) {
  if (values > 0) lines_.push_back(std::to_string(values) + " on line " + std::to_string(line));
}

std::string ValuesPastSamples::warning(int valuesPerSample) const {
  if (lines_.empty()) return {};
  return "Values after the last of a sample's " + std::to_string(valuesPerSample) +
         " are not read (each sample begins on a new line): " + fmtio::listed(lines_, kListedItems, " lines");
}

}  // namespace datafile
