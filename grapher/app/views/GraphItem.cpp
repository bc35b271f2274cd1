/*
 * Resolves a graph object to a project item and words that item for display. FindGraphItem takes
 * the object's id to an item code, tries the code as a sample and, failing that, as a variable.
 * The text functions switch on the resulting kind and read the fields that go with it.
 */
#include "app/views/GraphItem.h"

#include <algorithm>

#include "graph/document/GraphDoc.h"
#include "graph/parts/GrObject.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/FormatText.h"

namespace gradplot {

GraphItem FindGraphItem(graph::GraphDoc& doc, const graph::CGrObject* object) {
  GraphItem item;
  const grapher::ProjectDoc* project = doc.GetProjectDoc();
  int code = 0;
  if (!object || !project || !doc.IdsMap().FindItemCode(object->GetId(), code)) return item;
  int sample = 0;
  if (grapher::CIdsMap::DecodeSample(code, sample)) {
    std::vector<int> numbers;
    std::vector<grapher::TaggedLabel> labels;
    project->GetSolutionSamples(numbers, labels);
    // A number that is not found gives the position numbers.size(). The test against labels.size()
    // below then leaves the label empty instead of reading past the end.
    const auto position = std::find(numbers.begin(), numbers.end(), sample) - numbers.begin();
    item.kind = GraphItem::Kind::kSample;
    item.sampleNumber = sample;
    if (position < static_cast<long>(labels.size())) item.sampleLabel = labels[static_cast<std::size_t>(position)].GetText();
  } else if (grapher::CIdsMap::ResolveVariable(code, project, item.variable, item.sampleMask, item.kindName)) {
    item.kind = GraphItem::Kind::kVariable;
  } else {
    // The kind is still kNone and itemCode still -1 here, so callers must test the kind before
    // using other fields.
    return item;
  }
  item.itemCode = code;
  item.project = project;
  return item;
}

std::string ItemPaneText(const GraphItem& item) {
  switch (item.kind) {
    case GraphItem::Kind::kSample: return grapher::Format("Sample '%s' (%i)", item.sampleLabel.c_str(), item.sampleNumber);
    case GraphItem::Kind::kVariable:
      // The variable is dereferenced unchecked, so an item of this kind must carry one.
      return grapher::Format("%s '%s' (%i values)", item.kindName.c_str(), item.variable->GetName().c_str(),
                             item.variable->GetCount());
    case GraphItem::Kind::kNone: break;
  }
  return {};
}

std::string SummaryMenuText(const GraphItem& item) {
  switch (item.kind) {
    case GraphItem::Kind::kSample: return grapher::Format("Summary of sample [%i]", item.sampleNumber);
    case GraphItem::Kind::kVariable:
      return grapher::Format("Summary of %s '%s'", item.kindName.c_str(), item.variable->GetName().c_str());
    case GraphItem::Kind::kNone: break;
  }
  return {};
}

}  // namespace gradplot
