#pragma once
// The dialog numbers the grapher's sources give to SetDialogTopic (forms/DialogTopic.h), which
// pass them as literals (or a choice of literals) so that they can be found here.
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace gradplot::helppages {

// The numbers of every SetDialogTopic call in a source text.
std::set<int> DialogNumbersIn(const std::string& text);

// The program's own .cpp and .h files under the grapher folder, by path relative to it; tests,
// test helpers, screenshots and render programs are not the program's.
std::map<std::string, std::string> GrapherSources(const std::filesystem::path& grapherFolder);

}  // namespace gradplot::helppages
