/*
 * Fills the table of default looks, stores it and keeps its pie symbols circular. The constructor
 * gives each list one common record and then overwrites entries with distinct shapes and colours;
 * the symbol lists are completed by a search for combinations not yet used. Most helpers set only
 * some fields, so they rely on the mask, size and fill type that the earlier fill put in place.
 * Lists by kind are indexed from 0 in the order species, samples, environmental variables, passive
 * variables, response.
 */
#include "graph/attributes/DiagrAttributes.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace graph {
namespace {

using draw::Rgb;

enum Mask : unsigned {
  kLineMask = kAttrDrawColor | kAttrLine,
  kTextMask = kAttrDrawColor | kAttrFillColor | kAttrLine | kAttrFont | kAttrFontSize | kAttrFillType,
  kSymbolMask = kAttrDrawColor | kAttrFillColor | kAttrLine | kAttrSymbolType | kAttrSymbolSize | kAttrFillType,
  kArrowMask = kAttrDrawColor | kAttrFillColor | kAttrLine,
  // A pie's look is split over two records: this mask covers its outline and size, and kWedgeMask
  // only the fill of one class.
  kPieMask = kAttrDrawColor | kAttrLine | kAttrSymbolType | kAttrSymbolSize,
  kWedgeMask = kAttrFillColor | kAttrFillType,
};

enum SymbolType : int {
  kDot = 1, kCircle = 2, kSquare = 3, kDiamond = 4, kXMark = 6, kUpTriangle = 7, kDownTriangle = 8,
  kLeftTriangle = 9, kRightTriangle = 10, kStar = 11, kBox = 12,
};

constexpr draw::ColorRef kSeriesColours[] = {
    Rgb(11, 0, 126),   Rgb(223, 0, 36),   Rgb(38, 169, 19),   Rgb(32, 53, 71),
    Rgb(237, 96, 0),   Rgb(183, 242, 67), Rgb(116, 106, 96),  Rgb(134, 123, 203),
    Rgb(209, 110, 138), Rgb(65, 171, 196), Rgb(255, 188, 0),  Rgb(14, 21, 28)};

// The fill colours of the pie wedges, which the later class symbols cycle through too.
constexpr draw::ColorRef kWedgeColours[] = {Rgb(14, 21, 28), Rgb(223, 0, 36),  Rgb(38, 169, 19),  Rgb(11, 0, 126),
                                            Rgb(237, 96, 0), Rgb(157, 0, 174), Rgb(65, 171, 196), Rgb(116, 106, 96)};

ObjectAttributes Record(unsigned mask) {
  ObjectAttributes a;
  a.mask = mask;
  return a;
}

// A colour given alone is both the draw and the fill colour.
void SetColour(ObjectAttributes& a, draw::ColorRef rgb) {
  a.drawColor.SetRGB(rgb);
  a.fillColor.SetRGB(rgb);
}

void SetSymbol(ObjectAttributes& a, int type, draw::ColorRef rgb, bool hollow) {
  a.symbolType = type;
  SetColour(a, rgb);
  // SetColour marks the fill as defined, so the flag has to be cleared after it. The ink values
  // and fillType stay as they are; the flag alone makes the symbol hollow.
  if (hollow) a.fillColor.defined = false;
}

ObjectAttributes FirstSymbol(int type, draw::ColorRef rgb, float size) {
  ObjectAttributes a = Record(kSymbolMask);
  a.fillType = kFillSolid;
  a.symbolSize = size;
  SetSymbol(a, type, rgb, false);
  return a;
}

ObjectAttributes FirstArrow(draw::ColorRef rgb) {
  ObjectAttributes a = Record(kArrowMask);
  SetColour(a, rgb);
  return a;
}

void SetColours(CDiagrAttributes::ClassList& list, std::initializer_list<draw::ColorRef> colours) {
  // Entries past the given colours keep what the list was filled with. There must be no more
  // colours than the list has entries.
  std::size_t c = 0;
  for (draw::ColorRef rgb : colours) SetColour(list[c++], rgb);
}

// Classes 1-8: two colours, each with two symbol types, each filled then hollow.
void SetPairedSymbols(CDiagrAttributes::ClassList& list, draw::ColorRef first, draw::ColorRef second, int type1,
                      int type2) {
  // The fill changes fastest, then the type, then the colour: index 0 is the first colour with
  // type1 filled, 1 the same hollow, 2 type2 filled, and 4 begins the second colour. Entries from
  // 8 on are left alone.
  int c = 0;
  for (draw::ColorRef rgb : {first, second})
    for (int type : {type1, type2})
      for (bool hollow : {false, true}) SetSymbol(list[static_cast<std::size_t>(c++)], type, rgb, hollow);
}

void SetSpeciesSymbols(CDiagrAttributes::ClassList& list) {
  static constexpr int kTypes[] = {kUpTriangle, kXMark, kStar, kDot, kCircle, kCircle, kSquare, kSquare};
  static constexpr bool kHollow[] = {false, false, false, false, false, true, false, true};
  static constexpr draw::ColorRef kColours[] = {Rgb(11, 0, 126), Rgb(65, 171, 196), Rgb(32, 53, 71), Rgb(0, 165, 128)};
  // Types and fills repeat after eight and colours after four, so index 9 looks like index 1. The
  // line after the loop takes the fill from index 0, which sets it apart from index 8.
  for (int c = 0; c < 16; ++c) SetSymbol(list[static_cast<std::size_t>(c)], kTypes[c % 8], kColours[c % 4], kHollow[c % 8]);
  list[0].fillColor.defined = false;
}

void SetSampleSymbols(CDiagrAttributes::ClassList& list) {
  static constexpr int kTypes[] = {kCircle, kSquare, kDiamond, kBox};
  static constexpr draw::ColorRef kFirst[] = {Rgb(14, 21, 28), Rgb(157, 0, 174), Rgb(38, 169, 19), Rgb(255, 188, 0)};
  static constexpr draw::ColorRef kSecond[] = {Rgb(227, 61, 58), Rgb(129, 55, 13), Rgb(0, 98, 119), Rgb(116, 106, 96)};
  // Each shape gets four looks, four places apart. The circle is hollow in its first colour at
  // index 0, filled in its second at 4, filled in the first at 8 and hollow in the second at 12.
  for (std::size_t i = 0; i < 4; ++i) {
    SetSymbol(list[i], kTypes[i], kFirst[i], true);
    SetSymbol(list[i + 4], kTypes[i], kSecond[i], false);
    SetSymbol(list[i + 8], kTypes[i], kFirst[i], false);
    SetSymbol(list[i + 12], kTypes[i], kSecond[i], true);
  }
}

// Colours this close (a distance in RGB) are hard to tell apart in a small symbol.
bool LookAlike(const Color& a, const Color& b) {
  // Squares are compared to spare the root. Rgb(14, 21, 28) and Rgb(32, 53, 71) are about 3300
  // apart in squared distance, below 6400, so they count as alike.
  const int red = a.GetRed() - b.GetRed(), green = a.GetGreen() - b.GetGreen(), blue = a.GetBlue() - b.GetBlue();
  return red * red + green * green + blue * blue < 80 * 80;
}

// Classes past the leading sixteen: each takes the next combination of shape, fill and colour that
// no earlier class of its list shows (or one of a colour like it), the colours changing fastest as the pie wedges' do, then the
// fill, then the shape; the kind's own shapes come first, so that its classes keep their look
// beside the other kinds' in a diagram. Only shapes whose fill shows are taken.
void SetLaterSymbols(CDiagrAttributes::ClassList& list) {
  static constexpr std::size_t kLeading = 16;
  static constexpr int kFillable[] = {kUpTriangle, kDownTriangle, kDiamond, kSquare, kCircle,
                                      kLeftTriangle, kRightTriangle, kStar, kBox};
  std::vector<int> types;
  // Keeps the order of first appearance and drops repeats, as well as shapes such as kXMark and
  // kDot that are not in kFillable.
  const auto add = [&types](int type) {
    const bool fillable = std::find(std::begin(kFillable), std::end(kFillable), type) != std::end(kFillable);
    if (fillable && std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  };
  // The list's own shapes go in before the general ones, so they are used up first in the search
  // below.
  for (std::size_t c = 0; c < kLeading; ++c) add(list[c].symbolType);
  for (int type : kFillable) add(type);
  std::size_t next = kLeading;
  // Looks only at entries before next, since those after it still hold the common record and would
  // wrongly count as taken. As next is captured by reference, each symbol placed below is seen by
  // the following checks.
  const auto shown = [&list, &next](int type, draw::ColorRef rgb, bool hollow) {
    return std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(next), [&](const ObjectAttributes& a) {
      return a.symbolType == type && LookAlike(a.drawColor, Color::FromRGB(rgb)) && a.fillColor.defined == !hollow;
    });
  };
  // Nine shapes, two fills and eight colours make 144 candidates for the 48 places left. A
  // candidate already shown is passed over without using up a place.
  for (int type : types)
    for (bool hollow : {false, true})
      for (draw::ColorRef rgb : kWedgeColours) {
        if (next == list.size()) return;
        if (!shown(type, rgb, hollow)) SetSymbol(list[next++], type, rgb, hollow);
      }
}

void SetResponseSymbols(CDiagrAttributes::ClassList& list) {
  int c = 0;
  for (draw::ColorRef rgb : {Rgb(113, 114, 118), Rgb(11, 0, 126)})
    for (int type : {kCircle, kDiamond, kSquare, kBox})
      for (bool hollow : {false, true}) SetSymbol(list[static_cast<std::size_t>(c++)], type, rgb, hollow);
}

void SetWedges(CDiagrAttributes::ClassList& list) {
  static constexpr int kFillTypes[] = {1, 2, 12, 3, 7, 5, 11, 8};
  ObjectAttributes first = Record(kWedgeMask);
  first.fillType = kFillSolid;
  first.fillColor.SetRGB(Rgb(255, 255, 255));
  list.fill(first);
  for (std::size_t w = 1; w < list.size(); ++w) {
    // Each fill type runs through all eight colours before the next one starts. Class index 10
    // gives 9 / 8 = 1 and 9 % 8 = 1, so fill type 2 with Rgb(223, 0, 36). Index 0 stays solid
    // white. The last index, 63, reaches the eighth fill type; the table of types covers indices
    // up to 64.
    list[w].fillType = kFillTypes[(w - 1) / 8];
    list[w].fillColor.SetRGB(kWedgeColours[(w - 1) % std::size(kWedgeColours)]);
  }
}

ObjectAttributes Pie() {
  ObjectAttributes a = Record(kPieMask);
  a.symbolSize = 0.05f;
  a.symbolType = CDiagrAttributes::kPieCircle;
  return a;
}

}  // namespace

