#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <functional>
#include <vector>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/envelopes/EnclosingHull.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/ObjectIdSource.h"
#include "models/dialogs/ContourLevelsDlg.h"
#include "plots/xy/contours/ContourLabels.h"
#include "plots/xy/contours/ContourTracer.h"
#include "plots/xy/contours/Surface.h"
#include "plots/xy/tests/LineThroughBox.h"
#include "plots/xy/surfaces/ContourLevels.h"
#include "plots/xy/tests/NoSmoothing.h"
#include "project/archive/Archive.h"

namespace graph::plots {

namespace {

using Points = std::vector<Position>;

SurfaceGrid Grid(float lo, float hi, int n) { return SurfaceGrid{lo, hi, lo, hi, n, n}; }

std::vector<float> Values(const SurfaceGrid& g, const std::function<float(float, float)>& z) {
  std::vector<float> v;
  for (int i = 0; i < g.nx; ++i)
    for (int j = 0; j < g.ny; ++j) v.push_back(z(g.x0 + i * g.Dx(), g.y0 + j * g.Dy()));
  return v;
}

// A hull a little larger than the grid, so that every traced point lies inside.
EnclosingHull HullAround(const SurfaceGrid& g) {
  const float m = 0.01f * (g.x1 - g.x0);
  return EnclosingHull({g.x0 - m, g.x1 + m, g.x1 + m, g.x0 - m}, {g.y0 - m, g.y0 - m, g.y1 + m, g.y1 + m});
}

bool Same(const Position& a, const Position& b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; }

TEST(ContourTracerTest, ASaddleCellPairsLeftWithBottomAndRightWithTop) {
  // Corners: lower left 1, lower right 0, upper right 1, upper left 0.
  const SurfaceGrid grid = Grid(0, 1, 2);
  ContourTracer tracer(grid, {1, 0, 0, 1});
  const auto lines = tracer.Trace(0.5f);
  ASSERT_EQ(lines.size(), 2u);
  const Position left(0, 0.5f), top(0.5f, 1), right(1, 0.5f), bottom(0.5f, 0);
  for (const Points& line : lines) {
    ASSERT_EQ(line.size(), 2u);
    const bool leftBottom = (Same(line[0], left) && Same(line[1], bottom)) || (Same(line[0], bottom) && Same(line[1], left));
    const bool rightTop = (Same(line[0], right) && Same(line[1], top)) || (Same(line[0], top) && Same(line[1], right));
    EXPECT_TRUE(leftBottom || rightTop);
  }
}

TEST(ContourTracerTest, AValueOnTheLevelIsMovedOffSoItsCellsCrossTwice) {
  // z = x on 3 x 3 nodes: the middle column lies exactly on the level.
  const SurfaceGrid grid = Grid(0, 1, 3);
  ContourTracer tracer(grid, Values(grid, [](float x, float) { return x; }));
  const auto lines = tracer.Trace(0.5f);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 3u);
  for (const Position& p : lines[0]) EXPECT_NEAR(p.x, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(std::min(lines[0].front().y, lines[0].back().y), 0);
  EXPECT_FLOAT_EQ(std::max(lines[0].front().y, lines[0].back().y), 1);
}

TEST(SurfaceTest, APlaneGivesOneStraightInterpolatedLineFromBorderToBorder) {
  const SurfaceGrid grid = Grid(0, 1, 3);
  const EnclosingHull hull = HullAround(grid);
  ContourSurface surface;
  ASSERT_TRUE(surface.Create(grid, {0.5f}, Values(grid, [](float x, float) { return x; }), NoSmoothing(), 0, false,
                             &hull));
  ASSERT_EQ(surface.Isolines().size(), 1u);
  const Isoline& line = *surface.Isolines()[0];
  ASSERT_EQ(line.Interpolated().size(), 1u);
  EXPECT_TRUE(line.Extrapolated().empty());
  for (const Position& p : line.Interpolated()[0]->Points()) EXPECT_NEAR(p.x, 0.5f, 1e-5f);
}

TEST(SurfaceTest, ContoursOfAParaboloidLieOnCirclesOfTheRootOfTheirLevel) {
  // z = x^2 + y^2 on 41 x 41 nodes (step 0.1): linear interpolation along a cell side is off by
  // at most step^2 / (8 r) from the circle, here under 0.003.
  const SurfaceGrid grid = Grid(-2, 2, 41);
  const EnclosingHull hull = HullAround(grid);
  const std::vector<double> levels{0.25, 1, 2.25, 3.24};
  for (bool smooth : {false, true}) {
    FlattenInfo smoothing;
    smoothing.enabled = smooth;
    ContourSurface surface;
    ASSERT_TRUE(surface.Create(grid, levels, Values(grid, [](float x, float y) { return x * x + y * y; }), smoothing,
                               0, false, &hull));
    ASSERT_EQ(surface.Isolines().size(), levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
      const Isoline& isoline = *surface.Isolines()[k];
      ASSERT_EQ(isoline.Interpolated().size(), 1u) << levels[k];
      const PolyLine& line = *isoline.Interpolated()[0];
      EXPECT_TRUE(line.IsClosed()) << levels[k];
      const auto r = static_cast<float>(std::sqrt(levels[k]));
      for (const Position& p : line.Points())
        EXPECT_NEAR(std::hypot(p.x, p.y), r, smooth ? 0.005f : 0.003f) << "level " << levels[k] << " smooth " << smooth;
    }
  }
}

TEST(SurfaceTest, APeakGivesAClosedLineThatEndsOnItsStart) {
  const SurfaceGrid grid = Grid(-2, 2, 21);
  ContourSurface surface;
  ASSERT_TRUE(surface.Create(grid, {0.5f}, Values(grid, [](float x, float y) { return std::exp(-(x * x + y * y)); }),
                             NoSmoothing(), 0, true, nullptr));
  ASSERT_EQ(surface.Isolines().size(), 1u);
  const auto& points = surface.Isolines()[0]->Interpolated().at(0)->Points();
  EXPECT_EQ(points.front(), points.back());
  EXPECT_GT(points.size(), 8u);
}

TEST(SurfaceTest, ALevelOfZeroIsTracedJustAboveItAndLabelledZero) {
  const SurfaceGrid grid = Grid(-1, 1, 3);
  ContourSurface surface;
  ASSERT_TRUE(surface.Create(grid, {0}, Values(grid, [](float x, float) { return x; }), NoSmoothing(), 0, true, nullptr));
  ASSERT_EQ(surface.Levels(), std::vector<double>{0});
  for (const Position& p : surface.Isolines()[0]->Interpolated().at(0)->Points()) EXPECT_NEAR(p.x, 1e-6f, 1e-7f);

  struct Counter : ObjectIdSource {
    int next = 0;
    int NextObjectId() override { return ++next; }
  } ids;
  const CDiagrAttributes attributes;
  CDiagrComposite target("Surface", 0);
  ASSERT_TRUE(surface.CreateComposite(XYDrawing{Scaling(), WorldRect(), &ids, &attributes}, target, 1));
  ASSERT_EQ(target.GetCount(), 1);
  const auto* level = target.Children()[0]->GetComposite();
  EXPECT_EQ(level->GetName(), "Contour level 0");
  ASSERT_EQ(level->GetCount(), 2);
  EXPECT_EQ(level->Children()[0]->GetName(), "Interpolated lines");
  const auto* labels = level->Children()[1]->GetComposite();
  EXPECT_EQ(labels->GetName(), "Interpolated line labels");
  const auto* label = dynamic_cast<const CGrLabel*>(labels->Children().at(0));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Label().GetText(), "0");
  EXPECT_EQ(label->GetLabelledObject(), level->Children()[0]->GetComposite()->Children()[0]);
}

// No contour line runs through the text of its level's labels: a labelled line leaves a gap
// there, and its label names a piece of it.
TEST(SurfaceTest, ContourLinesLeaveAGapUnderTheirLabels) {
  const SurfaceGrid grid = Grid(-2, 2, 41);
  ContourSurface surface;
  ASSERT_TRUE(surface.Create(grid, {0.5f, 1.5f, 2.5f, 3.5f},
                             Values(grid, [](float x, float y) { return x * x + 0.3f * y * y + 0.4f * x * y; }),
                             NoSmoothing(), 0, true, nullptr));
  struct Counter : ObjectIdSource {
    int next = 0;
    int NextObjectId() override { return ++next; }
  } ids;
  CDiagrAttributes attributes;
  attributes.itemLabels[1].fontSize = 0.2f;  // large against the lines' bends
  CDiagrComposite target("Surface", 0);
  ASSERT_TRUE(surface.CreateComposite(XYDrawing{Scaling(), WorldRect(), &ids, &attributes}, target, 1));
  ASSERT_EQ(target.GetCount(), 4);
  std::size_t labelled = 0;
  for (CDiagrPart* part : target.Children()) {
    const CDiagrComposite& level = *part->GetComposite();
    SCOPED_TRACE(level.GetName());
    std::vector<const CGrPolyLine*> lines;
    std::vector<const CGrLabel*> labels;
    level.ForEachLeaf([&](CGrObject& object) {
      if (const auto* line = dynamic_cast<const CGrPolyLine*>(&object)) lines.push_back(line);
      if (const auto* label = dynamic_cast<const CGrLabel*>(&object)) labels.push_back(label);
    });
    labelled += labels.size();
    for (const CGrLabel* label : labels) {
      for (const CGrPolyLine* line : lines) EXPECT_FALSE(testing::PassesThrough(line->Points(), label->TextBox()));
      EXPECT_NE(dynamic_cast<const CGrPolyLine*>(label->GetLabelledObject()), nullptr);
    }
  }
  EXPECT_GE(labelled, 3u);
}

// A small closed line beside labels of every size: a label is placed only where its line still
// shows beside it, never over a loop its gap has cut away.
TEST(SurfaceTest, ALabelStandsOnlyWhereItsLineStaysVisible) {
  const SurfaceGrid grid = Grid(-1, 1, 41);
  ContourSurface surface;
  ASSERT_TRUE(surface.Create(grid, {0.5f},
                             Values(grid, [](float x, float y) { return std::exp(-(x * x + y * y) / 0.02f); }),
                             NoSmoothing(), 0, true, nullptr));
  struct Counter : ObjectIdSource {
    int next = 0;
    int NextObjectId() override { return ++next; }
  } ids;
  std::size_t labelled = 0;
  for (float fontSize = 0.01f; fontSize < 0.4f; fontSize += 0.003f) {
    CDiagrAttributes attributes;
    attributes.itemLabels[1].fontSize = fontSize;
    CDiagrComposite target("Surface", 0);
    ASSERT_TRUE(surface.CreateComposite(XYDrawing{Scaling(), WorldRect(), &ids, &attributes}, target, 1));
    double drawn = 0;
    std::size_t labels = 0;
    target.ForEachLeaf([&](CGrObject& object) {
      if (const auto* line = dynamic_cast<const CGrPolyLine*>(&object)) {
        const std::vector<Position>& p = line->Points();
        for (std::size_t i = 0; i + 1 < p.size(); ++i) drawn += std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y);
      }
      if (dynamic_cast<const CGrLabel*>(&object)) ++labels;
    });
    labelled += labels;
    if (labels > 0) {
      EXPECT_GE(drawn, 0.5 * fontSize) << "font size " << fontSize;
    }
    EXPECT_GT(drawn, 0) << "font size " << fontSize;
  }
  EXPECT_GT(labelled, 0u);
}

