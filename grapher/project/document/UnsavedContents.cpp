#include "project/document/UnsavedContents.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "project/archive/Archive.h"

namespace grapher {

UnsavedContents::UnsavedContents(std::vector<Kind> kinds) : kinds_(std::move(kinds)) {}

std::size_t UnsavedContents::Fingerprint(const Kind& kind) const {
  Archive archive;
  kind.store(archive);
  const std::vector<std::uint8_t>& bytes = archive.Bytes();
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void UnsavedContents::MarkSaved() {
  saved_.clear();
  for (const Kind& kind : kinds_) saved_.push_back(Fingerprint(kind));
}

std::vector<std::string> UnsavedContents::Changed() const {
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < kinds_.size(); ++i)
    if (i >= saved_.size() || Fingerprint(kinds_[i]) != saved_[i]) changed.push_back(kinds_[i].name);
  return changed;
}

std::string JoinedNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace grapher