CDiagrAttributes::CDiagrAttributes() {
  frameLines = tickMarks = Record(kLineMask);
  zeroLines = Record(kLineMask);
  zeroLines.lineAttr.SetStyle(2, 0.0f);
  axisLabels = legendText = plotTitle = Record(kTextMask);
  axisLabels.fontSize = 0.04f;
  plotTitle.fontSize = 0.06f;
  legendFrame = Record(kArrowMask);
  legendFrame.fillType = kFillSolid;
  legendFrame.fillColor.SetRGB(Rgb(65, 171, 196));
  legendFrame.lineAttr.width = 0.003f;
  samplePies = speciesPies = Pie();

  ObjectAttributes extrapolated = Record(kLineMask);
  // SetStyle also sets the width, so the record's own width is passed back to keep it.
  extrapolated.lineAttr.SetStyle(1, extrapolated.lineAttr.width);
  contours.fill(Record(kLineMask));
  extrapolatedContours.fill(extrapolated);
  // Kinds 0 to 3 each get a change of their own below; the response labels at index 4 stay plain.
  itemLabels.fill(Record(kTextMask));
  itemLabels[0].SetFaceName("Times New Roman");
  itemLabels[0].font.italic = 1;
  itemLabels[1].fontSize = 0.025f;
  itemLabels[2].font.weight = 700;
  itemLabels[2].drawColor.SetRGB(Rgb(227, 61, 58));
  itemLabels[3].drawColor.SetRGB(Rgb(11, 0, 126));
  for (auto& pair : colourPairs) pair = {Rgb(255, 0, 0), Rgb(0, 0, 255)};

  // The fill has to come before the Set... call in each pair: that call changes only shape and
  // colours, while mask, fill type and symbol size come from the common record.
  symbols[0].fill(FirstSymbol(kUpTriangle, Rgb(11, 0, 126), 0.008f));
  SetSpeciesSymbols(symbols[0]);
  symbols[1].fill(FirstSymbol(kCircle, Rgb(14, 21, 28), 0.008f));
  SetSampleSymbols(symbols[1]);
  symbols[2].fill(FirstSymbol(kSquare, Rgb(223, 0, 36), 0.015f));
  // Only indices 0 to 7 are overwritten, so 8 to 15 keep the filled square of the common record.
  // SetLaterSymbols therefore meets the square as this list's third shape and skips it filled in
  // Rgb(223, 0, 36).
  SetPairedSymbols(symbols[2], Rgb(223, 0, 36), Rgb(141, 23, 53), kUpTriangle, kRightTriangle);
  symbols[3].fill(FirstSymbol(kDiamond, Rgb(113, 114, 118), 0.015f));
  SetPairedSymbols(symbols[3], Rgb(113, 114, 118), Rgb(237, 96, 0), kDownTriangle, kLeftTriangle);
  ObjectAttributes response = FirstSymbol(kCircle, Rgb(14, 21, 28), 0.008f);
  response.fillColor.SetRGB(Rgb(113, 114, 118));
  symbols[4].fill(response);
  SetResponseSymbols(symbols[4]);
  // Runs last because it reads the leading sixteen entries of each list to learn which shapes and
  // looks are taken.
  for (ClassList& list : symbols) SetLaterSymbols(list);

  ObjectAttributes speciesArrow = FirstArrow(Rgb(11, 0, 126));
  speciesArrow.lineAttr.width = 0.0f;
  arrows[0].fill(speciesArrow);
  // Four colours for 64 classes: indices 4 and up keep the colour of speciesArrow. The other arrow
  // lists work the same way with two colours, and the response arrows keep the default record
  // throughout.
  SetColours(arrows[0], {Rgb(11, 0, 126), Rgb(65, 171, 196), Rgb(32, 53, 71), Rgb(0, 165, 128)});
  arrows[1].fill(FirstArrow(Rgb(0, 0, 0)));
  SetColours(arrows[1], {Rgb(14, 21, 28), Rgb(157, 0, 174)});
  arrows[2].fill(FirstArrow(Rgb(223, 0, 36)));
  SetColours(arrows[2], {Rgb(223, 0, 36), Rgb(141, 23, 53)});
  arrows[3].fill(FirstArrow(Rgb(113, 114, 118)));
  SetColours(arrows[3], {Rgb(113, 114, 118), Rgb(237, 96, 0)});
  arrows[4].fill(Record(kArrowMask));

  ObjectAttributes firstSeries = Record(kLineMask);
  firstSeries.drawColor.SetRGB(Rgb(237, 96, 0));
  firstSeries.lineAttr.width = 0.003f;
  for (auto& kind : series) {
    kind.fill(firstSeries);
    // There are twelve colours for sixteen series, so indices 12 to 15 keep the colour of
    // firstSeries, which index 4 has too.
    for (std::size_t s = 0; s < std::size(kSeriesColours); ++s) kind[s].drawColor.SetRGB(kSeriesColours[s]);
  }
  // The fill comes first so that the copy can replace the leading twelve; the other 52 curves
  // share one dark colour.
  responseColours.fill(Rgb(14, 21, 28));
  std::copy(std::begin(kSeriesColours), std::end(kSeriesColours), responseColours.begin());
  SetWedges(speciesWedges);
  SetWedges(sampleWedges);
}

