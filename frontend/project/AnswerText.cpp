/*
 * A text counts as blank when no character other than a space is found, so an empty text does and
 * a tab does not.
 */
#include "project/AnswerText.h"

namespace gradwin {

bool isAllBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace gradwin
