#pragma once
// The font for text laid out in columns (the engine's tables in a log, a report): one whose
// characters all have the same width. Qt's fixed-pitch flag is not enough to find it: some
// monospace fonts are not flagged (their few double-width glyphs make the font database call
// them proportional), so the font is judged by what it draws.
#include <QFont>

namespace platform {

// The family used when the system's fixed font does not draw equal advances; the install
// script brings it.
inline constexpr const char* kFallbackFixedPitchFamily = "DejaVu Sans Mono";

// True when the font's letters, digits, blank and signs all advance by the same width.
bool drawsEqualAdvances(const QFont& font);

// `systemFixed` when it draws equal advances, else the fallback family.
QFont fixedPitchFont(const QFont& systemFixed);

// The system's fixed font, or the fallback: for the log, its printout and reports.
QFont fixedPitchFont();

}  // namespace platform