TEST(SurfaceTest, LinesOutsideTheHullAreDroppedOrKeptAsExtrapolated) {
  // The data cover the left half only; the line z = x at 0.5 lies wholly in the right half,
  // the line at -0.5 wholly in the left.
  const SurfaceGrid grid = Grid(-1, 1, 11);
  const EnclosingHull hull({-1.1f, 0, 0, -1.1f}, {-1.1f, -1.1f, 1.1f, 1.1f});
  const auto values = Values(grid, [](float x, float) { return x; });
  for (bool extrapolated : {false, true}) {
    ContourSurface surface;
    ASSERT_TRUE(surface.Create(grid, {-0.5f, 0.5f}, values, NoSmoothing(), 0, extrapolated, &hull));
    ASSERT_EQ(surface.Isolines().size(), extrapolated ? 2u : 1u);
    EXPECT_EQ(surface.Isolines()[0]->Interpolated().size(), 1u);
    if (extrapolated) {
      EXPECT_TRUE(surface.Isolines()[1]->Interpolated().empty());
      EXPECT_EQ(surface.Isolines()[1]->Extrapolated().size(), 1u);
    }
  }
}

TEST(SurfaceTest, BadGridsAreRefused) {
  ContourSurface surface;
  const FlattenInfo smoothing = NoSmoothing();
  EXPECT_FALSE(surface.Create(Grid(0, 1, 3), {0.5f}, std::vector<float>(8, 0), smoothing, 0, false, nullptr));
  EXPECT_FALSE(surface.Create(Grid(0, 1, 1), {0.5f}, std::vector<float>(1, 0), smoothing, 0, false, nullptr));
  EXPECT_FALSE(surface.Create(Grid(0, 1, 2), {NAN}, std::vector<float>(4, 0), smoothing, 0, false, nullptr));
  EXPECT_FALSE(surface.Create(Grid(1, 1, 2), {0.5f}, std::vector<float>(4, 0), smoothing, 0, false, nullptr));
  // A value that is not a number leaves its cells without lines, and the rest are traced.
  std::vector<float> values = Values(Grid(0, 1, 5), [](float x, float) { return x; });
  values[12] = NAN;
  ASSERT_TRUE(surface.Create(Grid(0, 1, 5), {0.3f}, values, smoothing, 0, true, nullptr));
  EXPECT_EQ(surface.Isolines().size(), 1u);
}

