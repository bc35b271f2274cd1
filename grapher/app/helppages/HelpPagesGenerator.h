#pragma once
// Writes the dialogs' help pages from the dialogs: each sample's window is built, its page read
// from what it really has, given its hand-written purpose and written into the help folder.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/helppages/Purposes.h"
#include "app/helppages/samples/DialogSamples.h"

namespace gradplot::helppages {

struct GeneratedPage {
  int number;
  std::string title;
  std::string html;
};

// The page of every sample, in the samples' order. Throws std::runtime_error naming a sample
// that has no purpose.
std::vector<GeneratedPage> GeneratePages(const std::vector<DialogSample>& samples,
                                         const std::map<int, Purpose>& purposes);

// Writes each page as dialog-NNN.html into `folder` and adds the pages that are new to the
// folder's topics.map and index.html, where the folder has them.
void WriteHelpFolder(const std::filesystem::path& folder, const std::vector<GeneratedPage>& pages);

}  // namespace gradplot::helppages
