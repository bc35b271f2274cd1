/*
 * Makes labels from names and records those cut but not numbered.
 */
#include "datafilewriter/LabelsKeptApart.h"

#include "datafilewriter/LabelText.h"

namespace datafile {

std::string LabelsKeptApart::give(std::string_view name) {
  return give(name.substr(0, name.find_last_not_of(' ') + 1), labelText(name));
}

std::string LabelsKeptApart::give(std::string_view name, const std::string& made) {
  std::string given = labels_.give(made, kLabelBytes, name.empty() ? made : std::string(name));
  // A label that came back changed was numbered and is left to numbered(), so no name is reported
  // twice.
  if (given == made && !name.empty() && name != made) cut_.emplace_back(name, made);
  return given;
}

}  // namespace datafile
