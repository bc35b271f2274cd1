#pragma once
// What the front-end's command line asks for: removing the shell registration, and the
// project to open (the last named file that exists).
#include <functional>
#include <string>
#include <vector>

#include "files/Outcome.h"
#include "files/RegularFile.h"

namespace gradwin {

// A name on the command line that names no file to open, and why.
struct UnopenableName {
  std::string path;
  platform::Outcome why;
};

struct CommandLine {
  bool unregister = false;
  std::string project;           // empty: none
  std::string refusedTooLong;    // an existing path too long for the project field
  std::vector<UnopenableName> unopenable;  // told to the user, not silently passed over
};

inline constexpr std::size_t kLongestCommandLinePath = 255;

// Whether `path` names an existing regular file; why not when it does not (the check gradplot
// makes of a file handed over to it).
using platform::regularFile;

// `arguments` without the program name. An option begins with "-"; one that is a prefix of
// "unregister" (any case) ends the reading at once. Paths longer than 255 characters are
// refused, never cut.
CommandLine readCommandLine(const std::vector<std::string>& arguments,
                            const std::function<platform::Outcome(const std::string&)>& fileCheck = regularFile);

// A project file as the document templates match it: a name without extension is matched
// as if it ended in ".con"; only project files match.
bool matchesProjectTemplate(const std::string& path);

// The same as a reason for the user: "it is not a Gradix project file (.CON)" when no template
// matches.
platform::Outcome projectTemplateMatch(const std::string& path);

// The files of a drop to open: only its projects, since a drop may bring a project together
// with its data files; a drop that brings no project opens them all, each to be refused with
// the box any other way of opening shows.
std::vector<std::string> droppedFilesToOpen(const std::vector<std::string>& dropped);

}  // namespace gradwin
