#pragma once
// Lines where names stand beside numbers are shown left to right whatever script a name is in:
// each stretch of words that holds a right-to-left letter, an Arabic number or a control of
// direction (an override pasted with a name) is set apart as a run of its own (between U+2068 and
// U+2069, its own isolates balanced inside), so that it neither moves the cells beside it nor
// draws their digits and signs into its direction; a stretch that holds a letter of a script other than
// Latin is followed by a mark of no width that keeps the blanks and digits after it in the
// line's own font. Only what is shown gets the marks: what is saved, measured or searched is the
// text without them.
#include <QString>
#include <string>
#include <vector>

#include "text/TextSpan.h"

namespace platform {

// A stretch is set apart when one of its words holds a letter that may turn its neighbours about.
QString isolatingRightToLeft(const QString& text);
QString withoutIsolates(QString text);
// Bytes of a line of names and numbers as shown (platform::displayText), stretches set apart.
QString displayRow(const std::string& bytes);
// Bytes of a line a writer put names in (a model's formula) as shown, each name that holds a
// letter that may turn its neighbours about set apart on its own, whatever signs join it to the
// next.
QString isolatingNames(const std::string& bytes, const std::vector<TextSpan>& names);
// The line with "?" for each letter the toolkit takes as the end of a line, a paragraph or one of
// a text document's frames (U+2028, U+2029, U+FDD0, U+FDD1): a name's letter never breaks the
// line it stands in. One unit for one, so that positions stay.
QString withoutLineBreaks(QString line);
// Whether the letter at a position of the shown text is one of those marks.
bool isIsolateMark(QChar letter);

}  // namespace platform
