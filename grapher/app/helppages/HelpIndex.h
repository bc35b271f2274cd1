#pragma once
// The help folder's two lists for dialog pages: topics.map (context id -> file) and the
// "Dialogs" list of index.html. A generated page whose file neither names yet is added to both;
// every other line, the message topics' included, stays as it is.
#include <string>
#include <vector>

#include "app/helppages/HelpPage.h"

namespace gradplot::helppages {

// topics.map with a line "0x2NNNN dialog-NNN.html" for each page it lacks, among the dialog
// lines in the order of their ids.
std::string WithDialogTopicLines(const std::string& topicsMap, const std::vector<HelpLink>& pages);

// index.html with a link for each page its "Dialogs" list lacks, in the list's order of titles
// (case ignored). Throws std::runtime_error when the index has no such list.
std::string WithDialogIndexEntries(const std::string& index, const std::vector<HelpLink>& pages);

}  // namespace gradplot::helppages
