/*
 * Draws a component's items into composites: series lines, a symbol or pie with its label for each
 * item in the plot, and envelopes around the item classes. DrawItemSymbols returns the points and
 * classes it drew and CreateClassEnvelopes works from that result, so envelopes come after symbols
 * and rest on items in view only. Legend entries are added while the objects are made;
 * DrawItemSymbols adds to the section that is current, so its caller selects one first.
 */
#include "plots/ItemSymbols.h"

#include <algorithm>
#include <memory>

#include "graph/document/Diagram.h"
#include "graph/drawing/LabelPlacement.h"
#include "graph/envelopes/Envelopes.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/services/ShellServices.h"
#include "plots/ItemLegend.h"
#include "plots/OrdinationFrame.h"
#include "plots/PieValues.h"
#include "project/document/ProjectDoc.h"
#include "project/ProjectLog.h"
#include "project/UserMessages.h"

namespace graph::plots {

namespace {

constexpr int kHiddenSymbolType = 0;
constexpr int kCrossSymbolType = 5;
constexpr float kCrossSymbolSize = 0.0035f;
// The zero mode that draws a cross. With another mode a zero item still gets an object, of the
// hidden symbol type.
constexpr int kZeroAsCross = 2;

const std::string& NameOf(const std::vector<std::string>& names, int index) {
  // The result is a reference, so the empty name for an index outside the list must outlive the
  // call.
  static const std::string none;
  return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : none;
}

// An area item per class of the pie's slices, filled like its slice.
void AddSliceItems(const CGrPieSymbol& pie, const ObjectAttributes& record, const std::vector<std::string>& names,
                   Legend& legend) {
  for (const PieSlice& slice : pie.Slices()) {
    ObjectAttributes area = record;
    area.fillColor = slice.fillColor;
    area.fillType = slice.fillType;
    // The two flags are added to those the pie's record already has, so its other settings stay in
    // force.
    area.mask |= kAttrFillColor | kAttrFillType;
    legend.AddAreaItem(slice.classIndex, area, NameOf(names, slice.classIndex));
  }
}

// The label of a symbol of the given size at a page point.
std::unique_ptr<CGrLabel> LabelOf(PlotContents& contents, const SymbolStyle& style, const Position& point, float size,
                                  const std::string& text, int symbolId) {
  Position at = point;
  LabelPlacement place;
  if (style.labelsAwayFrom) {
    // A symbol smaller than 0.002 is placed as if it had that size.
    place = GetLabelPlacement(*style.labelsAwayFrom, at, std::max(size, 0.002f));
  } else {
    // The anchor starts one symbol size along x from the centre: a symbol at x 0.40 with size 0.01
    // starts its label at 0.41.
    at.x += size;
    place = GetLabelPlacement(point, at, size);
  }
  return std::make_unique<CGrLabel>(contents.Diagram(), at, text, symbolId, *style.labelRecord, place.horizontal,
                                    place.vertical, false);
}

// Names the classes that got no envelope for one reason in the project's log.
void LogClassesWithoutEnvelope(const PlotHost& host, const std::string& componentName,
                               const std::vector<std::string>& classes, const char* reason) {
  if (classes.empty()) return;
  std::string names;
  // Classes A and B are listed as "A", "B", each in quotes and with a comma only between them.
  for (const std::string& name : classes) names += (names.empty() ? "\"" : ", \"") + name + "\"";
  grapher::AddToProjectLog(host.ProjectLog(),
                           componentName + ": no envelope for the class" + (classes.size() > 1 ? "es " : " ") + names +
                               " (" + reason + ")\r\n",
                           grapher::kLogSkipped);
}

}  // namespace

int CreateSeriesLines(PlotContents& contents, const SeriesLinesRequest& request, CDiagrComposite& into) {
  const grapher::ProjectDoc* project = contents.Project();
  const int kind = request.itemKind;
  if (!project || kind < 0 || kind >= CDiagrAttributes::kSeriesKinds) return 0;
  const grapher::CProjectInfo& info = project->GetInfo();
  const int current = info.currentSeries[kind];
  // A current index outside the collections means that no series are drawn; it is not an error.
  if (current < 0 || current >= static_cast<int>(info.seriesCollections[kind].size())) return 0;
  const grapher::CSeriesCollection& series = *info.seriesCollections[kind][current];
  const auto& table = contents.DefaultAttributes().series[kind];
  const bool incomplete = info.settings.plotIncomplSeries;
  const std::vector<Position>& points = *request.points;
  int made = 0;
  for (int s = 0; s < series.GetCount(); ++s) {
    // A line needs at least two members.
    if (series.GetSeriesLength(s) < 2) continue;
    std::vector<int> positions;
    // A false result drops the series unless the project plots incomplete ones; then
    // SeriesLinePoints gets the same flag and decides from the members.
    if (!series.GetSeriesPositions(s, *request.items, true, positions) && !incomplete) continue;
    // A position outside the points becomes an empty member instead of being dropped, so that
    // SeriesLinePoints can see the gap: positions 0, -1, 2 give a point, nothing, a point.
    std::vector<std::optional<Position>> members;
    for (int p : positions)
      members.push_back(p >= 0 && p < static_cast<int>(points.size())
                            ? std::optional(points[static_cast<std::size_t>(p)])
                            : std::nullopt);
    const auto line = SeriesLinePoints(members, request.plot, incomplete, request.outside);
    if (!line) continue;
    // The row follows from the series' own index and not from the number drawn, so leaving out one
    // series does not restyle the next.
    const ObjectAttributes& record = table[static_cast<std::size_t>(SeriesAttributeIndex(s, static_cast<int>(table.size())))];
    auto polyline = std::make_unique<CGrPolyLine>(contents.Diagram(), *line, record);
    polyline->SetName(series.GetSeries(s).name);
    into.Add(std::move(polyline));
    if (request.legendOn) {
      // The section is selected with the first line drawn, so a collection that yields no line
      // selects none.
      if (made == 0) contents.legend.SelectSection("SERIES OF " + request.legendKindName.value_or(series.GetName()));
      contents.legend.AddLineItem(s, record, series.GetSeries(s).name);
    }
    ++made;
  }
  // This runs even when no line was made, so a caller should select its own section after this
  // call, not before it.
  if (request.legendOn) contents.legend.ResetCurrentSection();
  return made;
}

int ClassRow(const grapher::CClassInfo& classes, std::size_t item) {
  const auto& of = classes.GetClasses();
  // An item past the end of the class list gets row 0, as does a class that is negative or not
  // below kClasses, so the result stays within the class tables.
  const int c = item < of.size() ? of[item] : 0;
  return c >= 0 && c < CDiagrAttributes::kClasses ? c : 0;
}

// The style must supply classRecords for plain symbols, and pieRecord whenever pies is set. An
// item goes through the same steps in either form: make the object, register it, note its point
// and class, then add the label.
DrawnSymbols DrawItemSymbols(const PlotHost& host, PlotContents& contents, int itemKind, const PlotData& data,
                             const std::vector<Position>& points, const WorldRect& plot, const SymbolStyle& style,
                             CDiagrComposite& symbols, CDiagrComposite& labels) {
  DrawnSymbols drawn;
  const auto& names = data.classes.GetClassNames();
  // The index i is shared by items, points, classes, zero flags, sizes and labels. Items out of
  // view are therefore skipped in place; removing them from one list would shift the others.
  for (std::size_t i = 0; i < data.items.size() && i < points.size(); ++i) {
    if (!plot.Contains(points[i])) continue;
    const int c = ClassRow(data.classes, i);
    const bool zero = i < style.zero.size() && style.zero[i];
    std::vector<float> slices;
    // An empty slice list leads to the plain symbol below. That covers a style without pies, a
    // zero item and an item for which the pie values return nothing.
    if (style.pies && !zero) slices = style.pies->Of(data.items[i]);
    std::unique_ptr<CGrObject> symbol;
    float size = 0;
    if (!slices.empty()) {
      ObjectAttributes record = *style.pieRecord;
      if (i < style.sizes.size()) record.symbolSize = style.sizes[i];
      size = record.symbolSize;
      auto pie = std::make_unique<CGrPieSymbol>(contents.Diagram(), points[i], record, style.pies->LevelCount(),
                                                style.pies->Levels(), slices, !style.pies->SamplesPlotted(),
                                                host.ClassFills());
      // The slices are read here because the pie is moved away on the next step.
      if (style.legendItems) AddSliceItems(*pie, record, style.pies->ClassNames(), contents.legend);
      symbol = std::move(pie);
    } else {
      const ObjectAttributes& classRecord = (*style.classRecords)[static_cast<std::size_t>(c)];
      ObjectAttributes record = classRecord;
      if (zero) {
        // The cross also gets its fixed size, while a hidden symbol keeps the size of the class
        // record.
        record.symbolType = style.zeroMode == kZeroAsCross ? kCrossSymbolType : kHiddenSymbolType;
        if (style.zeroMode == kZeroAsCross) record.symbolSize = kCrossSymbolSize;
      } else if (i < style.sizes.size()) {
        record.symbolSize = style.sizes[i];
      }
      size = record.symbolSize;
      symbol = std::make_unique<CGrSymbol>(contents.Diagram(), points[i], record);
      // The legend gets the class record, not the item's own, so one item's size does not stand
      // for the whole class. Zero items add no entry.
      if (style.legendItems && !zero) contents.legend.AddSymbolItem(c, classRecord, ClassItemText(names, c, itemKind));
    }
    // The id is taken before the move below empties the pointer; the label and the id map both
    // need it.
    const int id = symbol->GetId();
    symbols.Add(std::move(symbol));
    RegisterItemObject(contents, itemKind, data.items[i], id);
    // The three lists stay parallel to each other but not to data.items: with only items 0 and 2
    // in view, entry 1 belongs to item 2. Hidden zero symbols are included.
    drawn.x.push_back(points[i].x);
    drawn.y.push_back(points[i].y);
    drawn.classes.push_back(c);
    if (style.labelRecord && !zero && i < data.labels.size()) {
      auto label = LabelOf(contents, style, points[i], size, data.labels[i].GetText(), id);
      // The label is registered under the same item as its symbol, so both objects lead back to
      // that item.
      RegisterItemObject(contents, itemKind, data.items[i], label->GetId());
      labels.Add(std::move(label));
    }
  }
  return drawn;
}

void CreateClassEnvelopes(const PlotHost& host, PlotContents& contents, int itemKind, const DrawnSymbols& drawn,
                          const grapher::CClassInfo& classes, const CDiagrAttributes::ClassList& records,
                          const WorldRect& plot, const std::string& componentName, CDiagrComposite& composite,
                          int helpId) {
  const grapher::ProjectDoc* project = contents.Project();
  // With no symbols drawn, no project or the setting off, the method ends without a message.
  if (drawn.x.empty() || !project || !EnvelopesWanted(project->GetInfo().settings, itemKind)) return;
  EnvelopeClasses envelopeClasses;
  envelopeClasses.classOfPoint = drawn.classes;
  envelopeClasses.names = classes.GetClassNames();
  // One record per class name keeps the two lists parallel. A class past the records borrows the
  // first one, so records must not be empty.
  for (std::size_t c = 0; c < envelopeClasses.names.size(); ++c)
    envelopeClasses.attributes.push_back(records[c < records.size() ? c : 0]);
  const bool legendOn = project->GetInfo().settings.insertLegend;
  // The points are page points already.
  ClassesWithoutEnvelope leftOut;
  if (!CreateEnvelopes(drawn.x, drawn.y, envelopeClasses, Scaling(), plot, contents.Diagram(), composite,
                       legendOn ? &contents.legend : nullptr, EnvelopeOptions{}, &leftOut)) {
    // A failure is shown to the user and ends the method, so the log lines below follow only a
    // successful call.
    host.Questions().Show(componentName + ":\r\n Cannot create symbol envelopes", grapher::UserMessages::Icon::Information,
                          helpId);
    return;
  }
  LogClassesWithoutEnvelope(host, componentName, leftOut.tooFewPoints, "fewer than three points not on one line");
  LogClassesWithoutEnvelope(host, componentName, leftOut.outOfView, "no point in view");
}

}  // namespace graph::plots
