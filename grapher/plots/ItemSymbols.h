#pragma once
// What the components that draw items as symbols share: the series lines through the items, a
// symbol or pie per item with its label and legend entry, and the envelopes of the item classes.
#include <optional>
#include <string>
#include <vector>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/geometry/Position.h"
#include "graph/geometry/WorldRect.h"
#include "plots/PlotComponentOrd.h"
#include "plots/PlotHost.h"
#include "plots/xy/items/SeriesLine.h"

namespace graph {
class CDiagrComposite;
class PlotContents;
}  // namespace graph

namespace graph::plots {

class PieValues;

// The series lines of the project's current series collection of the item kind through the
// plotted items (0-based, with their page points), into the composite; the number drawn. With
// the legend, each line gets an item under "SERIES OF " and the collection's name or, when given,
// the kind's name.
struct SeriesLinesRequest {
  int itemKind = 0;
  const std::vector<int>* items = nullptr;
  const std::vector<Position>* points = nullptr;
  WorldRect plot;
  bool legendOn = false;
  std::optional<std::string> legendKindName;
  OutsideMember outside = OutsideMember::DropsLine;
};
int CreateSeriesLines(PlotContents& contents, const SeriesLinesRequest& request, CDiagrComposite& into);

// How the items' symbols look.
struct SymbolStyle {
  const CDiagrAttributes::ClassList* classRecords = nullptr;
  const ObjectAttributes* labelRecord = nullptr;  // none: no labels
  std::vector<float> sizes;                  // per item; empty: the class record's size
  std::vector<bool> zero;                    // per item: the zero symbol of zeroMode instead
  int zeroMode = 0;
  const PieValues* pies = nullptr;           // pies in place of the symbols of items with data
  const ObjectAttributes* pieRecord = nullptr;
  bool legendItems = false;  // a class symbol (or slice class) item in the legend's current section
  // Labels move outwards from this page point; none: they sit beside the symbol.
  std::optional<Position> labelsAwayFrom;
};

// The page points and classes of the drawn symbols.
struct DrawnSymbols {
  std::vector<float> x, y;
  std::vector<int> classes;
};

// The item's class as a row of the class tables (classes past the tables take the first row).
int ClassRow(const grapher::CClassInfo& classes, std::size_t item);

// A symbol or pie for every item whose page point lies inside the plot, into symbols, and its
// label into labels; each recorded in the graph's id map.
DrawnSymbols DrawItemSymbols(const PlotHost& host, PlotContents& contents, int itemKind, const PlotData& data,
                             const std::vector<Position>& points, const WorldRect& plot, const SymbolStyle& style,
                             CDiagrComposite& symbols, CDiagrComposite& labels);

// When the project asks for them for the item kind, the envelopes of the drawn symbols' classes
// into the composite; a failure is reported under the component's name with the component's
// help context, and the classes left without an envelope are named in the project log.
void CreateClassEnvelopes(const PlotHost& host, PlotContents& contents, int itemKind, const DrawnSymbols& drawn,
                          const grapher::CClassInfo& classes, const CDiagrAttributes::ClassList& records,
                          const WorldRect& plot, const std::string& componentName, CDiagrComposite& composite,
                          int helpId);

}  // namespace graph::plots