// The order of these calls is the stored layout and differs from the order in which the members
// are declared. No list lengths are written, so changing kKinds, kClasses, kSeries or the order
// here changes what existing data means.
void CDiagrAttributes::Serialize(Archive& ar) {
  ar.Io(version);
  for (auto& pair : colourPairs)
    for (draw::ColorRef& c : pair) ar.Io(c);
  for (ObjectAttributes* a : {&frameLines, &zeroLines, &tickMarks, &axisLabels, &plotTitle, &legendText, &legendFrame})
    a->Serialize(ar);
  for (int k = 0; k < kKinds; ++k)
    for (ObjectAttributes* a : {&itemLabels[k], &contours[k], &extrapolatedContours[k]}) a->Serialize(ar);
  // Symbols and arrows alternate kind by kind: all 64 symbols of a kind, then its 64 arrows.
  for (int k = 0; k < kKinds; ++k) {
    for (ObjectAttributes& a : symbols[k]) a.Serialize(ar);
    for (ObjectAttributes& a : arrows[k]) a.Serialize(ar);
  }
  for (draw::ColorRef& c : responseColours) ar.Io(c);
  for (auto& kind : series)
    for (ObjectAttributes& a : kind) a.Serialize(ar);
  // The two wedge lists are interleaved class by class, species first, whereas the pie records
  // after them start with the samples.
  for (int c = 0; c < kClasses; ++c) {
    speciesWedges[c].Serialize(ar);
    sampleWedges[c].Serialize(ar);
  }
  samplePies.Serialize(ar);
  speciesPies.Serialize(ar);
}

bool CDiagrAttributes::KeepPiesCircular() {
  bool kept = true;
  // Goes through both pies even after the first needed a change, so one call puts both right.
  for (ObjectAttributes* pie : {&samplePies, &speciesPies})
    if (pie->symbolType != kPieCircle) {
      pie->symbolType = kPieCircle;
      kept = false;
    }
  return kept;
}

}  // namespace graph