// The contours of one surface with the predictors in units px and the response in units py
// (a hump around a level of zero) are the same lines, brought back to units 1, and the surface
// stores the joining tolerance of its own grid.
TEST(SurfaceTest, TheSameContoursInAnyUnits) {
  struct Measured {
    std::vector<float> levels;
    std::vector<Position> points;  // of every line, in order
    float tolerance = 0;
  };
  const auto measure = [](double px, double py) {
    const SurfaceGrid grid{static_cast<float>(-2 * px), static_cast<float>(2 * px), static_cast<float>(-2 * px),
                           static_cast<float>(2 * px), 21, 21};
    const auto hump = [px, py](float x, float y) {
      const double u = x / px, v = y / px;
      return static_cast<float>((std::exp(-(u * u + v * v)) - 0.25) * py);
    };
    ContourSurface surface;
    const std::vector<double> levels{0, 0.25 * py};
    Measured m;
    if (!surface.Create(grid, levels, Values(grid, hump), NoSmoothing(), 0, true, nullptr)) return m;
    for (double level : surface.Levels()) m.levels.push_back(static_cast<float>(level / py));
    for (const auto& isoline : surface.Isolines())
      for (const auto& line : isoline->Interpolated())
        for (const Position& p : line->Points())
          m.points.emplace_back(static_cast<float>(p.x / px), static_cast<float>(p.y / px));
    m.tolerance = static_cast<float>(surface.Tolerance() / px);
    return m;
  };
  const Measured base = measure(1, 1);
  ASSERT_EQ(base.levels.size(), 2u);
  EXPECT_FLOAT_EQ(base.tolerance, 0.2f);  // the grid's step
  for (const bool predictor : {true, false})
    for (const double s : {1e-12, 1e-6, 1e6, 1e12}) {
      SCOPED_TRACE(::testing::Message() << (predictor ? "predictor" : "response") << " in units " << s);
      const Measured scaled = predictor ? measure(s, 1) : measure(1, s);
      EXPECT_EQ(scaled.levels, base.levels);
      EXPECT_NEAR(scaled.tolerance, base.tolerance, 1e-5f);
      ASSERT_EQ(scaled.points.size(), base.points.size());
      for (std::size_t k = 0; k < base.points.size(); ++k) {
        EXPECT_NEAR(scaled.points[k].x, base.points[k].x, 1e-4f) << k;
        EXPECT_NEAR(scaled.points[k].y, base.points[k].y, 1e-4f) << k;
      }
    }
}

