/*
 * Composes a box's text, leaving it unchanged when its number is 0.
 */
#include "log/LogPrompts.h"

#include "services/MessageBoxes.h"

namespace gradwin {

std::string boxText(const LogBox& box) { return box.number == 0 ? box.text : numberedText(box.text, box.number); }

}  // namespace gradwin
