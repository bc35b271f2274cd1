#pragma once
// A name as a data file's label holds it: the whole characters of its first 8 bytes, UTF-8 never
// cut inside a character, so that every reader reads back the label that was written. Writers
// tell the user which names their labels cut and which they numbered (LabelsKeptApart.h).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datafile {

inline constexpr std::size_t kLabelBytes = 8;

// The name's label, without the blanks that pad it.
std::string labelText(std::string_view name);

// "2 labels were cut to the 8 bytes a data file keeps of a label: Pampeliška to Pampeli, ...",
// the first ten named (a name past 64 bytes shown by its start and "..."); empty when none was.
std::string cutLabelsNote(const std::vector<std::pair<std::string, std::string>>& cut);

// "2 labels were numbered, as a label before it has the same first 8 characters: Pampeliška
// obecná to Pampel#2, ...", named alike; empty when none was.
std::string numberedLabelsNote(const std::vector<std::pair<std::string, std::string>>& numbered);

}  // namespace datafile