TEST(SurfaceTest, StoredFormRoundTripsAndCopiesKeepEveryLine) {
  const SurfaceGrid grid = Grid(-2, 2, 21);
  ContourSurface surface;
  surface.Create(grid, {1, 2}, Values(grid, [](float x, float y) { return x * x + y * y; }), FlattenInfo(), 0, true,
                 nullptr);
  grapher::Archive out;
  surface.Serialize(out);
  grapher::Archive in(out.Bytes());
  ContourSurface loaded;
  loaded.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded.Tolerance(), 0.2f);  // the grid's step
  EXPECT_EQ(loaded.Levels(), surface.Levels());
  grapher::Archive again;
  loaded.Serialize(again);
  EXPECT_EQ(again.Bytes(), out.Bytes());

  ContourSurface copy;
  copy.CopyFrom(surface);
  grapher::Archive copied;
  copy.Serialize(copied);
  EXPECT_EQ(copied.Bytes(), out.Bytes());

  for (std::size_t cut : {std::size_t{3}, out.Bytes().size() / 2, out.Bytes().size() - 1}) {
    grapher::Archive shortened(std::vector<std::uint8_t>(out.Bytes().begin(), out.Bytes().begin() + cut));
    ContourSurface refused;
    EXPECT_THROW(refused.Serialize(shortened), grapher::ArchiveError) << cut;
  }
}

