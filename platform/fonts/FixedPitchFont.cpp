/*
 * Chooses a font for columns by measuring sample characters against the digit 0, and puts the
 * fallback family, at the same size, in place of a font that fails.
 */
#include "fonts/FixedPitchFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace platform {

bool drawsEqualAdvances(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal width = metrics.horizontalAdvance(QLatin1Char('0'));
  // Zero widths would all compare equal, so a font without a usable width must fail here.
  if (width <= 0) return false;
  for (const QChar c : QStringLiteral("iW .-|mM1lE")) {
    if (!qFuzzyCompare(metrics.horizontalAdvance(c), width)) return false;
  }
  return true;
}

QFont fixedPitchFont(const QFont& systemFixed) {
  if (drawsEqualAdvances(systemFixed)) return systemFixed;
  QFont fallback(QString::fromLatin1(kFallbackFixedPitchFamily));
  fallback.setStyleHint(QFont::TypeWriter);
  if (systemFixed.pixelSize() > 0) {
    fallback.setPixelSize(systemFixed.pixelSize());
  } else {
    fallback.setPointSizeF(systemFixed.pointSizeF());
  }
  return fallback;
}

QFont fixedPitchFont() { return fixedPitchFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)); }

}  // namespace platform
