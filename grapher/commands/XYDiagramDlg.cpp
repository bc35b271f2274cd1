/*
 * Turns choices in three trees into a plot request for an XY or XYZ diagram. Build makes a tree
 * from data files, results and imported variables; choosing X rebuilds the other two for its item
 * kind, and Reselect looks for their earlier choices again by datum. Carets and the Y selection
 * are pointers into the trees, so they hold only until the next Build of that tree. ApplyRules
 * keeps labelling, model and supplement consistent with the attribute and has to run after the
 * form changes them. Accept first decodes the choices through Decode and only then fills the
 * request.
 */
#include "commands/XYDiagramDlg.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "graph/plotbase/PlotRequest.h"
#include "project/document/ProjectDoc.h"

namespace grapher {

namespace {

constexpr int kNoAttribute = -1, kConstant = -2, kOrder = -3;
constexpr const char* kDataRoot = "Data Files";
constexpr const char* kResultsRoot = "Analysis Results";
constexpr const char* kImportedRoot = "Imported data";
// Decode recognizes an item by its parent's text, comparing it with this one and the texts of the
// group tables, so no two groups may have the same text.
constexpr const char* kStatisticsGroup = "Sample Stats";

// Data-file groups: the project's data collection and the data-source code.
struct XYDataGroup {
  const char* text;
  int collection;
  int source;
};
constexpr XYDataGroup kXYDataGroups[] = {{"Species data", 0, 1},
                                         {"Environmental data", 2, 2},
                                         {"Covariable data", 4, 3},
                                         {"Passive variables data", 3, 4}};

// Result groups: the item kind, the solution sections listed, and the section whose variables
// bring "Constant" and "Order" (-1: always).
struct XYResultGroup {
  const char* text;
  int kind;
  std::vector<int> sections;
  int constantSection;
};
const XYResultGroup kXYResultGroups[] = {
    {"Sample scores", 1, {1, 24, 25, 13, 21, 5, 30, 31, 3, 27}, -1},
    {"Species scores", 0, {0, 22, 23, 4, 28, 29, 2, 26, 8, 32, 33, 16, 34, 35}, -1},
    {"Env. variables scores", 2, {6, 7, 9, 10, 11, 12}, SolInfo::kBipE},
    {"Pas. variables scores", 3, {14, 15, 17, 18, 19, 20}, SolInfo::kPassiveBipE},
};

constexpr const char* kXYImportedGroups[] = {"For species", "For samples", "For env. variables", "For suppl. variables"};

const std::pair<const char*, int> kXYStatistics[] = {
    {"N2 diversity", 0x11010000},      {"N1 richness", 0x11020000},       {"N2/N1 evenness", 0x11030000},
    {"Number of species", 0x11050000}, {"Shannon diversity", 0x11070000}, {"log(N) richness", 0x11080000},
    {"H/log(N) evenness", 0x11090000}, {"Sample variance", 0x110A0000},   {"Sample total", 0x110B0000},
};

// Prefixes of the created "Const" and "Order" variables by item kind.
constexpr const char* kKindPrefixes[] = {"Spec.", "Samp.", "EnvV.", "PasV."};

XYTreeItem Branch(const std::string& text) { return {text, 0, true, {}, nullptr}; }
XYTreeItem Leaf(const std::string& text, int datum, bool bold = false) { return {text, datum, bold, {}, nullptr}; }

// Stores the address of each item, so it has to run on a finished tree: a later push_back could
// move items and leave parent pointers dangling.
void LinkParents(std::vector<XYTreeItem>& items, const XYTreeItem* parent) {
  for (XYTreeItem& item : items) {
    item.parent = parent;
    LinkParents(item.children, &item);
  }
}

void EachDepthFirst(const std::vector<XYTreeItem>& items, const std::function<void(const XYTreeItem&)>& visit) {
  for (const XYTreeItem& item : items) {
    visit(item);
    EachDepthFirst(item.children, visit);
  }
}

// The items a remembered choice may come back to: childless roots and the variables two levels
// down, in tree order.
std::vector<const XYTreeItem*> ReselectCandidates(const std::vector<XYTreeItem>& roots) {
  std::vector<const XYTreeItem*> candidates;
  for (const XYTreeItem& root : roots) {
    // Only "No attribute used" can be a childless root, because the other roots are added with
    // children or not at all. Sample statistics lie a level deeper than the loops below reach and
    // are no candidates.
    if (root.children.empty()) candidates.push_back(&root);
    for (const XYTreeItem& group : root.children)
      for (const XYTreeItem& item : group.children)
        if (item.children.empty()) candidates.push_back(&item);
  }
  return candidates;
}

constexpr const char* kOneResponseForXYZ = "Cannot create XYZ diagram if more than\r\none Y varible is selected!";

}  // namespace

XYDiagramDlg::XYDiagramDlg(ProjectDoc& project, graph::PlotRequest& request, UserMessages& messages)
    : project_(project), request_(request), messages_(messages) {
  Build(kXTree, -1);
  Build(kYTree, -1);
  Build(kAttributeTree, -1);
  // The model starts at kNoModel, so this already turns supplement from its default 1 to 0.
  ApplyRules();
}

// Depth decides, through the parent links: a group has a parent but no grandparent and is refused,
// while a childless item below a group passes. Items that LinkParents has not yet visited look
// like roots.
bool XYDiagramDlg::IsSelectable(const XYTreeItem& item) {
  if (!item.parent) return item.datum == kNoAttribute && item.children.empty();
  return item.children.empty() && item.parent->parent;
}

void XYDiagramDlg::AddDataFiles(std::vector<XYTreeItem>& roots) const {
  XYTreeItem root = Branch(kDataRoot);
  for (const XYDataGroup& g : kXYDataGroups) {
    const CVarCollection* collection = project_.GetDataCollection(g.collection);
    if (!collection || collection->GetFloatCount() == 0) continue;
    XYTreeItem group = Branch(g.text);
    if (g.collection == 0) {
      XYTreeItem stats = Branch(kStatisticsGroup);
      for (const auto& [text, code] : kXYStatistics) stats.children.push_back(Leaf(text, code));
      const auto& groups = project_.GetSpeciesGroups();
      const int limit = project_.ChosenGroup(0);
      for (int n = 0; n < static_cast<int>(groups.size()); ++n) {
        const std::string quoted = "\"" + groups[n]->GetName() + "\"";
        // The group's index is added to the code, so the group at index 2 gets
        // kStatisticGroupCount + 2 and kStatisticGroupShare + 2.
        stats.children.push_back(Leaf("Count of group " + quoted, kStatisticGroupCount + n, n == limit));
        stats.children.push_back(Leaf("Share of group " + quoted, kStatisticGroupShare + n, n == limit));
      }
      group.children.push_back(std::move(stats));
    }
    int id = 0;
    std::string name;
    for (int n = 0; collection->GetFloatVariableAt(n, id, name); ++n) group.children.push_back(Leaf(name, id));
    root.children.push_back(std::move(group));
  }
  if (!root.children.empty()) roots.push_back(std::move(root));
}

void XYDiagramDlg::AddResults(std::vector<XYTreeItem>& roots, int kind) const {
  const SolInfo& sol = project_.GetSolInfo();
  const CVarCollection& solution = project_.GetSolution();
  XYTreeItem root = Branch(kResultsRoot);
  for (const XYResultGroup& r : kXYResultGroups) {
    if (kind != -1 && kind != r.kind) continue;
    XYTreeItem group = Branch(r.text);
    for (int section : r.sections)
      for (int id : sol.variablesPerItem[section]) group.children.push_back(Leaf(solution.GetVariableName(id), id));
    // The sample and species groups get both entries even when their sections hold no variables,
    // so they are never empty; the other two need a variable in their constantSection.
    if (r.constantSection < 0 || !sol.variablesPerItem[r.constantSection].empty()) {
      group.children.push_back(Leaf("Constant", kConstant));
      group.children.push_back(Leaf("Order", kOrder));
    }
    if (!group.children.empty()) root.children.push_back(std::move(group));
  }
  if (!root.children.empty()) roots.push_back(std::move(root));
}

void XYDiagramDlg::AddImported(std::vector<XYTreeItem>& roots, int kind) const {
  const CVarCollection& imported = project_.GetImportedCollection();
  const InteractionList& pairs = project_.GetImportedPairs();
  XYTreeItem root = Branch(kImportedRoot);
  int id = 0;
  std::string name;
  for (int n = 0; imported.GetFloatVariableAt(n, id, name); ++n) {
    bool paired = false;
    // Only a variable that comes first in an imported pair is listed; the second of the pair is
    // the index variable that ItemIndexVariable returns for it.
    for (int p = 0; p < pairs.GetCount() && !paired; ++p) paired = pairs.GetAt(p).first == id;
    if (!paired) continue;
    // Bits 16 to 23 of the id hold the item kind: 0x20005 gives 2, "For env. variables". The four
    // group texts cover kinds 0 to 3, and a higher kind ends the listing.
    const int itemKind = (id >> 16) & 0xFF;
    if (itemKind > 3) break;
    if (kind != -1 && kind != itemKind) continue;
    auto group = std::find_if(root.children.begin(), root.children.end(),
                              [&](const XYTreeItem& g) { return g.text == kXYImportedGroups[itemKind]; });
    if (group == root.children.end()) group = root.children.insert(group, Branch(kXYImportedGroups[itemKind]));
    group->children.push_back(Leaf(name, id));
  }
  if (!root.children.empty()) roots.push_back(std::move(root));
}

void XYDiagramDlg::Build(Tree tree, int kind) {
  // Data are remembered rather than pointers, since the items pointed to are about to be
  // destroyed.
  std::vector<int> remembered;
  if (tree == kYTree) {
    for (const XYTreeItem* item : ySelected_) remembered.push_back(item->datum);
  } else if (carets_[tree]) {
    remembered.push_back(carets_[tree]->datum);
  }
  carets_[tree] = nullptr;
  if (tree == kYTree) ySelected_.clear();

  std::vector<XYTreeItem> roots;
  if (tree == kAttributeTree) roots.push_back(Leaf("No attribute used", kNoAttribute, true));
  // Decode gives data-file variables and sample statistics kind 1, so they are offered only for
  // samples or for all kinds (-1).
  if (kind == -1 || kind == 1) AddDataFiles(roots);
  AddResults(roots, kind);
  AddImported(roots, kind);
  trees_[tree] = std::move(roots);
  LinkParents(trees_[tree], nullptr);
  Reselect(tree, remembered);
}

void XYDiagramDlg::Reselect(Tree tree, const std::vector<int>& data) {
  const std::vector<const XYTreeItem*> candidates = ReselectCandidates(trees_[tree]);
  std::vector<const XYTreeItem*> found;
  for (int datum : data) {
    const auto match = std::find_if(candidates.begin(), candidates.end(), [datum](const XYTreeItem* c) { return c->datum == datum; });
    // "Constant" and "Order" have the same datum in each group, so two remembered entries can
    // match one candidate, which is kept once. For the same reason a species "Order" (-3) comes
    // back as the "Order" of samples when the tree is rebuilt for kind 1.
    if (match != candidates.end() && std::find(found.begin(), found.end(), *match) == found.end()) found.push_back(*match);
    if (tree != kYTree && !found.empty()) break;
  }
  if (found.empty()) return;
  carets_[tree] = found.front();
  if (tree == kYTree) SetYSelection(found, found.front());
}

// The X tree is not rebuilt, so item stays valid, but pointers the caller holds into the Y and
// attribute trees do not.
bool XYDiagramDlg::SelectX(const XYTreeItem* item) {
  if (!item || !IsSelectable(*item)) return false;
  carets_[kXTree] = item;
  Decoded decoded;
  // With create false nothing is added to the project; only the kind is wanted. If decoding fails,
  // as for a "Constant" whose created variable does not exist, -1 makes both trees list all kinds.
  const int kind = Decode(*item, false, decoded) ? decoded.kind : -1;
  Build(kYTree, kind);
  Build(kAttributeTree, kind);
  ApplyRules();
  return true;
}

bool XYDiagramDlg::SelectAttribute(const XYTreeItem* item) {
  if (!item || !IsSelectable(*item)) return false;
  carets_[kAttributeTree] = item;
  ApplyRules();
  return true;
}

// Items are matched by address, so selected must point into the present Y tree. It must not be the
// vector from YSelection() itself, because ySelected_ is cleared before selected is read.
void XYDiagramDlg::SetYSelection(const std::vector<const XYTreeItem*>& selected, const XYTreeItem* caret) {
  ySelected_.clear();
  // Kept in the tree's depth-first order, whatever order the caller had.
  EachDepthFirst(trees_[kYTree], [&](const XYTreeItem& item) {
    if (IsSelectable(item) && std::find(selected.begin(), selected.end(), &item) != selected.end())
      ySelected_.push_back(&item);
  });
  carets_[kYTree] = caret && IsSelectable(*caret) ? caret : nullptr;
  ApplyRules();
}

bool XYDiagramDlg::HasAttribute() const {
  return carets_[kAttributeTree] && carets_[kAttributeTree]->datum != kNoAttribute;
}

void XYDiagramDlg::ApplyRules() {
  // Only the fitted models keep a supplement. Testing before the model changes is enough, since
  // kNoModel can only become kSymbolCoding here, which needs 0 as well.
  if (model == kNoModel || model == kSymbolCoding) supplement = 0;
  if (HasAttribute()) {
    if (model == kNoModel) model = kSymbolCoding;
  } else if (labelling == kValues) {
    labelling = kLabels;
  }
}

bool XYDiagramDlg::CanAccept() const {
  if (!carets_[kXTree] || ySelected_.empty()) return false;
  if (labelling < kNoLabels || labelling > kValues || model < kNoModel || model > kGam) return false;
  // ApplyRules leaves kSymbolCoding in place when the attribute is dropped, so it is refused here;
  // the fitted models need no attribute, as Accept can give them to the Y variables.
  return model != kSymbolCoding || HasAttribute();
}

int XYDiagramDlg::CreatedVariable(const std::string& name) const {
  CVarCollection* created = nullptr;
  int id = 0;
  return project_.GetCollection(6, created) && created->FindByName(name, id) ? id : 0;
}

bool XYDiagramDlg::Decode(const XYTreeItem& item, bool create, Decoded& out) {
  if (!IsSelectable(item) || !item.parent) return false;
  const std::string& group = item.parent->text;
  out = {item.datum, 1, 0, false};
  if (group == kStatisticsGroup) {
    out.source = 6;
    if (create) {
      StatisticIds made;
      if (!CreateStatisticVariables(project_, item.datum, createdStatistics_, made)) return false;
      createdStatistics_.push_back(made);
      out.id = made.statistic;
      // The new variable has an index variable of its own, which ItemIndexVariable finds in
      // createdStatistics_, so it counts as a result.
      out.result = true;
    }
    return true;
  }
  for (const XYDataGroup& g : kXYDataGroups)
    if (group == g.text) {
      out.source = g.source;
      return true;
    }
  const auto result = std::find_if(std::begin(kXYResultGroups), std::end(kXYResultGroups),
                                   [&](const XYResultGroup& r) { return group == r.text; });
  const auto imported = std::find(std::begin(kXYImportedGroups), std::end(kXYImportedGroups), group);
  if (result != std::end(kXYResultGroups)) {
    out.kind = result->kind;
  } else if (imported != std::end(kXYImportedGroups)) {
    out.kind = (item.datum >> 16) & 0xFF;
    out.source = 5;
  } else {
    return false;
  }
  out.result = true;
  if (item.datum == kConstant || item.datum == kOrder) {
    // The name joins the kind's prefix and a suffix: kOrder under "Sample scores" (kind 1) looks
    // for "Samp.Order".
    out.id = CreatedVariable(std::string(kKindPrefixes[out.kind]) + (item.datum == kConstant ? "Const" : "Order"));
    out.source = 6;
    if (out.id == 0) return false;
  }
  return true;
}

int XYDiagramDlg::ItemIndexVariable(int id) const {
  if (id >= 0x1000000 && id <= 0x100FFFF) {
    const SolInfo& sol = project_.GetSolInfo();
    for (int section = 0; section < SolInfo::kItems; ++section) {
      const std::vector<int>& ids = sol.variablesPerItem[section];
      if (std::find(ids.begin(), ids.end(), id) != ids.end()) return sol.indexVariablePerItem[section];
    }
    return 0;
  }
  if (project_.GetImportedCollection().GetVariable(id)) {
    const InteractionList& pairs = project_.GetImportedPairs();
    for (int p = 0; p < pairs.GetCount(); ++p)
      if (pairs.GetAt(p).first == id) return pairs.GetAt(p).second;
    return 0;
  }
  // What remains must be a created variable: a statistic made by this dialog, whose index is on
  // record, or else one recognized by its name.
  if (id < 0x3000000 || id > 0x3FFFFFF) return 0;
  for (const StatisticIds& s : createdStatistics_)
    if (s.statistic == id) return s.index;
  CVarCollection* created = nullptr;
  if (!project_.GetCollection(6, created)) return 0;
  const std::string name = created->GetVariableName(id);
  // "Samp.Const" gives "Samp" and so the index variable of the samples section; a name without a
  // dot is compared whole.
  const std::string prefix = name.substr(0, name.find('.'));
  const std::pair<const char*, int> kPrefixSections[] = {
      {"Samp", SolInfo::kSamp}, {"Spec", SolInfo::kSpec}, {"EnvV", SolInfo::kBipE}, {"PasV", SolInfo::kPassiveBipE}};
  for (const auto& [text, section] : kPrefixSections)
    if (prefix == text) return project_.GetSolInfo().indexVariablePerItem[section];
  return 0;
}

XYDiagramDlg::Outcome XYDiagramDlg::Accept() {
  ApplyRules();
  // Tested before CanAccept, which does not look for this combination.
  if (ySelected_.size() > 1 && HasAttribute()) {
    messages_.Show(kOneResponseForXYZ, UserMessages::Icon::Exclamation, 719);
    ySelected_.clear();
    carets_[kYTree] = nullptr;
    ApplyRules();
    return kStayOpen;
  }
  if (!CanAccept()) return kStayOpen;
  // Everything is decoded (statistics created) before the request changes, so a failure leaves
  // the request as it was.
  Decoded x, attribute;
  std::vector<Decoded> ys(ySelected_.size());
  if (!Decode(*carets_[kXTree], true, x)) return kFailed;
  for (std::size_t i = 0; i < ySelected_.size(); ++i)
    if (!Decode(*ySelected_[i], true, ys[i])) return kFailed;
  if (HasAttribute() && !Decode(*carets_[kAttributeTree], true, attribute)) return kFailed;

  graph::PlotRequest& r = request_;
  r.diagramType = 3;
  r.itemMask = 0;
  r.sourceProject = &project_;
  r.unusedInFileValue = 0;
  r.unusedInFileList.clear();
  r.labelling = labelling;
  r.isoScaling = isoScaling != 0;
  r.constantBinomialTotal = -1.0f;
  r.binomialTotalVariable = -1;
  r.binomialTotalKind = 0;
  r.supplementWithData = supplement == 1;
  r.colourCodeContents = colourCode != 0;

  r.xVariable = x.id;
  r.xItemKind = x.kind;
  r.horizontalTitle = carets_[kXTree]->text;
  // A result variable is described by its index variable with source 0, a data-file variable by
  // its source with index 0: one from "Species data" gets index 0 and source 1, while "Samp.Order"
  // gets the samples' index variable and source 0. The responses and the attribute follow the same
  // rule.
  r.xItemIndex = x.result ? ItemIndexVariable(x.id) : 0;
  r.xDataSource = x.result ? 0 : x.source;

  r.responseVariables.clear();
  r.responseItemIndices.clear();
  r.responseDataSources.clear();
  r.responseModels.clear();
  r.verticalTitles.clear();
  for (std::size_t i = 0; i < ys.size(); ++i) {
    r.responseVariables.push_back(ys[i].id);
    r.verticalTitles.push_back(ySelected_[i]->text);
    r.responseItemIndices.push_back(ys[i].result ? ItemIndexVariable(ys[i].id) : 0);
    r.responseDataSources.push_back(ys[i].result ? 0 : ys[i].source);
    r.responseModels.push_back(0);
    r.responseItemKind = ys[i].kind;
  }

  // The model goes to one place only. With an attribute, kGlm (3) gives modelType 3 and a response
  // model of 0; without one, two Y variables get responseModels {3, 3} and modelType is 0.
  if (HasAttribute()) {
    r.modelType = model;
    r.attributeVariable = attribute.id;
    r.attributeItemKind = attribute.kind;
    r.attributeName = carets_[kAttributeTree]->text;
    r.explanatoryOrItemIndex = attribute.result ? ItemIndexVariable(attribute.id) : 0;
    r.attributeDataSource = attribute.result ? 0 : attribute.source;
  } else {
    r.modelType = 0;
    r.attributeVariable = 0;
    r.attributeItemKind = -1;
    r.explanatoryOrItemIndex = 0;
    r.attributeDataSource = 0;
    std::fill(r.responseModels.begin(), r.responseModels.end(), model);
  }
  r.fixedAxesRange = false;
  filled_ = true;
  return kFilled;
}

}  // namespace grapher