TEST(ContourLabelTest, LabelsSitAtAnInnerEndOrOnAPieceAlongTheLine) {
  const WorldRect plot(0, 0, 1, 1);
  // Two points: the middle.
  auto spot = FindContourLabelSpot({{0.2f, 0.2f}, {0.4f, 0.2f}}, 0.02f, true, plot);
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->at, Position(0.3f, 0.2f));
  EXPECT_EQ(spot->vertical, kAlignBottom);

  // An open flat line without extrapolation: at its first point, which lies well inside.
  const Points flat{{0.3f, 0.5f}, {0.5f, 0.5f}, {0.7f, 0.52f}, {1.0f, 0.52f}};
  spot = FindContourLabelSpot(flat, 0.02f, false, plot);
  EXPECT_EQ(spot->at, flat[0]);
  EXPECT_EQ(spot->horizontal, kAlignRight);
  EXPECT_EQ(spot->vertical, kAlignBaseline);

  // With extrapolation drawn: on the middle piece, which is long enough.
  spot = FindContourLabelSpot(flat, 0.02f, true, plot);
  EXPECT_NEAR(spot->at.x, 0.6f, 1e-6f);
  EXPECT_EQ(spot->horizontal, kAlignRight);  // rises to the right
  EXPECT_EQ(spot->vertical, kAlignBottom);

  // A steep open line ending at the border: at its inner last point, text above it.
  const Points steep{{0.5f, 0}, {0.5f, 0.2f}, {0.51f, 0.5f}};
  spot = FindContourLabelSpot(steep, 0.02f, false, plot);
  EXPECT_EQ(spot->at, steep[2]);
  EXPECT_EQ(spot->horizontal, kAlignCentre);
  EXPECT_EQ(spot->vertical, kAlignBottom);

  EXPECT_FALSE(FindContourLabelSpot({{0.5f, 0.5f}}, 0.02f, false, plot));
}

// The significant digits of a number's text: without sign, point, and the zeros that only place it.
std::size_t SignificantDigits(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '-' || c == '.'; }), text.end());
  const std::size_t first = text.find_first_not_of('0'), last = text.find_last_not_of('0');
  return first == std::string::npos ? 0 : last - first + 1;
}

