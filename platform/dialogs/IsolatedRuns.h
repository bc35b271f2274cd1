#pragma once
// Lines where names stand beside numbers are shown left to right whatever script a name is in:
// each stretch of words that holds a right-to-left letter is set apart as a run of its own
// (between U+2068 and U+2069), so that it neither moves the cells beside it nor draws their
// digits and signs into its direction. Only what is shown gets the marks: what is saved,
// measured or searched is the text without them.
#include <QString>
#include <string>

namespace platform {

// A stretch is set apart when one of its words holds a right-to-left letter.
QString isolatingRightToLeft(const QString& text);
QString withoutIsolates(QString text);
// Bytes of a line of names and numbers as shown (platform::displayText), stretches set apart.
QString displayRow(const std::string& bytes);
// Whether the letter at a position of the shown text is a mark that sets a stretch apart.
bool isIsolateMark(QChar letter);

}  // namespace platform
