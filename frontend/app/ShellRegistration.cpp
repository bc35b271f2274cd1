/*
 * Writes and removes two small files that tell a freedesktop desktop about the program. Each text
 * carries a marker line, and that marker decides later whether a file of the same name may be
 * overwritten or deleted. Registration builds the texts, compares them with what is on disk and
 * writes just the differences. The database refreshes are returned as data for the caller to run,
 * after the files have changed.
 */
#include "app/ShellRegistration.h"

#include <fstream>
#include <sstream>

#include "files/SafeFileWriter.h"

namespace gradwin {
namespace {

constexpr const char* kMarker = "X-Gradix-Registered=gradwin";
constexpr const char* kMimeMarker = "<!-- registered by gradwin -->";

// Inside a quoted Exec argument, these characters take a backslash.
std::string quotedExecArgument(const std::string& path) {
  // Two backslashes are written because the entry is unescaped twice, first as a string value and
  // then as a quoted argument: a$b becomes a\\$b in the file.
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
    // A percent sign starts a field code in an Exec line, so it is doubled: "50%" is written as
    // "50%%".
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

// A file that is missing or cannot be opened gives an empty string, which the callers treat as
// text without a marker.
std::string textOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool holds(const std::filesystem::path& path, const std::string& marker) {
  return textOf(path).find(marker) != std::string::npos;
}

// Every start registers again: a file that says it already is not written, so a desktop
// folder the user may not write does not fail a registration that is in place. A file of the
// name without our marker is the user's own registration, kept as they wrote it.
std::optional<UnwrittenFile> writeText(const std::filesystem::path& path, const std::string& text,
                                       const std::string& marker) {
  const std::string present = textOf(path);
  if (present == text) return std::nullopt;
  std::error_code error;
  // A file that exists but cannot be read has come back as empty text, so it counts as the user's
  // and is left alone too.
  if (std::filesystem::exists(path, error) && present.find(marker) == std::string::npos) return std::nullopt;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return UnwrittenFile{path, platform::Outcome::failure("its folder cannot be made: " + error.message())};
  if (platform::Outcome written = platform::writeWholeFile(path.string(), text); !written)
    return UnwrittenFile{path, std::move(written)};
  return std::nullopt;
}

}  // namespace

ShellFiles shellFiles(const std::filesystem::path& userDataFolder) {
  return {userDataFolder / "applications" / "gradwin.desktop", userDataFolder / "mime" / "packages" / "gradwin-project.xml"};
}

std::string desktopEntryText(const std::string& programPath) {
  return "[Desktop Entry]\nType=Application\nName=Gradix for Windows\nComment=Gradix ordination project\nExec=" +
         quotedExecArgument(programPath) + " %f\nMimeType=application/x-gradwin-project;\nTerminal=false\n" + kMarker +
         "\n";
}

std::string mimeTypeText() {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kMimeMarker +
         "\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"application/x-gradwin-project\">\n"
         "    <comment>Gradix ordination project</comment>\n"
         "    <glob pattern=\"*.con\"/>\n"
         "  </mime-type>\n</mime-info>\n";
}

// Both files are attempted before either result is looked at, so a failed desktop entry does not
// hold back the MIME type. When both fail, the desktop entry's failure is the one returned.
std::optional<UnwrittenFile> registerShell(const ShellFiles& files, const std::string& programPath) {
  auto entry = writeText(files.desktopEntry, desktopEntryText(programPath), kMarker);
  auto mime = writeText(files.mimeType, mimeTypeText(), kMimeMarker);
  return entry ? std::move(entry) : std::move(mime);
}

std::vector<DatabaseRefresh> databaseRefreshes(const ShellFiles& files) {
  // The MIME tool works on the "mime" folder, two levels above the package file, while the desktop
  // tool takes the folder that holds the entry itself.
  return {{"update-mime-database", files.mimeType.parent_path().parent_path()},
          {"update-desktop-database", files.desktopEntry.parent_path()}};
}

// The marker check also covers a missing file, whose text is empty. A removal that fails is
// ignored, since the error code is not read.
void unregisterShell(const ShellFiles& files) {
  std::error_code error;
  if (holds(files.desktopEntry, kMarker)) std::filesystem::remove(files.desktopEntry, error);
  if (holds(files.mimeType, kMimeMarker)) std::filesystem::remove(files.mimeType, error);
}

}  // namespace gradwin
