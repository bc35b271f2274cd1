#pragma once
// The letters of an Illustrator file's strings. Its encoding vector (the standard encoding with
// the differences the file lists) holds the Windows letters of the Latin alphabet; each further
// letter a document writes takes a code the vector leaves free, named by its glyph, while free
// codes last. A letter beyond them, or beyond the Basic Multilingual Plane, is written "?" and
// named (LostLetters).

#include <string>
#include <vector>

#include "graph/attributes/SingleByteLetters.h"

namespace graph {

class AiEncoding {
 public:
  // The string's bytes for a label's text (its letters by the programs' one rule), in the order
  // they are seen, Arabic letters joined (VisualLetters): the file's text is shown left to right
  // as written. A joined form written "?" is named by its letters.
  std::string Encode(const std::string& text);
  // The vector block of the file's setup, "[" to "TE", with the codes the letters took.
  std::string Vector() const;
  const LostLetters& Lost() const { return lost_; }

 private:
  std::vector<std::pair<unsigned char, char32_t>> added_;
  LostLetters lost_;
};

}  // namespace graph
