#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "fonts/FixedPitchFont.h"

namespace platform {
namespace {

QFont family(const char* name, int pixels = 14) {
  QFont font(QString::fromLatin1(name));
  font.setPixelSize(pixels);
  return font;
}

// What the user sees: a column of engine output lines up when runs of narrow, wide and blank
// characters take the same room.
void expectColumnsLineUp(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal digits = metrics.horizontalAdvance(QStringLiteral("0123456789"));
  for (const QString& run : {QStringLiteral("iiiiiiiiii"), QStringLiteral("WWWWWWWWWW"), QStringLiteral("          "),
                             QStringLiteral("-.-.-.-.-."), QStringLiteral("mmmmmmmmmm")})
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(run), digits)
        << run.toStdString() << " in " << QFontInfo(font).family().toStdString();
}

TEST(FixedPitchFontTest, TheChosenFontLinesUpColumns) {
  const QFont font = fixedPitchFont();
  expectColumnsLineUp(font);
  EXPECT_TRUE(drawsEqualAdvances(font));
}

// Noto Sans Mono, the monospace font of many desktops, is one that Qt need not flag as fixed;
// it is judged by its widths like the others (and skipped where it is not installed).
struct Case {
  const char* family;
  bool equalAdvances;
};

TEST(FixedPitchFontTest, FontsAreJudgedByTheWidthsTheyDraw) {
  for (const Case& c : {Case{"DejaVu Sans Mono", true}, Case{"Noto Sans Mono", true}, Case{"DejaVu Sans", false},
                        Case{"DejaVu Serif", false}}) {
    if (!QFontDatabase::hasFamily(QString::fromLatin1(c.family))) continue;
    const QFont candidate = family(c.family);
    ASSERT_EQ(QFontInfo(candidate).family(), QString::fromLatin1(c.family));
    EXPECT_EQ(drawsEqualAdvances(candidate), c.equalAdvances) << c.family;
    const QFont chosen = fixedPitchFont(candidate);
    EXPECT_EQ(QFontInfo(chosen).family(),
              QString::fromLatin1(c.equalAdvances ? c.family : kFallbackFixedPitchFamily)) << c.family;
    EXPECT_EQ(chosen.pixelSize(), 14) << c.family;
    expectColumnsLineUp(chosen);
  }
}

TEST(FixedPitchFontTest, TheFallbackKeepsAPointSize) {
  QFont proportional(QStringLiteral("DejaVu Sans"));
  proportional.setPointSize(11);
  EXPECT_EQ(fixedPitchFont(proportional).pointSize(), 11);
}

}  // namespace
}  // namespace platform
