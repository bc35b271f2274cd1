#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPageSize>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/DisplayText.h"
#include "draw/TextMeasurer.h"
#include "draw/qt/FallbackText.h"
#include "draw/qt/PageLayout.h"
#include "draw/qt/QtTextMeasurer.h"
#include "draw/qt/ToolBars.h"
#include "testing/QtTestApp.h"

namespace draw {
namespace {

// A text measures as wide as its letters, whatever bytes write them: the same letters in UTF-8
// and in an older file's Latin-1 alike, and the fixed measurer a cell (a letter with its accents,
// two for a wide letter) three quarters of the height.
TEST(TextMeasurerTest, ATextMeasuresItsLetters) {
  platformtest::qtApp();
  LogFont font;
  font.height = -20;
  const QtTextMeasurer qt;
  const FixedTextMeasurer fixed;
  const struct {
    std::string utf8, latin1;
    int letters;
  } cases[] = {{"Fl\xc3\xa4\x63he", "Fl\xe4\x63he", 6}, {"\xc3\x89t\xc3\xa9", "\xc9t\xe9", 3}, {"Poa", "Poa", 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(qt.Extent(font, c.utf8).cx, qt.Extent(font, c.latin1).cx) << c.latin1;
    EXPECT_EQ(fixed.Extent(font, c.utf8).cx, c.letters * 15) << c.latin1;
    EXPECT_EQ(fixed.Extent(font, c.latin1).cx, c.letters * 15) << c.latin1;
  }
  EXPECT_EQ(fixed.Extent(font, "\xc5\xbb\x61\xe8\x8d\x89\xf0\x9f\x8c\xbf").cx, 6 * 15);
  EXPECT_EQ(fixed.Extent(font, "Cre\xcc\x81pide").cx, 7 * 15);
  // In a face that holds the accent (the label tests hold faces without it to their fallback).
  font.SetFace("DejaVu Sans");
  ASSERT_TRUE(QRawFont::fromFont(ToQFont(font, 1.0)).supportsCharacter(char32_t{0x301}));
  EXPECT_EQ(qt.Extent(font, "Cre\xcc\x81pide").cx, qt.Extent(font, "Cr\xc3\xa9pide").cx);
}

// In a face that holds none of a name's letters (one of symbols, or of Latin without combining
// accents), each whole letter goes to a face that holds it whole, its marks with it: the
// toolkit's own rule parts a Devanagari letter with its visarga from an accent after it, which a
// face of Latin would then draw beside them, a Myanmar consonant from its medial and a Thai tone
// mark typed after AM from both.
TEST(FallbackTextTest, AWholeLetterGoesToAnotherFaceWhole) {
  platformtest::qtApp();
  const QString names[] = {QString::fromUtf8("\u0915\u0903\u0300"),
                           QString::fromUtf8("\u1019\u103C\u1014\u103A\u1019\u102C"),
                           QString::fromUtf8("\u0E01\u0E33\u0E48")};
  QStringList families;
  for (const QString& family : QFontDatabase::families()) {
    QFont alone(family);
    alone.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont face = QRawFont::fromFont(alone);
    bool holdsAny = false;
    for (const QString& name : names)
      for (const char32_t letter : name.toUcs4()) holdsAny = holdsAny || face.supportsCharacter(letter);
    if (!holdsAny && families.size() < 8) families << family;
  }
  for (const QString& name : names) {
    const std::vector<qsizetype> starts = platform::wholeLetterUnits(name);
    for (const QString& family : families) {
      QFont font(family);
      font.setPixelSize(14);
      const std::string where = name.toStdString() + " in " + family.toStdString();
      for (const QTextLayout::FormatRange& range : FallbackFormats(name, font)) {
        EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), range.start)) << where;
        EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), range.start + range.length)) << where;
      }
    }
  }
}

TEST(PageLayoutTest, A4InTenthsOfAMillimetre) {
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 15, 10, 15),
                           QPageLayout::Millimeter);
  const PageSetup page = PageSetupFromLayout(layout);
  EXPECT_EQ(page.pageWidth, 2100);
  EXPECT_EQ(page.pageHeight, 2970);
  EXPECT_EQ(page.printableWidth, 1900);
  EXPECT_EQ(page.printableHeight, 2670);
  EXPECT_EQ(page.offsetX, 100);
  EXPECT_EQ(page.offsetY, 150);
}

TEST(PageLayoutTest, AGraphsPageGivesBackTheSameLayout) {
  for (const PageSetup page : {PageSetup{2100, 2970, 2000, 2870, 50, 50}, PageSetup{2970, 2100, 2770, 1900, 100, 120},
                               PageSetup{1500, 1000, 1500, 1000, 0, 0}}) {
    const QPageLayout layout = LayoutFromPageSetup(page);
    EXPECT_EQ(PageSetupFromLayout(layout), page);
    EXPECT_EQ(layout.orientation(), page.pageWidth > page.pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
}

TEST(ToolBarsTest, ANewBarLandsRightOfItsNeighbour) {
  platformtest::qtApp();
  QMainWindow frame;
  QToolBar* first = CreateFrameToolBar(&frame, "Standard", {});
  QToolBar* last = CreateFrameToolBar(&frame, "Drawing", {});
  DockToolBarNextTo(&frame, first, Qt::TopToolBarArea, nullptr);
  DockToolBarNextTo(&frame, last, Qt::TopToolBarArea, nullptr);
  QToolBar* middle = CreateFrameToolBar(&frame, "Zoom", {new QAction("Zoom in", &frame)});
  DockToolBarNextTo(&frame, middle, Qt::TopToolBarArea, first);
  frame.resize(600, 300);
  frame.show();
  QApplication::processEvents();
  EXPECT_EQ(middle->actions().size(), 1);
  EXPECT_EQ(frame.toolBarArea(middle), Qt::TopToolBarArea);
  EXPECT_LT(first->geometry().left(), middle->geometry().left());
  EXPECT_LT(middle->geometry().left(), last->geometry().left());
  EXPECT_EQ(CreateFrameToolBar(nullptr, "x", {}), nullptr);
}

}  // namespace
}  // namespace draw
