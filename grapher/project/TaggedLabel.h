#pragma once
// A text with an integer tag: the value of label variables and the text of graph labels.
#include <string>

namespace grapher {

class Archive;

class TaggedLabel {
 public:
  TaggedLabel() = default;
  explicit TaggedLabel(int tag) : tag_(tag) {}
  TaggedLabel(std::string text, int tag) : text_(std::move(text)), tag_(tag) {}
  virtual ~TaggedLabel() = default;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int GetTag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // Removes white space at both ends of the text.
  void Trim();
  // The text as an archive string, then the tag as a 4-byte word.
  void Serialize(Archive& archive);

  bool operator==(const TaggedLabel& other) const { return text_ == other.text_ && tag_ == other.tag_; }

 private:
  std::string text_;
  int tag_ = -1;  // -1: the label carries none
};

}  // namespace grapher
