/*
 * Brings a project variable into a diagram together with the numbers of the items its values
 * belong to. CopyPlottedVariable asks ItemNumbers for the numbering and VariableAvailability for
 * the item set. Both prefer the item-index variable and fall back to the sample mask of a data
 * file, so the two results describe the same items. Without either source the copy fails.
 */
#include "plots/xy/components/VariableCopy.h"

#include "graph/document/Diagram.h"
#include "project/document/ProjectDoc.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"

namespace graph::plots {

namespace {

const grapher::CVarIndex* ItemIndexOf(const grapher::ProjectDoc& project, int id) {
  // Null also when the id names a variable of another type, so the callers then fall back to the
  // data file.
  return id == 0 || id == -1 ? nullptr : dynamic_cast<const grapher::CVarIndex*>(project.FindVariable(id));
}

// The item numbers of a variable: its index variable, or the 1-based positions of the samples
// its data file holds.
std::optional<grapher::CVarIndex> ItemNumbers(const grapher::ProjectDoc& project, const VariableSource& source) {
  if (const grapher::CVarIndex* index = ItemIndexOf(project, source.itemIndex)) return *index;
  const int set = DataSetOfSource(source.dataSource);
  if (set < 0) return std::nullopt;
  const std::vector<std::uint8_t> mask = project.GetDataSampleMask(set);
  std::vector<int> numbers;
  // Numbers are positions plus one: a mask of 1, 0, 1 gives 1 and 3.
  for (std::size_t i = 0; i < mask.size(); ++i)
    if (mask[i]) numbers.push_back(static_cast<int>(i) + 1);
  grapher::CVarIndex temporary("Temporary.Index", 0);
  temporary.SetValues(numbers);
  return temporary;
}

}  // namespace

int DataSetOfSource(int dataSource) {
  switch (dataSource) {
    case 1: return 0;
    case 2: return 2;
    case 3: return 4;
    case 4: return 3;
    default: return -1;
  }
}

std::optional<grapher::CAvailability> VariableAvailability(const grapher::ProjectDoc& project, int kind,
                                                           const VariableSource& source) {
  if (const grapher::CVarIndex* index = ItemIndexOf(project, source.itemIndex))
    return grapher::CAvailability(kind, *index);
  const int set = DataSetOfSource(source.dataSource);
  if (set < 0) return std::nullopt;
  return grapher::CAvailability(kind, project.GetDataSampleMask(set));
}

int CopyPlottedVariable(CDiagram& diagram, const grapher::ProjectDoc& project, int kind, const VariableSource& source,
                        const std::string& name, grapher::CAvailability& items, bool padToItems) {
  const auto* values = dynamic_cast<const grapher::Variable<float>*>(project.FindVariable(source.variable));
  const std::optional<grapher::CVarIndex> numbers = ItemNumbers(project, source);
  const std::optional<grapher::CAvailability> available = VariableAvailability(project, kind, source);
  // The lookups are all checked before items is written, so a failure leaves the caller's list as
  // it was.
  if (!values || !numbers || !available) return -1;
  items = *available;
  grapher::CVarFloat copy(name, 0);
  copy.SetValues(values->Values());
  // The resize comes before the copy is added, so that its value count matches the item numbers
  // passed with it.
  if (padToItems) copy.SetSize(static_cast<int>(numbers->Values().size()));
  return diagram.AddFloatVariable(copy, name, &*numbers);
}

}  // namespace graph::plots
