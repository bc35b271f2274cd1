#pragma once
// The per-item criteria of the group rules, aligned with the items of a type (the numbers of its
// item-index variable). Each returns false when the values cannot be found for every item.
#include <cstdint>
#include <vector>

namespace grapher {

class SelectionProject;

// 1-based positions of the bytes equal to 1, ascending.
std::vector<int> MaskToItems(const std::vector<std::uint8_t>& mask);
// out[i] = the value at the position of toItems[i] in fromItems; false at the first number that
// fromItems lacks (out then holds what was found so far).
bool AlignValuesToItems(const std::vector<float>& values, const std::vector<int>& fromItems, std::vector<float>& out,
                        const std::vector<int>& toItems);

namespace rules {

// The item numbers of an item type (0 species, 1 samples): the index variable of the SOL file's
// species-score ("Spec") or sample-score ("Samp") section.
std::vector<int> ItemsOfType(const SelectionProject& project, int itemType);
// An axis (0-based) of a solution section, or the one variable of an extra-column item.
bool SolutionValues(const SelectionProject& project, int item, int axis, const std::vector<int>& items,
                    std::vector<float>& out);
// Rules 5-11 over the fits of species (itemKind 1) or samples (0).
bool FitValues(const SelectionProject& project, int itemKind, int rule, const std::vector<int>& items,
               std::vector<float>& out);
// The float variable of the species data that belongs to a species number, over the samples.
bool SpeciesColumn(const SelectionProject& project, int speciesNumber, const std::vector<int>& samples,
                   std::vector<float>& out);
// A data variable aligned from the samples its file holds (data kind 0, 2 or 3) to the samples.
bool DataVariableValues(const SelectionProject& project, int kind, int variableId, const std::vector<int>& samples,
                        std::vector<float>& out);

}  // namespace rules
}  // namespace grapher
