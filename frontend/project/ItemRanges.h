#pragma once
// Item numbers of the record that lie outside the data files now loaded: a CON file, edited
// by hand or written for other data files, may name sample 99999 or variable 500, which the
// engine refuses after it has started.
#include <optional>
#include <string>

#include "project/GradwinProjectSettings.h"

namespace gradwin {

struct ItemRangeError {
  std::string text;  // names every such number of the first kind of item that has one
  int number;        // the message number of that kind
};

// Samples (deleted, supplementary, weighted), species (the same), then the environmental
// variables, covariables (blocks included) and supplementary variables with their products.
std::optional<ItemRangeError> firstItemsOutsideTheirFiles(const ProjectSettings& s);

// Drops the second and later copies of a number from each deletion and supplementary list,
// as the engine counts them.
void dropRepeatedItems(ProjectSettings& s);

}  // namespace gradwin
