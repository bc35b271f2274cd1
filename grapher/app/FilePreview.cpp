/*
 * Turns a dialog's selection into one text, either a file's description or the reason there is
 * none. describeSelection settles the empty and multiple cases and passes a single path to
 * describeFile, which reads the start of the file and leaves the search for the header to
 * describeHeader. Problems come back as text in the same way as a description, so a caller cannot
 * tell them apart by type.
 */
#include "app/FilePreview.h"

#include <cstring>
#include <string_view>
#include <sys/stat.h>

#include "format/InputStream.h"

namespace gradplot {
namespace {

constexpr std::size_t kDescriptionBytes = 504;
constexpr std::size_t kTrailerBytes = 4;

struct Format {
  char mark;
  char version;
  const char* invalid;
};

Format formatOf(PreviewKind kind) {
  if (kind == PreviewKind::Graph) return {'$', '0', "Invalid file format:\r\n this is not a GradPlot for Windows graph!"};
  return {'@', '1', "Invalid file format:\r\n this is not a GradPlot project file!"};
}

std::string describeHeader(std::string_view bytes, const Format& format) {
  // The length is given because the third byte is a NUL, at which a plain literal would end.
  constexpr std::string_view kMarkRest("G4\0", 3);
  // The header need not start at byte 0. A lone mark character is passed over, but the first
  // complete mark decides the result, even if another follows.
  for (std::size_t at = bytes.find(format.mark); at != std::string_view::npos; at = bytes.find(format.mark, at + 1)) {
    if (bytes.substr(at + 1, 3) != kMarkRest) continue;
    const std::size_t start = at + 4;
    // For a mark at 0 the description starts at 4 and the trailer at 508, so 512 bytes are needed.
    if (bytes.size() < start + kDescriptionBytes + kTrailerBytes) return format.invalid;
    const std::string_view trailer = bytes.substr(start + kDescriptionBytes, kTrailerBytes);
    if (trailer[0] != '4' || trailer[2] != '$') return format.invalid;
    // For a project, '1' is accepted, '2' is reported as version 4.2 and '0' is invalid.
    if (trailer[1] == format.version) {
      const std::string_view description = bytes.substr(start, kDescriptionBytes - 1);
      return std::string(description.substr(0, description.find('\0')));
    }
    // Only a later version digit is a newer file; anything else is no header of ours.
    if (trailer[1] > format.version && trailer[1] <= '9')
      return std::string("This is a newer version (4.") + trailer[1] + ") format file\r\nand cannot be read by this program";
    return format.invalid;
  }
  return format.invalid;
}

}  // namespace

std::string describeFile(const std::string& path, PreviewKind kind) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return "Folder or system volume selected";
  fmtio::InputStream file(path);
  if (!file.is_open()) return "Cannot open the file due to this error:\r\n" + file.error();
  std::string bytes(kPreviewReadLimit, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.failed()) return "Error reading from the file:\r\n" + file.error();
  // A file shorter than the limit must not leave padding zeros that would count as header bytes.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return describeHeader(bytes, formatOf(kind));
}

std::string describeSelection(const std::vector<std::string>& selected, PreviewKind kind) {
  if (selected.empty()) return "No file selected";
  if (selected.size() > 1) return "Multiple files selected";
  return describeFile(selected.front(), kind);
}

}  // namespace gradplot
