#pragma once
// One press of Merge: probes every file, checks the sizes, asks for the output path (never one
// of the files merged), reads
// and filters the tables in list order and writes the merged table; every failure is one
// message and leaves no output, and so does a merge cancelled through its progress (with no
// message).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/UserPrompt.h"
#include "dialogs/WorkProgress.h"
#include "entries/graddat_api.h"

namespace merge {

struct MergeRequest {
  std::vector<std::string> files;  // in merge order
  int minOccurrences = 0;
  bool checkNames = true;
  bool tabSeparated = false;
};

// Why the merged table may not be written to `output`: it is one of the files merged, or the
// initialization file (OutputRefusal.h); empty when it may be, perhaps after a question.
std::string outputRefusal(const MergeRequest& request, const std::string& output);

// Asked for the output path (with the TAB switch, which chooses the file type); nothing on Cancel.
using OutputPathQuestion = std::function<std::optional<std::string>(bool tabSeparated)>;

// True when the merged table was written. The progress is told as each file is checked and
// read and as the table is written, from the thread the merge runs on.
bool runMerge(const MergeRequest& request, GradDatDEntry reader, platform::UserPrompt& prompt,
              const OutputPathQuestion& askOutputPath, platform::WorkProgress& progress);

inline bool runMerge(const MergeRequest& request, GradDatDEntry reader, platform::UserPrompt& prompt,
                     const OutputPathQuestion& askOutputPath) {
  platform::WorkProgress none;
  return runMerge(request, reader, prompt, askOutputPath, none);
}

}  // namespace merge