// A surface in units 1e-12 to 1e12: the proposed levels, one typed beside them, the levels box,
// the labels and a graph file all show each level with the digits it needs (a nice level's few,
// the typed one's as typed), and every text reads back as the level traced.
TEST(SurfaceTest, LevelTextsKeepTheirDigitsInAnyUnits) {
  const struct {
    double unit;
    const char* typed;  // 2.25 units
  } cases[] = {{1e-12, "0.00000000000225"}, {1e-6, "0.00000225"}, {1, "2.25"}, {1e6, "2250000"},
               {1e12, "2250000000000"}};
  const SurfaceGrid grid = Grid(-2, 2, 21);
  struct Counter : ObjectIdSource {
    int next = 0;
    int NextObjectId() override { return ++next; }
  } ids;
  const CDiagrAttributes attributes;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "units " << c.unit);
    const std::vector<float> z =
        Values(grid, [&c](float x, float y) { return static_cast<float>((x * x + y * y) * c.unit); });
    const std::optional<LevelProposal> proposal = ProposeContourLevels(z, std::nullopt);
    ASSERT_TRUE(proposal);
    std::vector<double> levels = proposal->levels;
    models::ContourLevelsDlg box(levels, proposal->low, proposal->high);
    ASSERT_FALSE(box.Add(std::strtod(c.typed, nullptr)));
    ASSERT_FALSE(box.Ok());
    const std::vector<std::string> texts = box.Texts();
    ASSERT_EQ(texts.size(), levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
      EXPECT_EQ(std::strtod(texts[k].c_str(), nullptr), levels[k]) << texts[k];
      EXPECT_LE(SignificantDigits(texts[k]), 3u) << texts[k];
    }
    ASSERT_NE(std::find(texts.begin(), texts.end(), c.typed), texts.end());

    ContourSurface surface;
    ASSERT_TRUE(surface.Create(grid, levels, z, NoSmoothing(), 0, true, nullptr));
    grapher::Archive out;
    surface.Serialize(out);
    grapher::Archive in(out.Bytes());
    ContourSurface loaded;
    loaded.Serialize(in);
    ASSERT_EQ(loaded.Levels(), surface.Levels());
    for (const ContourSurface* shown : {&surface, &loaded}) {
      CDiagrComposite target("Surface", 0);
      ASSERT_TRUE(shown->CreateComposite(XYDrawing{Scaling(), WorldRect(), &ids, &attributes}, target, 1));
      ASSERT_EQ(target.GetCount(), static_cast<int>(shown->Levels().size()));
      std::vector<std::string> names, labelled;
      for (CDiagrPart* part : target.Children()) {
        names.push_back(part->GetComposite()->GetName());
        part->GetComposite()->ForEachLeaf([&](CGrObject& object) {
          if (const auto* label = dynamic_cast<const CGrLabel*>(&object))
            labelled.push_back("Contour level " + label->Label().GetText());
        });
      }
      for (std::size_t k = 0; k < shown->Levels().size(); ++k) {
        const std::string text = *std::find_if(texts.begin(), texts.end(), [&](const std::string& t) {
          return std::strtod(t.c_str(), nullptr) == shown->Levels()[k];
        });
        EXPECT_EQ(names[k], "Contour level " + text);
      }
      EXPECT_FALSE(labelled.empty());
      for (const std::string& label : labelled) EXPECT_NE(std::find(names.begin(), names.end(), label), names.end());
      EXPECT_NE(std::find(names.begin(), names.end(), std::string("Contour level ") + c.typed), names.end());
    }
  }
}

