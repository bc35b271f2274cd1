#pragma once
// The data of the merge dialog: the files in merge order, the occurrence threshold as the
// field holds it, and the two switches.
#include <optional>
#include <string>
#include <vector>

#include "merge/core/MergeRun.h"

namespace merge {

inline constexpr int kMaxOccurrences = 25000;

class MergeDialogModel {
 public:
  const std::vector<std::string>& files() const { return files_; }
  void addFiles(const std::vector<std::string>& paths) { files_.insert(files_.end(), paths.begin(), paths.end()); }
  void clearFiles() { files_.clear(); }
  // The list's own order after the user dragged entries.
  void setFiles(std::vector<std::string> files) { files_ = std::move(files); }
  bool mergeEnabled() const { return !files_.empty(); }

  int minOccurrences() const { return minOccurrences_; }
  bool namesUnchecked() const { return namesUnchecked_; }
  bool tabSeparated() const { return tabSeparated_; }

  // Takes the controls' values; a bad occurrence field gives the message to show.
  std::optional<std::string> take(const std::string& occurrenceText, bool namesUnchecked, bool tabSeparated);

  MergeRequest request() const { return {files_, minOccurrences_, !namesUnchecked_, tabSeparated_}; }

 private:
  std::vector<std::string> files_;
  int minOccurrences_ = 0;
  bool namesUnchecked_ = false;
  bool tabSeparated_ = false;
};

}  // namespace merge
