#pragma once
// The totals of a binomial GLM or GAM fit: a total of 1 per case, a constant at least as large
// as the largest response, or a project variable with a value for every case, chosen in the
// binomial-total dialog when the request holds no usable choice.

#include <optional>
#include <vector>

#include "plots/PlotHost.h"
#include "project/lists/Availability.h"

namespace grapher {
class ProjectDoc;
}  // namespace grapher

namespace graph {
class CDiagram;
class CModel;
}  // namespace graph

namespace graph::plots {

// The items (1-based numbers) an imported variable has values for, by its item-index pair;
// none when it is not imported with an index variable.
std::optional<std::vector<std::uint8_t>> ImportedItemMask(grapher::ProjectDoc& project, int variable);

// What the user is told on cancelling the totals of an XY diagram's or an attribute plot's model.
inline constexpr const char* kXYTotalsCancelled = "Creation of an attribute plot component was cancelled!";
inline constexpr const char* kAttributePlotTotalsCancelled = "Creation of attribute plot was cancelled!";

// Gives a binomial model its totals and returns the diagram variable holding them (-1 for a
// model of another family); none when the user cancels the dialog (after the cancel message).
// included: the model's cases; itemKind: theirs.
std::optional<int> SetupBinomialTotals(const PlotHost& host, CModel& model, CDiagram& diagram,
                                       grapher::ProjectDoc& project, const grapher::CAvailability& included,
                                       int itemKind, const char* cancelMessage);

}  // namespace graph::plots