// Circles of a paraboloid, each covered by symbols all round but for one free arc at a drawn
// angle (the line's middle and ends taken too): every level finds its label on its free arc,
// clear of every symbol and of the other labels, its line leaving a gap only there; a circle
// covered all round keeps no label and is named.
TEST(SurfaceTest, ALevelFindsItsLabelWhereverItsLineHasRoomOrIsNamed) {
  const SurfaceGrid grid = Grid(-1, 1, 81);
  ContourSurface surface;
  const std::vector<double> levels{0.16, 0.36, 0.64};
  ASSERT_TRUE(surface.Create(grid, levels, Values(grid, [](float x, float y) { return x * x + y * y; }), NoSmoothing(),
                             0, false, nullptr));
  struct Counter : ObjectIdSource {
    int next = 0;
    int NextObjectId() override { return ++next; }
  } ids;
  CDiagrAttributes attributes;
  attributes.itemLabels[1].fontSize = 0.05f;
  constexpr float kPi = 3.14159265f;
  const float symbol = 0.03f;
  std::mt19937 random(136);
  for (int draw = 0; draw < 24; ++draw) {
    // The free arc of each circle, and whether the last circle is covered whole.
    std::vector<float> freeFrom;
    for (std::size_t k = 0; k < levels.size(); ++k) freeFrom.push_back(static_cast<float>(random() % 360) * kPi / 180);
    const bool coverLast = draw % 4 == 3;
    std::vector<WorldRect> symbols;
    for (std::size_t k = 0; k < levels.size(); ++k) {
      const float r = std::sqrt(static_cast<float>(levels[k]));
      for (int step = 0; step < 120; ++step) {
        const float angle = static_cast<float>(step) * 2 * kPi / 120;
        const float into = std::fmod(angle - freeFrom[k] + 4 * kPi, 2 * kPi);
        if (into < 1.6f && !(coverLast && k + 1 == levels.size())) continue;
        const Position c(r * std::cos(angle), r * std::sin(angle));
        symbols.push_back(WorldRect(c.x - symbol, c.y - symbol, c.x + symbol, c.y + symbol));
      }
    }
    std::vector<std::string> unplaced;
    XYDrawing drawing{Scaling(), WorldRect(), &ids, &attributes};
    drawing.placedLabels = &symbols;
    drawing.unplacedLabels = &unplaced;
    CDiagrComposite target("Surface", 0);
    ASSERT_TRUE(surface.CreateComposite(drawing, target, 1));
    ASSERT_EQ(target.GetCount(), 3);
    std::vector<WorldRect> labelBoxes;
    for (std::size_t k = 0; k < levels.size(); ++k) {
      const CDiagrComposite& level = *target.Children()[k]->GetComposite();
      SCOPED_TRACE(level.GetName() + ", draw " + std::to_string(draw));
      std::vector<const CGrPolyLine*> lines;
      std::vector<const CGrLabel*> labels;
      level.ForEachLeaf([&](CGrObject& object) {
        if (const auto* line = dynamic_cast<const CGrPolyLine*>(&object)) lines.push_back(line);
        if (const auto* label = dynamic_cast<const CGrLabel*>(&object)) labels.push_back(label);
      });
      if (coverLast && k + 1 == levels.size()) {
        EXPECT_TRUE(labels.empty());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->Points().size(), surface.Isolines()[k]->Interpolated()[0]->Points().size());
        continue;
      }
      ASSERT_EQ(labels.size(), 1u);
      const WorldRect box = labels[0]->GetBoundingRect();
      for (const WorldRect& other : symbols) EXPECT_FALSE(box.Overlaps(other));
      for (const WorldRect& other : labelBoxes) EXPECT_FALSE(box.Overlaps(other));
      labelBoxes.push_back(box);
      for (const CGrPolyLine* line : lines) EXPECT_FALSE(testing::PassesThrough(line->Points(), labels[0]->TextBox()));
      // On the free arc, give or take the room between two symbols.
      const float angle = std::atan2(labels[0]->position.y, labels[0]->position.x);
      const float into = std::fmod(angle - freeFrom[k] + 4 * kPi, 2 * kPi);
      EXPECT_TRUE(into < 1.7f || into > 2 * kPi - 0.1f) << into;
    }
    EXPECT_EQ(unplaced, coverLast ? std::vector<std::string>{"contour level 0.64"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace graph::plots
