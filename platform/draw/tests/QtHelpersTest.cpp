#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QRawFont>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "draw/TextMeasurer.h"
#include "draw/qt/FallbackText.h"
#include "draw/qt/PageLayout.h"
#include "draw/qt/QtTextMeasurer.h"
#include "draw/qt/ToolBars.h"
#include "testing/PropertyCases.h"
#include "testing/QtTestApp.h"
#include "testing/ScriptNames.h"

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

// Whether an installed face of its own (not the toolkit's last resort, which claims every letter
// and draws boxes) holds the letter.
bool InstalledFaceHolds(char32_t letter) {
  static const std::vector<QRawFont> faces = [] {
    std::vector<QRawFont> all;
    for (const QString& family : QFontDatabase::families()) {
      QFont alone(family);
      alone.setStyleStrategy(QFont::NoFontMerging);
      const QRawFont face = QRawFont::fromFont(alone);
      if (face.isValid() && !face.supportsCharacter(char32_t{0xFFFF})) all.push_back(face);
    }
    return all;
  }();
  return std::any_of(faces.begin(), faces.end(), [letter](const QRawFont& face) { return face.supportsCharacter(letter); });
}

// The names of the scripts no face may hold, and names of every kind of letter.
std::vector<QString> NamesOfEveryKind(unsigned seed, std::size_t count) {
  std::vector<QString> names;
  for (const char* name : {"\u0f40\u0f66\u0f90", "\u1780\u179f\u17d2\u178f", "\u1019\u103c", "\u0c95\u0cbf", "\u182e\u1820",
                           "\U0001E900\U0001E922", "\u1100\u1161", "Poa \u0378", "\u0645\u200c\u06cc", "a\u202eabc",
                           "\u0600\u0661\u0662"})
    names.push_back(QString::fromUtf8(name));
  std::mt19937 random(seed);
  for (std::size_t k = 0; k < count; ++k) names.push_back(QString::fromStdString(platformtest::nameOfEveryKind(random)));
  return names;
}

QImage Drawn(const FallbackText& text) {
  QImage image(static_cast<int>(text.Width()) + 20, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  text.Draw(painter, QPointF(10, 40));
  return image;
}

// A name with letters no installed face holds (scripts a machine has no font for, private use,
// code points no letter yet) is drawn with "?" for each of them, and the log names each such
// letter once: a log that shows its notes through the same fallback, as the program's log
// views do, gets no note of its own notes.
TEST(FallbackTextTest, ALetterNoFaceHoldsIsDrawnAsTheStandInAndNamedOnce) {
  platformtest::qtApp();
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(20);
  std::vector<std::string> notes;
  SetUndrawnLettersLog([&notes, &font](const std::string& note) {
    notes.push_back(note);
    // Far more notes than letters: a note of a note, counted below rather than followed on.
    if (notes.size() > 1000) return true;
    const QString shown = QString::fromStdString(note);
    const FallbackText inDiagram(shown, font);
    FallbackFormats(shown, font);
    return true;
  });
  std::set<char32_t> unheld;
  for (const QString& name : NamesOfEveryKind(1491, propertytest::propertyCases(150))) {
    SCOPED_TRACE(name.toStdString());
    QString standIns, letters;
    for (const char32_t letter : name.toUcs4()) {
      const QString alone = QStringView(QChar::fromUcs4(letter)).toString();
      const bool held = !TakesInk(letter) || InstalledFaceHolds(letter);
      standIns += held ? alone : QStringLiteral("?");
      if (!held && !letters.contains(alone)) letters += alone;
      if (!held) unheld.insert(letter);
    }
    // A separator of lines stands as "?" too: a label is one line.
    standIns = platform::withoutLineBreaks(standIns);
    EXPECT_EQ(WithStandIns(name), standIns);
    const FallbackText text(name, font);
    EXPECT_EQ(text.Undrawn(), letters);
    const FallbackText asStood(standIns, font);
    EXPECT_EQ(text.Width(), asStood.Width());
    EXPECT_EQ(Drawn(text), Drawn(asStood));
  }
  SetUndrawnLettersLog(nullptr);
  EXPECT_LE(notes.size(), unheld.size());
  // Each note names its letters by their codes in its first brackets.
  for (const char32_t letter : unheld) {
    const std::string code = QStringLiteral("U+%1").arg(static_cast<unsigned>(letter), 4, 16, QLatin1Char('0')).toUpper().toStdString();
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                            [&](const std::string& n) {
                              const std::size_t from = n.find(" (U+"), to = n.find(')', from);
                              const std::string codes = n.substr(from + 1, to - from);
                              return codes.find(code + " ") != std::string::npos || codes.find(code + ")") != std::string::npos;
                            }),
              1)
        << code;
  }
}

// A whole letter is drawn when each of its letters that take ink is held by some face: a
// joiner, a mark of direction or a variation selector beside them never leaves it out, nor a
// letter whose marks no face holds with it.
TEST(FallbackTextTest, FormatLettersNeverLeaveAWholeLetterUndrawn) {
  platformtest::qtApp();
  std::vector<std::string> notes;
  SetUndrawnLettersLog([&notes](const std::string& note) {
    notes.push_back(note);
    return true;
  });
  const auto ink = [](const FallbackText& text) {
    const QImage image = Drawn(text);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += image.pixel(x, y) != qRgb(255, 255, 255);
    return dark;
  };
  for (const char* family : {"DejaVu Sans", "DejaVu Sans Mono", "Standard Symbols PS"}) {
    QFont font{QString::fromUtf8(family)};
    font.setPixelSize(20);
    for (const char* name : {"\u0645\u200c\u06cc", "\u0645\u06cc", "\u0915\u094d\u200d", "\u2744\ufe0f", "\u200f\u05d0\u05dc",
                             "a\u200db", "\u03bb\u0301\u20dd", "\U0001F469\u200d\U0001F52C"}) {
      const QString letters = QString::fromUtf8(name);
      SCOPED_TRACE(std::string(name) + " in " + family);
      bool held = true;
      for (const char32_t letter : letters.toUcs4()) held = held && (!TakesInk(letter) || InstalledFaceHolds(letter));
      if (!held) continue;
      const FallbackText text(letters, font);
      EXPECT_EQ(text.Undrawn(), QString());
      EXPECT_GT(ink(text), 0);
    }
  }
  SetUndrawnLettersLog(nullptr);
  EXPECT_EQ(notes, std::vector<std::string>());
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
