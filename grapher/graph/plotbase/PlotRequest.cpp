/*
 * Fills, resets, edits and stores the request that a diagram is built from. One Serialize routine
 * runs both for storing and loading, so its sequence of calls is the stored layout and both
 * directions stay in step. The plot commands' choices end up partly in plain fields and partly in
 * itemMask, which SetAttributePlot builds whole and ApplyLabelSettings later changes two bits at a
 * time.
 */
#include "graph/plotbase/PlotRequest.h"

#include "graph/archive/GraphObject.h"

namespace graph {

namespace {

// Item codes of the mask and the item kind whose label setting fills each (bits 0-19).
constexpr int kItemKindOfCode[10] = {0, 1, 2, 3, 0, 2, 2, -1, 0, 3};

// The count goes before the values. On loading it is checked against the bytes left, four per
// value, before the list is resized: with 40 bytes left a count of 11 is refused, so a damaged
// count cannot ask for a huge allocation.
void IoList(Archive& ar, std::vector<std::int32_t>& list) {
  if (ar.IsStoring()) {
    ar.Write<std::int32_t>(static_cast<std::int32_t>(list.size()));
    for (std::int32_t v : list) ar.Write<std::int32_t>(v);
    return;
  }
  const std::int32_t n = ar.Read<std::int32_t>();
  if (n < 0 || static_cast<std::size_t>(n) > ar.Remaining() / 4) throw ArchiveError("list count out of range");
  list.resize(static_cast<std::size_t>(n));
  for (std::int32_t& v : list) v = ar.Read<std::int32_t>();
}

}  // namespace

void PlotRequest::Reset() {
  // Taken out first, because the assignment below overwrites all fields, sourceProject included.
  const int type = diagramType, kind = xItemKind, index = xItemIndex;
  *this = PlotRequest();
  diagramType = type;
  xItemKind = kind;
  xItemIndex = index;
}

void PlotRequest::Serialize(Archive& ar) {
  for (auto* list : {&unusedInFileList, &responseVariables, &responseItemIndices, &responseDataSources, &responseModels})
    IoList(ar, *list);
  if (ar.IsStoring()) {
    ar.Write<std::int32_t>(static_cast<std::int32_t>(verticalTitles.size()));
    for (std::string& t : verticalTitles) ar.Write<std::string>(t);
  } else {
    const std::int32_t n = ar.Read<std::int32_t>();
    // The count is held to the number of bytes left, which bounds the resize before any title is
    // read.
    if (n < 0 || static_cast<std::size_t>(n) > ar.Remaining()) throw ArchiveError("title count out of range");
    verticalTitles.resize(static_cast<std::size_t>(n));
    for (std::string& t : verticalTitles) t = ar.Read<std::string>();
    // The pointer is not in the archive, so a loaded request has no project until a caller sets
    // one.
    sourceProject = nullptr;
  }
  ar.Io(diagramType);
  ar.Io(itemMask);
  for (int* v : {&attributeVariable, &unusedInFileValue, &explanatoryOrItemIndex, &labelling, &modelType, &attributeItemKind,
                 &attributeDataSource, &binomialTotalVariable, &binomialTotalKind})
    ar.Io(*v);
  ar.Io(constantBinomialTotal);
  for (int* v : {&xVariable, &xItemKind, &xItemIndex, &xDataSource, &responseItemKind}) ar.Io(*v);
  ar.Io(isoScaling);
  ar.Io(horizontalTitle);
  ar.Io(attributeName);
  for (bool* b : {&supplementWithData, &colourCodeContents, &explanatoryAsSymbols, &fixedAxesRange}) ar.Io(*b);
  for (float* f : {&horizontalFrom, &horizontalTo, &verticalFrom, &verticalTo}) ar.Io(*f);
}

std::vector<PlotRequest::PlottedVariable> PlotRequest::PlottedVariables() const {
  std::vector<PlottedVariable> plotted{{xVariable, "horizontal axis", horizontalTitle}};
  // There may be fewer titles than response variables; the variables beyond them get an empty
  // title.
  for (std::size_t i = 0; i < responseVariables.size(); ++i)
    plotted.push_back({responseVariables[i], "vertical axis", i < verticalTitles.size() ? verticalTitles[i] : ""});
  plotted.push_back({attributeVariable, "attribute", attributeName});
  plotted.push_back({binomialTotalVariable, "binomial totals", ""});
  return plotted;
}

void PlotRequest::SetAttributePlot(int type, int variable, int labellingCode, int model, std::uint32_t contents) {
  diagramType = type;
  attributeVariable = variable;
  modelType = model;
  // Codes other than 1 become 4 unless the model is 1: code 3 with model 2 gives 4, with model 1
  // it stays 3.
  labelling = model != 1 && labellingCode != 1 ? 4 : labellingCode;
  itemMask = AttributeMask{labelling, model}.Encode() | (contents & 0xFF);
}

void PlotRequest::ApplyLabelSettings(const int settings[4]) {
  // Code 4 sits at bits 8-9 and takes settings[0]: if those bits hold 1 and the setting is 2, they
  // become 2. A field of 0 is a set not shown and stays 0, code 7 has no item kind and is skipped,
  // and bits from 20 up are left alone.
  for (int code = 0; code < 10; ++code) {
    const int kind = kItemKindOfCode[code];
    const int shift = code * 2;
    if (kind < 0 || ((itemMask >> shift) & 3) == 0) continue;
    itemMask = (itemMask & ~(3u << shift)) | (static_cast<std::uint32_t>(settings[kind] & 3) << shift);
  }
}

bool PlotRequest::GetFixedRange(float& hFrom, float& hTo, float& vFrom, float& vTo) const {
  if (!fixedAxesRange) return false;
  hFrom = horizontalFrom;
  hTo = horizontalTo;
  vFrom = verticalFrom;
  vTo = verticalTo;
  return true;
}

}  // namespace graph
