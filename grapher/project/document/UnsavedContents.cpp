#include "project/document/UnsavedContents.h"

#include <cstdint>
#include <utility>

#include "project/archive/Archive.h"

namespace grapher {

UnsavedContents::UnsavedContents(std::vector<Kind> kinds) : kinds_(std::move(kinds)) {}

std::uint64_t UnsavedContents::Fingerprint(const Kind& kind) const {
  // FNV-1a over the stored bytes as they come, so that a large kind (a project's imported
  // variables) needs no copy of its stored form.
  std::uint64_t hash = 14695981039346656037ull;
  Archive archive([&hash](const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
  });
  kind.store(archive);
  archive.Finish();
  return hash;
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
