/*
 * Settles which totals a binomial fit uses, hands them to the model and stores a copy as a
 * variable of the diagram. A choice already held by the diagram's request is tried first, a
 * project variable before a constant; the dialog is opened only when neither is usable. Its answer
 * goes through the same checks, so the loop ends with accepted totals or with a cancel. Variables
 * are accepted only if they give a value for every case.
 */
#include "plots/xy/components/BinomialTotals.h"

#include <algorithm>

#include "graph/document/Diagram.h"
#include "graph/services/ShellServices.h"
#include "models/dialogs/BinomialTotalDlg.h"
#include "models/glm/GlmOrGamModel.h"
#include "plots/PlotDialogs.h"
#include "plots/xy/components/VariableCopy.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/FormatText.h"
#include "project/variables/VarFloat.h"

namespace graph::plots {

namespace {

// The number returned is the one AddFloatVariable gives, and SetupBinomialTotals passes it on to
// its caller.
int StoreTotals(CDiagram& diagram, const std::vector<float>& totals, const std::string& name) {
  grapher::CVarFloat variable(name, 0);
  variable.SetValues(totals);
  return diagram.AddFloatVariable(variable, name);
}

// The chosen variable's values of the cases; none when it lacks some.
std::optional<std::vector<float>> VariableTotals(grapher::ProjectDoc& project, const PlotRequest& request,
                                                 const grapher::CAvailability& included, int itemKind, std::size_t n) {
  std::vector<std::uint8_t> mask;
  // The kind decides where the item mask comes from: a data set's samples if it names one,
  // otherwise the index variable imported with the variable.
  const int set = DataSetOfSource(request.binomialTotalKind);
  if (set >= 0) {
    mask = project.GetDataSampleMask(set);
  } else if (auto imported = ImportedItemMask(project, request.binomialTotalVariable)) {
    mask = std::move(*imported);
  } else {
    return std::nullopt;
  }
  const auto* variable = dynamic_cast<const grapher::Variable<float>*>(project.FindVariable(request.binomialTotalVariable));
  // A mask with fewer marked items than there are cases cannot cover them: with 20 cases and 18
  // marked items the variable is refused before any filtering.
  if (!variable || static_cast<std::size_t>(std::count(mask.begin(), mask.end(), 1)) < n) return std::nullopt;
  std::vector<float> totals;
  grapher::CAvailability both;
  // Keeps the values of items that are both cases of the model and covered by the mask. Having
  // enough items is not sufficient, as they may be other items, hence the second count.
  if (!included.FilterValues(variable->Values(), grapher::CAvailability(itemKind, mask), totals, both) ||
      totals.size() < n)
    return std::nullopt;
  return totals;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ImportedItemMask(grapher::ProjectDoc& project, int variable) {
  const grapher::CVarCollection& imported = project.GetImportedCollection();
  const grapher::InteractionList& pairs = project.GetImportedPairs();
  // The first pair with this id decides, and later ones are not looked at.
  for (int k = 0; k < pairs.GetCount(); ++k) {
    const auto& [id, index] = pairs.GetAt(k);
    if (id != variable) continue;
    std::vector<int> numbers;
    if (imported.GetVariableType(index) != grapher::VarBase::kIndex || !imported.GetIndexValues(index, numbers))
      return std::nullopt;
    // Sized by the largest item number: the numbers 2 and 5 give the mask 0, 1, 0, 0, 1. An empty
    // index gives an empty mask, which differs from none.
    std::vector<std::uint8_t> mask(numbers.empty() ? 0 : static_cast<std::size_t>(*std::max_element(numbers.begin(), numbers.end())), 0);
    for (int number : numbers)
      if (number >= 1) mask[static_cast<std::size_t>(number - 1)] = 1;
    return mask;
  }
  return std::nullopt;
}

std::optional<int> SetupBinomialTotals(const PlotHost& host, CModel& model, CDiagram& diagram,
                                       grapher::ProjectDoc& project, const grapher::CAvailability& included,
                                       int itemKind, const char* cancelMessage) {
  auto* binomial = dynamic_cast<models::CGlmOrGamModel*>(&model);
  const std::vector<float>*first = nullptr, *second = nullptr, *response = nullptr;
  // The second predictor may be missing; only the first one and the response are required.
  if (!binomial || binomial->CommonOptions().family != kFamilyBinomial || !model.GetFitData(first, second, response) ||
      !first || !response)
    return -1;
  const std::size_t n = first->size();
  const int mode = binomial->CommonOptions().binomialTotalMode;
  if (mode == kBinarize) {
    binomial->SetFixedBinomialTotal(1);
    return StoreTotals(diagram, std::vector<float>(n, 1.0f), "Constant Total: 1");
  }
  if (mode != kMaximumTotal && mode != kAskForTotal) return -1;

  // A reference, so a variable chosen in the dialog is remembered in the diagram's request.
  PlotRequest& request = diagram.Request();
  const float ymax = response->empty() ? 0 : *std::max_element(response->begin(), response->end());
  float c = request.constantBinomialTotal;
  // With responses 0, 3 and 7 and no constant in the request, c becomes 7 and is accepted below
  // without a dialog. A positive constant of 5 is left as it is, fails against 7 and leads to the
  // dialog.
  if (mode == kMaximumTotal && c <= 0) c = ymax;
  bool variableChosen = request.binomialTotalVariable != -1;
  for (;;) {
    if (variableChosen) {
      if (auto totals = VariableTotals(project, request, included, itemKind, n)) {
        // Brings the list to exactly one total per case.
        totals->resize(n);
        binomial->SetBinomialTotals(*totals);
        return StoreTotals(diagram, *totals, project.FindVariable(request.binomialTotalVariable)->GetName());
      }
      // An unusable variable is not tried again; the constant gets its turn, then the dialog.
      variableChosen = false;
    }
    // No response may exceed its total. If all responses are zero, ymax is 0 and c must still be
    // positive.
    if (c > 0 && c >= ymax) {
      binomial->SetFixedBinomialTotal(c);
      return StoreTotals(diagram, std::vector<float>(n, c), grapher::Format("Constant Total %f", static_cast<double>(c)));
    }
    // The dialog offers the variables that have a value for each case, by 0-based item.
    std::vector<int> cases;
    included.GetIndices(cases, false);
    models::BinomialTotalDlg dialog(project, project, ymax, cases, itemKind);
    PlotDialogs* dialogs = host.Dialogs();
    if (dialogs && !dialogs->ChooseBinomialTotal(dialog)) {
      host.ShowMessage(cancelMessage);
      return std::nullopt;
    }
    bool isConstant = true;
    int variable = -1, kind = 0;
    dialog.GetSelection(isConstant, c, variable, kind);
    // Without a dialog nothing better than the largest response can come.
    if (!dialogs && !(c > 0 && c >= ymax)) return std::nullopt;
    if (!isConstant) {
      request.binomialTotalVariable = variable;
      // Stored along with the variable, because VariableTotals needs the kind to find the matching
      // mask.
      request.binomialTotalKind = kind;
      variableChosen = true;
    }
  }
}

}  // namespace graph::plots
