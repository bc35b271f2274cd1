/*
 * Trims a label's text and passes it, then its tag, through an archive in the one order that
 * storing and loading share.
 */
#include "project/TaggedLabel.h"

#include "project/archive/Archive.h"

namespace grapher {

void TaggedLabel::Trim() {
  const char* blanks = " \t\r\n\v\f";
  const auto first = text_.find_first_not_of(blanks);
  if (first == std::string::npos) {
    text_.clear();
    return;
  }
  text_ = text_.substr(first, text_.find_last_not_of(blanks) - first + 1);
}

void TaggedLabel::Serialize(Archive& archive) {
  archive.Io(text_);
  std::int32_t tag = tag_;
  archive.Io(tag);
  tag_ = tag;
}

}  // namespace grapher
