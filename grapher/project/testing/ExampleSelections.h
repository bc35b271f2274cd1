#pragma once
// What a person sets on the example project before drawing a biplot of it: the species
// classified by their imported height into four classes, a group of the samples that the first
// axis explains well, an inclusion rule on the species fits and a suppressed species.
#include <string>

namespace grapher {
class ProjectDoc;
class UserMessages;
}  // namespace grapher

// traitsFile: a tab-separated table of species numbers and heights. False, with the step that
// failed on standard error, when any step fails.
bool AddExampleSelections(grapher::ProjectDoc& project, const std::string& traitsFile, grapher::UserMessages& messages);
