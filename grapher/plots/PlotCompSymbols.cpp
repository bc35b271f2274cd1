/*
 * Draws the items of an ordination component as symbols or pies, with their labels, series lines,
 * Van Dobben circles and class envelopes. CreateObjects builds the parts separately, stops if no
 * symbol came out, and only then assembles them into one composite for the root.
 */
#include "plots/PlotCompSymbols.h"

#include <optional>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotContents.h"
#include "plots/ItemLegend.h"
#include "plots/ItemSymbols.h"
#include "plots/OrdinationFrame.h"

namespace graph::plots {
namespace {

constexpr int kSymbolsEnvelopeHelp = 650;

}  // namespace

bool CPlotCompSymbols::CreateObjects(PlotContents& contents, CDiagrComposite& root) {
  PlotData data;
  GetPlotData(data);
  if (labelMode != 0) FormatLabels(data);
  const OrdinationFrame f(contents, *this);
  const std::size_t n = data.items.size();
  std::vector<int> classes(n, 0);
  std::vector<Position> points(n);
  // Both lists follow the order of data.items: the points serve the series lines and symbols, the
  // class rows serve the circles.
  for (std::size_t i = 0; i < n; ++i) {
    classes[i] = ClassRow(data.classes, i);
    points[i] = f.P(data.x[i], data.y[i]);
  }
  auto series = std::make_unique<CDiagrComposite>("Series", 0);
  CreateSeriesLines(contents, SeriesLinesRequest{itemKind, &data.items, &points, f.r, f.legendOn, std::nullopt,
                                                 OutsideMember::DropsLine},
                    *series);
  auto circles = std::make_unique<CDiagrComposite>("VanDobben Circles", 0);
  // Passes the raw scores with the frame, not the page points, because the circles are built
  // around half the scores. If none are drawn, the composite stays empty and is not appended
  // below.
  CreateVanDobbenCircles(f, data.items, data.x, data.y, classes, *circles);

  const std::optional<PieValues> pies = SetupOrdinationPies(*this, f);
  const bool samplePies = itemKind == kSamples;
  // With pies the title names the slice classes, so a component with pies and one without use
  // different legend sections.
  const std::string sectionTitle =
      pies ? (samplePies ? "SAMPLE PIES CLASSES" : "SPECIES PIES CLASSES") : ItemSectionTitle(itemKind, false);
  // A later component of the same kind finds the section made and adds no items to it.
  const bool section = f.legendOn && contents.legend.FindSection(sectionTitle) < 0;
  // The first component of a kind opens the section and lists its items. A second one finds it, so
  // section is false and the current section is reset. With the legend off, neither branch runs.
  if (section)
    contents.legend.SelectSection(sectionTitle);
  else if (f.legendOn)
    contents.legend.ResetCurrentSection();
  SymbolStyle style;
  style.classRecords = &f.attributes.symbols[itemKind];
  style.labelRecord = labelMode != 0 ? &f.attributes.itemLabels[itemKind] : nullptr;
  style.pies = pies ? &*pies : nullptr;
  style.pieRecord = samplePies ? &f.attributes.samplePies : &f.attributes.speciesPies;
  style.legendItems = section;
  auto symbols = std::make_unique<CDiagrComposite>("Symbols", 0);
  auto labels = std::make_unique<CDiagrComposite>("Labels", 0);
  const DrawnSymbols drawn = DrawItemSymbols(Host(), contents, itemKind, data, points, f.r, style, *symbols, *labels);
  // Tested before anything is attached, so root stays unchanged; the unique pointers delete the
  // parts already built.
  if (symbols->GetCount() == 0) return false;
  auto composite = std::make_unique<CDiagrComposite>(name, 512);
  AppendIfFilled(*composite, circles.release());
  AppendIfFilled(*composite, series.release());
  composite->Add(symbols.release(), true, true);
  AppendIfFilled(*composite, labels.release());
  // Uses the drawn symbols and adds the envelopes after the other parts, unlike the attribute
  // plot, where they go in first.
  CreateClassEnvelopes(Host(), contents, itemKind, drawn, data.classes, f.attributes.symbols[itemKind], f.r, name,
                       *composite, kSymbolsEnvelopeHelp);
  root.Add(std::move(composite));
  return true;
}

}  // namespace graph::plots
