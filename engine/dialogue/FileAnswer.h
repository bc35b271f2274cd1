#pragma once
// How a file-name line of a CON file reads, for the engine's dialogue and for every program
// that reads CON files: the name field is the 255 columns after column 1 (a replayed line's
// first column is its margin), up to an equals sign that starts the line's comment. A field
// whose first 40 columns are blank, or that asks for the
// initialization file's name ("from ini"), keeps the question's default; "S" or "s" alone in
// column 1 or 2 skips the file; anything else is the name, without its outer blanks. A line
// whose answer was left blank therefore keeps the default however long its comment.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Longest file name that the engine's name fields hold.
inline constexpr std::size_t kMaxFileName = 255;

enum class FileAnswerKind { Default, Skip, Name };

struct FileAnswer {
  FileAnswerKind kind = FileAnswerKind::Default;
  std::string name;  // for Name only
};

// The name field of a replayed answer line.
std::string_view nameFieldOf(std::string_view line);

// What the field answers (for a typed answer, the whole line is the field).
FileAnswer fileAnswerOf(std::string_view field);

// "S" or "s" followed by blanks up to `columns` columns.
bool isSkip(std::string_view answer, std::size_t columns);

// Columns first..last (counted from 1) of a fixed-column line, padded with blanks.
std::string columns(std::string_view text, std::size_t first, std::size_t last);

// The text without its leading and trailing blanks.
std::string trimmed(std::string_view text);

}  // namespace engine
