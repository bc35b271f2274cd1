#pragma once
// The desktop's knowledge of the program: a desktop entry that opens project files with
// gradwin and a MIME type for ".con" files, in the user's data folder. Unregistering removes
// only these files, and only when they are ours.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/Outcome.h"

namespace gradwin {

struct ShellFiles {
  std::filesystem::path desktopEntry;  // <data>/applications/gradwin.desktop
  std::filesystem::path mimeType;      // <data>/mime/packages/gradwin-project.xml
};

ShellFiles shellFiles(const std::filesystem::path& userDataFolder);

// The desktop entry's text; the program path is quoted as desktop entries require.
std::string desktopEntryText(const std::string& programPath);
std::string mimeTypeText();

// A file of the registration that could not be written, and why.
struct UnwrittenFile {
  std::filesystem::path file;
  platform::Outcome why;
};

// Writes both files (a file that already holds its text, or that gradwin did not write, is left
// alone); the first that could not be written, if any.
std::optional<UnwrittenFile> registerShell(const ShellFiles& files, const std::string& programPath);
void unregisterShell(const ShellFiles& files);

// The desktop reads its MIME and desktop-entry databases, not the files: after registering
// or unregistering, these programs rebuild the user's databases over the given folders.
struct DatabaseRefresh {
  std::string program;
  std::filesystem::path folder;
};
std::vector<DatabaseRefresh> databaseRefreshes(const ShellFiles& files);

}  // namespace gradwin
