/*
 * Builds a tree of labelled nodes over a private copy of the attribute table, so that edits made
 * through the leaves stay away from the caller's table until Commit. Leaves point straight into
 * working_ and curves_ and own nothing, which ties them to this object's lifetime. The constructor
 * copies the table, turns the response colours into records, then builds the tree; Commit turns
 * edited colours back before it copies the table out.
 */
#include "graph/attributes/DiagrAttributesTree.h"

#include <cstdio>

namespace graph {
namespace {

using Node = DiagrAttributesTree::Node;

std::string Numbered(const char* format, int n) {
  char text[32];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// Holds the record's address, so the record must outlive the node. Moving nodes between vectors
// does no harm, as the records themselves stay in place.
Node Leaf(std::string label, ObjectAttributes& record) { return Node{std::move(label), &record, {}}; }

template <std::size_t N>
Node NumberedGroup(std::string label, const char* format, std::array<ObjectAttributes, N>& records) {
  Node group{std::move(label), nullptr, {}};
  for (std::size_t i = 0; i < N; ++i) group.children.push_back(Leaf(Numbered(format, static_cast<int>(i) + 1), records[i]));
  return group;
}

Node PieGroup(std::string label, ObjectAttributes& pie, CDiagrAttributes::ClassList& wedges) {
  Node group = NumberedGroup(std::move(label), "Class %i", wedges);
  // This leaf goes in front of the wedges, so the wedge of class index w is child w + 1.
  group.children.insert(group.children.begin(), Leaf("Size and outline", pie));
  return group;
}

}  // namespace

DiagrAttributesTree::DiagrAttributesTree(const CDiagrAttributes& table) : working_(table) {
  for (std::size_t c = 0; c < curves_.size(); ++c) {
    // With just this bit set, the record offers only its draw colour.
    curves_[c].mask = kAttrDrawColor;
    curves_[c].drawColor.SetRGB(working_.responseColours[c]);
  }
  Build();
}

void DiagrAttributesTree::Build() {
  CDiagrAttributes& w = working_;
  roots_.push_back({"Axes", nullptr,
                    {Leaf("Frame Lines", w.frameLines), Leaf("Zero Lines", w.zeroLines),
                     Leaf("Tickmarks", w.tickMarks), Leaf("Labels", w.axisLabels)}});
  roots_.push_back(Leaf("Plot Title", w.plotTitle));
  roots_.push_back({"Legend", nullptr, {Leaf("Frame Lines", w.legendFrame), Leaf("Text", w.legendText)}});
  static const char* const kKindNames[] = {"Species", "Samples", "Environmental variables", "Passive variables",
                                           "Response"};
  for (int k = 0; k < CDiagrAttributes::kKinds; ++k) {
    Node kind{kKindNames[k], nullptr, {}};
    kind.children.push_back(Leaf("Labels", w.itemLabels[k]));
    kind.children.push_back(NumberedGroup("Symbols", "Class %i", w.symbols[k]));
    kind.children.push_back(NumberedGroup("Arrows and Lines", "Class %i", w.arrows[k]));
    kind.children.push_back(Leaf("Contour Isolines", w.contours[k]));
    kind.children.push_back(Leaf("Extrapolated contour isolines", w.extrapolatedContours[k]));
    // The series array has one kind fewer than the others; without this test the response, k = 4,
    // would index past its end.
    if (k < CDiagrAttributes::kSeriesKinds)
      kind.children.push_back(NumberedGroup("Series Collections", "Series %i", w.series[k]));
    roots_.push_back(std::move(kind));
  }
  roots_.push_back({"Pie Wedges", nullptr,
                    {PieGroup("Sample pies", w.samplePies, w.sampleWedges),
                     PieGroup("Species pies", w.speciesPies, w.speciesWedges)}});
  roots_.push_back(NumberedGroup("Color of multiple responses", "Curve %2i", curves_));
}

// Goes down one level per index. The path {3, 1, 0} leads through Species and Symbols to Class 1,
// the record working_.symbols[0][0]. An index out of range, or one below a leaf, gives null, and
// so does an empty path.
const Node* DiagrAttributesTree::At(const std::vector<int>& path) const {
  const std::vector<Node>* level = &roots_;
  const Node* node = nullptr;
  for (int i : path) {
    if (i < 0 || static_cast<std::size_t>(i) >= level->size()) return nullptr;
    node = &(*level)[static_cast<std::size_t>(i)];
    level = &node->children;
  }
  return node;
}

void DiagrAttributesTree::Commit(CDiagrAttributes& table, grapher::UserMessages& messages) {
  // A colour goes through the record as CMYK percentages; only an edited one is taken back, so
  // an untouched curve keeps its exact RGB.
  for (std::size_t c = 0; c < curves_.size(); ++c)
    if (!(curves_[c].drawColor == Color::FromRGB(working_.responseColours[c])))
      working_.responseColours[c] = curves_[c].drawColor.GetRGB();
  // The curve colours must be back in working_ before this copy. The pie check then corrects the
  // caller's table only; working_ keeps the type that was chosen.
  table = working_;
  if (!table.KeepPiesCircular())
    messages.Show("Pie symbol type must be a circle!\r\nChange of this type will be ignored!",
                  grapher::UserMessages::Icon::Information, 543);
}

}  // namespace graph
