/*
 * Checks which variables a dialog offers as binomial totals and how its choice between a constant
 * and a variable behaves. BinomialTotalDlgProject plays both the project and the import target, so
 * the dialog takes both from one object with fixed collections. The dialog is also given the
 * largest response, the case numbers counted from 0 and the kind of items, and Names flattens its
 * categories for comparison.
 */
#include <gtest/gtest.h>

#include "models/dialogs/BinomialTotalDlg.h"
#include "project/imports/DataFile.h"
#include "project/imports/DataTable.h"
#include "project/lists/InteractionList.h"
#include "project/variables/VarCollection.h"

namespace models {
namespace {

// Species data on samples 0..4 (sample 3 missing), environmental data on all five, imported
// sample variables indexed by sample numbers 1..5 and 1..3.
struct BinomialTotalDlgProject : grapher::DataTableProject, grapher::ImportTarget {
  BinomialTotalDlgProject() {
    species.SetType(grapher::CVarCollection::kSpeciesData);
    species.AddFloatVariable({1, 2, 3, 0, 5}, "Carex");
    environment.SetType(grapher::CVarCollection::kEnvironmentalData);
    environment.AddFloatVariable({10, 20, 30, 40, 50}, "Trials");
    environment.AddIndexVariable({1, 2, 3, 4, 5}, "Plot");  // not numeric data: not offered
    imported.SetType(grapher::CVarCollection::kImported + (1 << 16));
    const int all = imported.AddIndexVariable({1, 2, 3, 4, 5}, "An Index");
    const int some = imported.AddIndexVariable({1, 2, 3}, "An Index");
    // Each pair ties a data variable's id to the index variable that says which samples its values
    // belong to. Total covers samples 1 to 5, Partial 1 to 3; the ids tell the two index variables
    // apart although they share a name.
    pairs.Add({imported.AddFloatVariable({7, 7, 7, 7, 7}, "Total"), all});
    pairs.Add({imported.AddFloatVariable({7, 7, 7}, "Partial"), some});
  }
  const grapher::CVarCollection* GetDataCollection(int kind) const override {
    return kind == 0 ? &species : kind == 2 ? &environment : nullptr;
  }
  // Marks sample 3 as absent from the species data, so the 0 stored there is not a value.
  std::vector<std::uint8_t> GetDataSampleMask(int kind) const override {
    if (kind == 0) return {1, 1, 1, 0, 1};
    return kind == 2 ? std::vector<std::uint8_t>{1, 1, 1, 1, 1} : std::vector<std::uint8_t>{};
  }
  void GetSolutionSamples(std::vector<int>&, std::vector<grapher::TaggedLabel>&) const override {}
  grapher::CVarCollection& GetImportedCollection() override { return imported; }
  grapher::InteractionList& GetImportedPairs() override { return pairs; }

  grapher::CVarCollection species, environment, imported;
  grapher::InteractionList pairs;
};

// Category names, each followed by its variables indented by two spaces, so one list comparison
// covers content and order.
std::vector<std::string> Names(const BinomialTotalDlg& dlg) {
  std::vector<std::string> names;
  for (const auto& c : dlg.Categories()) {
    names.push_back(c.name);
    for (const auto& v : c.variables) names.push_back("  " + v.name);
  }
  return names;
}

TEST(BinomialTotalDlg, OffersOnlyVariablesWithAValueForEveryCase) {
  BinomialTotalDlgProject project;
  // Case 3 rules out Carex. Cases count from 0 and the index values from 1, so cases 3 and 4 are
  // samples 4 and 5, which Partial lacks.
  const BinomialTotalDlg allCases(project, project, 5, {0, 1, 2, 3, 4}, BinomialTotalDlg::kSampleItems);
  EXPECT_EQ(Names(allCases),
            (std::vector<std::string>{"Environmental variables", "  Trials", "Imported variables", "  Total"}));
  const BinomialTotalDlg firstThree(project, project, 5, {0, 1, 2}, BinomialTotalDlg::kSampleItems);
  EXPECT_EQ(Names(firstThree), (std::vector<std::string>{"Species", "  Carex", "Environmental variables", "  Trials",
                                                         "Imported variables", "  Total", "  Partial"}));
  // Species items: only imported variables of species items could be offered; there are none.
  const BinomialTotalDlg species(project, project, 5, {0, 1}, BinomialTotalDlg::kSpeciesItems);
  EXPECT_FALSE(species.HasVariables());
  EXPECT_FALSE(species.VariableChoiceEnabled());
}

TEST(BinomialTotalDlg, ConstantAtLeastTheLargestResponseOrAChosenVariable) {
  BinomialTotalDlgProject project;
  BinomialTotalDlg dlg(project, project, 5, {0, 1, 2, 3, 4}, BinomialTotalDlg::kSampleItems);
  EXPECT_TRUE(dlg.ChoosesConstant());
  EXPECT_FALSE(dlg.TreeEnabled());
  // The largest response is both the starting constant and its lower limit, since a binomial total
  // cannot be smaller than the count it contains.
  EXPECT_EQ(dlg.ConstantText(), "5");
  EXPECT_EQ(dlg.SetConstantText("4.5"), "Constant total: please enter a number between 5 and 1000000000.");
  EXPECT_EQ(dlg.SetConstantText("2e9"), "Constant total: please enter a number between 5 and 1000000000.");
  // An accepted text returns no message.
  EXPECT_FALSE(dlg.SetConstantText("12"));
  bool isConstant = false;
  float constant = 0;
  int id = -1, kind = 0;
  ASSERT_TRUE(dlg.GetSelection(isConstant, constant, id, kind));
  EXPECT_TRUE(isConstant);
  EXPECT_EQ(constant, 12);

  dlg.ChooseVariable();
  EXPECT_TRUE(dlg.TreeEnabled());
  EXPECT_FALSE(dlg.ConstantEnabled());
  EXPECT_FALSE(dlg.OkEnabled()) << "until a variable is chosen";
  EXPECT_FALSE(dlg.GetSelection(isConstant, constant, id, kind));
  dlg.SelectVariable(1, -1);  // the category item itself
  EXPECT_FALSE(dlg.OkEnabled());
  // Category 1 is the imported variables, because Species is not offered for these cases; entry 0
  // is Total, and kind 5 is reported for it.
  dlg.SelectVariable(1, 0);
  EXPECT_TRUE(dlg.OkEnabled());
  ASSERT_TRUE(dlg.GetSelection(isConstant, constant, id, kind));
  EXPECT_FALSE(isConstant);
  EXPECT_EQ(id, dlg.Categories()[1].variables[0].id);
  EXPECT_EQ(kind, 5);
}

}  // namespace
}  // namespace models
