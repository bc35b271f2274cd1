/*
 * Builds one tree of graph objects placed in the unit square and draws it in a single pass. The
 * helpers only add objects to the shared root, and nothing reaches the device context until the
 * root is drawn at the end with the page scaling. As y runs upwards, the symbols near y = 0.95
 * come out at the top of the sheet and the envelopes near 0.1 at the bottom. The objects are made
 * with a null diagram, so they are drawn without a document.
 */
#include "plots/render/SheetObjects.h"

#include <cmath>
#include <string>

#include "graph/drawing/DrawingToolCache.h"
#include "graph/envelopes/Envelopes.h"
#include "graph/legend/Legend.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrPieSymbol.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"

namespace graph::plots::render {

namespace {

// Gives pie slices their fill by level: four colours taken in turn, with fill type 7 for level 3
// and solid for the others. Level 5 would get the colour of level 1. The level indexes the array
// through a remainder, so it must not be negative; the pies here use 0 to 3.
class RainbowFills final : public ClassFillSource {
 public:
  void GetClassFill(int level, bool, Color& colour, int& fillType) const override {
    const draw::ColorRef colours[] = {draw::Rgb(230, 60, 40), draw::Rgb(40, 120, 220), draw::Rgb(250, 190, 30),
                                      draw::Rgb(60, 170, 80)};
    colour.SetRGB(colours[level % 4]);
    fillType = level == 3 ? 7 : 1;
  }
};

// Starts from default attributes with the whole mask set but for kAttrSize; callers then overwrite
// the fields their objects need.
ObjectAttributes All() {
  ObjectAttributes a;
  a.mask = kAllAttributes & ~kAttrSize;
  return a;
}

void AddSymbols(CDiagrComposite& root) {
  // Types run from left to right, x = 0.05 to 0.89, with the hollow row at y = 0.95 and the filled
  // one at 0.90.
  for (int type = 0; type <= 12; ++type) {
    for (int filled = 0; filled < 2; ++filled) {
      ObjectAttributes a = All();
      a.symbolType = type;
      a.symbolSize = 0.018f;
      a.fillType = filled;
      a.fillColor.SetRGB(draw::Rgb(250, 200, 40));
      a.drawColor.SetRGB(draw::Rgb(20, 20, 140));
      root.Add(std::make_unique<CGrSymbol>(nullptr, Position(0.05f + type * 0.07f, 0.95f - filled * 0.05f), a));
    }
  }
}

void AddPies(CDiagrComposite& root) {
  const RainbowFills fills;
  // The sets cover the edge cases of a pie: a slice of zero after shares of 1/4, 1/4 and 1/2, a
  // set whose total is zero, and two zero slices between others.
  const std::vector<std::vector<float>> sets{{1, 1, 2, 0}, {3, 1, 1, 1}, {0, 0, 0, 0}, {1, 0, 0, 5}};
  for (std::size_t i = 0; i < sets.size(); ++i) {
    ObjectAttributes a = All();
    a.symbolSize = 0.03f;
    std::vector<float> values = sets[i];
    root.Add(std::make_unique<CGrPieSymbol>(nullptr, Position(0.08f + i * 0.09f, 0.78f), a, 4,
                                            std::vector<int>{0, 1, 2, 3}, values, false, fills));
  }
}

void AddLines(CDiagrComposite& root) {
  const float widths[] = {0, 0.002f, 0.004f, 0.006f};
  for (int i = 0; i < 4; ++i) {
    ObjectAttributes a = All();
    a.lineAttr.width = widths[i];
    a.drawColor.SetRGB(draw::Rgb(160, 0, 0));
    a.fillColor.SetRGB(draw::Rgb(255, 120, 120));
    // The tips move up by 0.03 a step and the tails by 0.025, so the arrows fan out: the last one
    // goes from (0.45, 0.795) to (0.71, 0.85).
    root.Add(std::make_unique<CGrArrow>(nullptr, Position(0.45f, 0.72f + i * 0.025f),
                                        Position(0.62f + i * 0.03f, 0.76f + i * 0.03f), a));
  }
  for (int style = 1; style <= 2; ++style) {
    ObjectAttributes a = All();
    a.lineAttr.SetStyle(style, 0.004f);
    a.drawColor.SetRGB(draw::Rgb(0, 110, 0));
    std::vector<Position> zigzag;
    // Odd points lie 0.06 higher, which makes the corners. Style 1 stays within y = 0.70 to 0.76
    // and style 2 within 0.80 to 0.86.
    for (int k = 0; k < 6; ++k)
      zigzag.emplace_back(0.75f + k * 0.04f, 0.70f + (style - 1) * 0.1f + (k % 2) * 0.06f);
    root.Add(std::make_unique<CGrPolyLine>(nullptr, zigzag, a));
  }
}

void AddLabels(CDiagrComposite& root) {
  const unsigned horizontal[] = {draw::kAlignLeft, draw::kAlignCenter, draw::kAlignRight};
  const unsigned vertical[] = {draw::kAlignTop, draw::kAlignBaseline, draw::kAlignBottom};
  for (int v = 0; v < 3; ++v) {
    for (int h = 0; h < 3; ++h) {
      ObjectAttributes a = All();
      a.fontSize = 0.022f;
      // Filled and hollow labels alternate like a chessboard, so the background is seen with
      // alignments of both directions.
      a.fillType = (h + v) % 2 ? 1 : 0;
      a.fillColor.SetRGB(draw::Rgb(210, 230, 255));
      a.drawColor.SetRGB(draw::Rgb(0, 0, 0));
      const Position at(0.12f + h * 0.16f, 0.6f - v * 0.06f);
      root.Add(std::make_unique<CGrLabel>(nullptr, at, "Label", -1, a, horizontal[h], vertical[v], false));
      // A small red symbol on the label's reference point shows to which side the alignment puts
      // the text.
      ObjectAttributes mark = All();
      mark.symbolType = 5;
      mark.symbolSize = 0.008f;
      mark.drawColor.SetRGB(draw::Rgb(255, 0, 0));
      root.Add(std::make_unique<CGrSymbol>(nullptr, at, mark));
    }
  }
  ObjectAttributes a = All();
  a.fontSize = 0.022f;
  root.Add(std::make_unique<CGrLabel>(nullptr, Position(0.56f, 0.46f), "Vertical", -1, a, draw::kAlignLeft,
                                      draw::kAlignBaseline, true));
}

void AddLegends(CDiagrComposite& root) {
  for (int orientation = 0; orientation < 2; ++orientation) {
    // A new legend for each orientation, so the second starts without the items of the first.
    Legend legend;
    for (const char* title : {"Samples", "Species"}) {
      legend.SelectSection(title);
      for (int k = 0; k < 3; ++k) {
        ObjectAttributes a = All();
        a.symbolType = 2 + k;
        a.fillType = 1;
        // Stays within 0 to 255 for the three classes: k = 2 gives (120, 120, 100).
        a.fillColor.SetRGB(draw::Rgb(60 * k, 120, 200 - 50 * k));
        // Compared as a string, because == on two char pointers would compare addresses.
        if (std::string(title) == "Samples")
          legend.AddSymbolItem(k, a, "class " + std::to_string(k + 1));
        else
          legend.AddArrowItem(k, a, "species " + std::to_string(k + 1));
      }
    }
    ObjectAttributes text = All();
    text.fontSize = 0.018f;
    legend.SetAttributes(text);
    legend.SetLayout(orientation, 1, LegendSection::kTitledRows, orientation ? 1 : 3);
    ObjectAttributes frame = All();
    frame.fillType = 0;
    // The legend object ends with this pass of the loop, before anything is drawn, so the sheet
    // shows only what is put into the root here.
    legend.CreateComposite(nullptr, &root, orientation ? Position(0.6f, 0.56f) : Position(0.04f, 0.4f), frame);
  }
}

void AddEnvelopes(CDiagrComposite& root) {
  // x, y and classOfPoint run in parallel, one entry a point, 36 in the end. A class number
  // indexes both the names and the attributes, so these must be filled in the same order.
  std::vector<float> x, y;
  EnvelopeClasses classes;
  classes.names = {"wet", "dry", "sandy"};
  const draw::ColorRef colours[] = {draw::Rgb(0, 90, 200), draw::Rgb(200, 80, 0), draw::Rgb(0, 150, 60)};
  const float centres[3][2] = {{0.2f, 0.1f}, {0.45f, 0.12f}, {0.33f, 0.2f}};
  for (int c = 0; c < 3; ++c) {
    ObjectAttributes a = All();
    a.drawColor.SetRGB(colours[c]);
    a.fillColor = a.drawColor;
    a.fillType = 1;
    a.symbolType = 2;
    a.symbolSize = 0.006f;
    classes.attributes.push_back(a);
    for (int i = 0; i < 12; ++i) {
      // Sine and cosine keep the points within 0.07 and 0.05 of the centre, so class 0 lies within
      // x = 0.13 to 0.27 and y = 0.05 to 0.15. Their different steps, 2.4 and 1.7, scatter the
      // points instead of lining them up on an ellipse.
      const float px = centres[c][0] + 0.07f * static_cast<float>(std::sin(i * 2.4 + c));
      const float py = centres[c][1] + 0.05f * static_cast<float>(std::cos(i * 1.7 + 2 * c));
      x.push_back(px);
      y.push_back(py);
      classes.classOfPoint.push_back(c);
      root.Add(std::make_unique<CGrSymbol>(nullptr, Position(px, py), a));
    }
  }
  CreateEnvelopes(x, y, classes, Scaling(), WorldRect(), nullptr, root, nullptr, {});
}

}  // namespace

void DrawObjectsSheet(draw::DeviceContext& dc) {
  CDiagrComposite root("GradPlot Diagram", 1);
  AddSymbols(root);
  AddPies(root);
  AddLines(root);
  AddLabels(root);
  AddLegends(root);
  AddEnvelopes(root);
  Scaling page;  // the unit square onto 900 x 900 pixels, y upwards
  page.xscale = 900;
  // The negative scale turns y over: the point (0.05, 0.95) lands on pixel x = 45, y = 900 - 855 =
  // 45.
  page.yscale = -900;
  page.yoffset = 900;
  DrawingToolCache cache;
  cache.InitBkModeColor(dc);
  root.Draw(dc, page, cache);
}

}  // namespace graph::plots::render
