#pragma once
// "Binomial Total Selection" (dialog 167): the number of trials of a binomial model's cases,
// either one constant for every case or a project variable that has a value for each of them.
// Only such variables are offered, grouped under their collections.

#include <optional>
#include <string>
#include <vector>

namespace grapher {
class DataTableProject;
class ImportTarget;
}

namespace models {

class BinomialTotalDlg {
 public:
  static constexpr int kDialogId = 167;
  static constexpr float kMaxTotal = 1e9f;
  // Item kinds of the model's cases.
  static constexpr int kSpeciesItems = 0;
  static constexpr int kSampleItems = 1;

  struct Variable {
    int id;
    std::string name;
  };
  struct Category {
    std::string name;  // "Species", "Environmental variables", ...
    int kind;          // 1 species, 2 environmental, 3 covariable, 4 supplementary data, 5 imported
    std::vector<Variable> variables;
  };

  // The project's data files and its imported variables (the project document is both);
  // minimum: the largest response, the smallest total accepted; cases: the 0-based item
  // indices of the model's cases.
  BinomialTotalDlg(const grapher::DataTableProject& data, grapher::ImportTarget& imports, float minimum,
                    const std::vector<int>& cases, int itemKind);

  const std::vector<Category>& Categories() const { return categories_; }
  bool HasVariables() const { return !categories_.empty(); }
  // The one category shown expanded, or -1.
  int ExpandedCategory() const { return categories_.size() == 1 ? 0 : -1; }

  bool ChoosesConstant() const { return constantChosen_; }
  // The radio buttons; the variable choice needs an offered variable.
  void ChooseConstant() { constantChosen_ = true; }
  void ChooseVariable() { constantChosen_ = !HasVariables(); }
  bool VariableChoiceEnabled() const { return HasVariables(); }
  bool TreeEnabled() const { return !constantChosen_; }
  bool ConstantEnabled() const { return constantChosen_; }
  bool OkEnabled() const { return constantChosen_ || chosenId_ >= 0; }

  // A variable of a category; a category itself cannot be selected (index -1 keeps the
  // previous choice).
  void SelectVariable(int category, int index);

  float Constant() const { return constant_; }
  std::string ConstantText() const;
  // OK's check of the edit: a number within the minimum and 1e9, else the message and nothing
  // taken.
  std::optional<std::string> SetConstantText(const std::string& text);

  // After OK: the constant (is-constant true, true), or the chosen variable (false; true when
  // one was chosen).
  bool GetSelection(bool& isConstant, float& constant, int& variableId, int& kind) const;

 private:
  void OfferDataCollections(const grapher::DataTableProject& project, const std::vector<int>& cases);
  void OfferImported(grapher::ImportTarget& project, const std::vector<int>& cases, int itemKind);

  std::vector<Category> categories_;
  bool constantChosen_ = true;
  float minimum_;
  float constant_;
  int chosenId_ = -1;
  int chosenKind_ = 0;
};

}  // namespace models
