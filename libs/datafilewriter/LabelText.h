#pragma once
// A name as a data file's label holds it: the whole characters of its first 8 bytes, UTF-8 never
// cut inside a character, so that every reader reads back the label that was written. Writers
// tell the user which names their labels cut.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datafile {

inline constexpr std::size_t kLabelBytes = 8;

// The name's label, without the blanks that pad it.
std::string labelText(std::string_view name);

// (name, label) for each name whose label keeps less of it than its text without its trailing
// blanks, in the order of the names.
std::vector<std::pair<std::string, std::string>> cutLabels(const std::vector<std::string>& names);

// "2 labels were cut to the 8 bytes a data file keeps of a label: Pampeliška to Pampeli, ...",
// the first ten named (a name past 64 bytes shown by its start and "..."); empty when none was.
std::string cutLabelsNote(const std::vector<std::pair<std::string, std::string>>& cut);

}  // namespace datafile
