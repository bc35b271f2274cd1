#pragma once
// A project variable plotted in an XY diagram: which items have its values and its copy in the
// diagram's own variables, ordered by item, so that a stored graph keeps its data.

#include <optional>
#include <string>

#include "project/lists/Availability.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph {
class CDiagram;
}  // namespace graph

namespace graph::plots {

// Where a plotted variable comes from: its item-index variable (0 or -1 for none) and its
// data-source code (1 species, 2 environmental, 3 covariable, 4 supplementary data).
struct VariableSource {
  int variable = -1;
  int itemIndex = 0;
  int dataSource = 0;
};

// The data set of the project's data files (0 species, 2 environmental, 3 supplementary,
// 4 covariable data) that a data-source code names; -1 for none.
int DataSetOfSource(int dataSource);

// The items listed by the item-index variable, else the samples of the data file; none when the
// variable has neither.
std::optional<grapher::CAvailability> VariableAvailability(const grapher::ProjectDoc& project, int kind,
                                                           const VariableSource& source);

// Copies the variable into the diagram under name, in item order; padToItems first sizes it to
// the item count (missing values 0). -1 when the variable or its items cannot be found.
int CopyPlottedVariable(CDiagram& diagram, const grapher::ProjectDoc& project, int kind, const VariableSource& source,
                        const std::string& name, grapher::CAvailability& items, bool padToItems = false);

}  // namespace graph::plots
