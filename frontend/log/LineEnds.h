#pragma once
// The log holds its text with "\r\n" line ends, the line ends of the print files it takes in,
// so that its size limit counts two characters for each line end; the view shows it with "\n".
#include <string>
#include <string_view>

namespace gradwin {

// Decided on the evidence of the first line feed: when it is the first character or has no
// carriage return before it, every line feed becomes "\r\n"; otherwise the text is unchanged.
std::string withCrLfByFirstLineFeed(std::string text);

// "\r\n" back to "\n", for showing and for files.
std::string withoutCarriageReturns(std::string_view text);

// Any line ends to "\r\n" (the text a user edited in the view).
std::string withCrLf(std::string_view text);

}  // namespace gradwin
