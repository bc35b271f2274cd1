#pragma once
// A problem a program meets before it has a window of its own: said on standard error, and in
// a box where there is a display to show one (not under the offscreen or minimal platforms,
// where nobody could answer it).
#include <QString>

namespace platform {

void reportStartProblem(const QString& program, const QString& caption, const QString& text);

}  // namespace platform
