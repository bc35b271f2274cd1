/*
 * Lets the user give the total of a binomial response as a constant or as a variable. The
 * constructor gathers the variables on offer into categories, taking only sources that have a
 * value for every case of the model. SelectVariable and SetConstantText then record the choice,
 * and GetSelection reports the one in force. Cases are zero-based throughout, while the index
 * values of imported variables count from one.
 */
#include "models/dialogs/BinomialTotalDlg.h"

#include <algorithm>
#include <set>

#include "dialogs/FieldValidation.h"
#include "project/imports/DataFile.h"
#include "project/imports/DataTable.h"
#include "project/lists/InteractionList.h"
#include "project/numeric/FormatText.h"
#include "project/variables/VarBase.h"
#include "project/variables/VarCollection.h"

namespace models {

namespace {

// The item kind of an imported variable is kept in its id, below the collection type.
int ImportedItemKind(int id) { return (id >> 16) & 0xF; }

}  // namespace

BinomialTotalDlg::BinomialTotalDlg(const grapher::DataTableProject& data, grapher::ImportTarget& imports,
                                     float minimum, const std::vector<int>& cases, int itemKind)
    : minimum_(minimum), constant_(minimum) {
  // The project's data tables are looked at only for sample items; imported variables are offered
  // for whichever item kind is asked for.
  if (itemKind == kSampleItems) OfferDataCollections(data, cases);
  OfferImported(imports, cases, itemKind);
}

void BinomialTotalDlg::OfferDataCollections(const grapher::DataTableProject& project, const std::vector<int>& cases) {
  // Data kinds of the project (species, environmental, supplementary, covariable), in the
  // order offered, with the category's name and kind code.
  const struct {
    int dataKind;
    const char* name;
    int kind;
  } kCollections[] = {
      {0, "Species", 1}, {2, "Environmental variables", 2}, {3, "Supplementary variables", 4}, {4, "Covariables", 3}};
  for (const auto& c : kCollections) {
    const grapher::CVarCollection* collection = project.GetDataCollection(c.dataKind);
    if (!collection || collection->GetVariableCount() == 0) continue;
    const std::vector<std::uint8_t> mask = project.GetDataSampleMask(c.dataKind);
    // One case outside the mask or masked out rules out the whole collection, since its total
    // would be missing.
    const bool covers = std::all_of(cases.begin(), cases.end(), [&](int i) {
      return i >= 0 && static_cast<std::size_t>(i) < mask.size() && mask[static_cast<std::size_t>(i)] != 0;
    });
    if (!covers) continue;
    Category category{c.name, c.kind, {}};
    int id = 0;
    std::string name;
    // GetVariableAt fills id and name and ends the loop by returning false after the last
    // variable.
    for (int n = 0; collection->GetVariableAt(n, id, name); ++n)
      if (collection->GetVariableType(id) == grapher::VarBase::kFloat) category.variables.push_back({id, name});
    categories_.push_back(std::move(category));
  }
}

void BinomialTotalDlg::OfferImported(grapher::ImportTarget& project, const std::vector<int>& cases, int itemKind) {
  const grapher::CVarCollection& imported = project.GetImportedCollection();
  const grapher::InteractionList& links = project.GetImportedPairs();
  Category category{"Imported variables", 5, {}};
  int id = 0;
  std::string name;
  for (int n = 0; imported.GetVariableAt(n, id, name); ++n) {
    // The kind sits in bits 16 to 19 of the id: 0x00020005 gives 2.
    if (imported.GetVariableType(id) != grapher::VarBase::kFloat || ImportedItemKind(id) != itemKind) continue;
    // An imported variable is linked to an index variable that lists the items it has values for.
    // The first such link decides, and the break leaves later ones unread.
    for (int k = 0; k < links.GetCount(); ++k) {
      const auto& [variable, index] = links.GetAt(k);
      if (variable != id || imported.GetVariableType(index) != grapher::VarBase::kIndex) continue;
      std::vector<int> numbers;
      imported.GetIndexValues(index, numbers);
      const std::set<int> present(numbers.begin(), numbers.end());
      // Case 0 is item 1 in the index, hence i + 1; a single absent case keeps the variable off
      // the list.
      if (std::all_of(cases.begin(), cases.end(), [&](int i) { return present.count(i + 1) > 0; }))
        category.variables.push_back({id, name});
      break;
    }
  }
  if (!category.variables.empty()) categories_.push_back(std::move(category));
}

void BinomialTotalDlg::SelectVariable(int category, int index) {
  // An index out of range leaves the earlier choice as it was.
  if (category < 0 || category >= static_cast<int>(categories_.size())) return;
  const Category& c = categories_[static_cast<std::size_t>(category)];
  if (index < 0 || index >= static_cast<int>(c.variables.size())) return;
  chosenId_ = c.variables[static_cast<std::size_t>(index)].id;
  chosenKind_ = c.kind;
}

std::string BinomialTotalDlg::ConstantText() const { return grapher::Format("%g", constant_); }

std::optional<std::string> BinomialTotalDlg::SetConstantText(const std::string& text) {
  double value = 0;
  // The number is read into a local, so a refused text leaves the previous constant in place.
  if (auto message = platform::numberField({"Constant total", minimum_, kMaxTotal}, text, value)) return message;
  constant_ = static_cast<float>(value);
  return std::nullopt;
}

bool BinomialTotalDlg::GetSelection(bool& isConstant, float& constant, int& variableId, int& kind) const {
  isConstant = constantChosen_;
  if (constantChosen_) {
    constant = constant_;
    return true;
  }
  // A negative id means that no variable has been chosen; then only isConstant has been written,
  // and the caller must not use the other outputs.
  if (chosenId_ < 0) return false;
  variableId = chosenId_;
  kind = chosenKind_;
  return true;
}

}  // namespace models
