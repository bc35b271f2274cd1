#pragma once
// The items a classification of each type covers: the item numbers of the species (0), samples
// (1), environmental (2) or supplementary (3) variables' section, and their labels.
#include <string>
#include <vector>

namespace grapher {

class CVarCollection;
class SelectionProject;

bool ClassificationItems(const SelectionProject& project, int itemType, std::vector<int>& numbers,
                         std::vector<std::string>& labels);
// True when the imported collection holds a float variable imported for that item type (the
// item type is bits 16-23 of its id).
bool HasImportedVariablesOf(const CVarCollection& imported, int itemType);

}  // namespace grapher
