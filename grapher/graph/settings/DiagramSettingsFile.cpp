/*
 * Saves and loads the diagram part of the settings as a fixed-size text header followed by an
 * archive body. Saving builds all bytes in memory and hands them over in one write, which takes
 * effect at the commit. Loading checks size, reading, header and body in that order, and the
 * caller's settings change only after the last check has passed. Failures are shown to the user
 * and returned as false.
 */
#include "graph/settings/DiagramSettingsFile.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "format/InputStream.h"
#include "project/CannotText.h"
#include "files/Outcome.h"
#include "files/SafeFileWriter.h"

namespace graph {
namespace {

using Icon = grapher::UserMessages::Icon;

// The characters without the closing zero of the literal: 32 of the 64 header bytes.
constexpr std::size_t kHeaderTextSize = sizeof kGpoHeader - 1;
// Far above any real file; a larger one is not read into memory.
constexpr std::streamoff kMaxFileSize = 16 * 1024 * 1024;

constexpr const char* kSettingsUnreadable = "Cannot read diagram settings from the specified file";

// The message, then the file and why it failed.
std::string SettingsFileFailure(const char* message, const char* action, const std::string& path, const std::string& reason) {
  return std::string(message) + "\r\n" + grapher::CannotText(action, path, reason);
}

// Returns an empty string when the header fits, otherwise the message to show. The length is
// tested before the bytes are compared, so a short or empty file is never read past its end.
std::string HeaderProblem(const std::vector<std::uint8_t>& bytes, const std::string& path) {
  const char* text = reinterpret_cast<const char*>(bytes.data());
  // The extra byte compares the closing zero too, so text running on after the header is refused.
  if (bytes.size() >= kGpoHeaderSize && std::memcmp(text, kGpoHeader, kHeaderTextSize + 1) == 0) return {};
  const std::string rest = kGpoHeader + 4;
  // The same text after the first four characters means the right kind of file in another version:
  // one starting with 3.00 is reported as version 3.00, while any other difference is an invalid
  // format.
  if (bytes.size() >= kGpoHeaderSize && std::memcmp(text + 4, rest.c_str(), rest.size() + 1) == 0)
    return "Cannot open settings file " + path + ":\r\n Different GPO format version (" + std::string(text, 4) + ")";
  return "Cannot open settings file " + path + ":\r\n Invalid file format";
}

}  // namespace

bool SaveDiagramSettings(const std::string& path, DiagramSettings& settings, grapher::UserMessages& messages) {
  platform::SafeFileWriter writer(path);
  if (!writer.isOpen()) {
    messages.Show(SettingsFileFailure("Cannot open the specified file with diagram setings", "open", path, writer.error()),
                  Icon::Exclamation, 513);
    return false;
  }
  const bool modified = settings.modified;
  grapher::Archive archive;
  settings.SerializeDiagramSettings(archive);
  settings.modified = modified;
  std::string bytes(kGpoHeader, kHeaderTextSize);
  // Pads with zero bytes so that the body starts at byte 64, where loading expects it.
  bytes.resize(kGpoHeaderSize, '\0');
  bytes.append(archive.Bytes().begin(), archive.Bytes().end());
  writer.write(bytes);
  if (const platform::Outcome saved = writer.commit(); !saved) {
    messages.Show(SettingsFileFailure("Cannot write diagram settings to the specified file", "save", path, saved.reason()),
                  Icon::Exclamation, 512);
    return false;
  }
  return true;
}

bool LoadDiagramSettings(const std::string& path, DiagramSettings& settings, grapher::UserMessages& messages) {
  fmtio::InputStream in(path);
  if (!in.is_open()) {
    messages.Show(SettingsFileFailure("Cannot open the specified file with diagram settings", "open", path, in.error()),
                  Icon::Exclamation, 511);
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0);
  // Tested before the bytes are read into the vector, so the limit also bounds the memory used.
  if (size > kMaxFileSize) {
    messages.Show(SettingsFileFailure(kSettingsUnreadable, "read", path, "the file is larger than any settings file"),
                  Icon::Exclamation, 510);
    return false;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.failed()) {
    messages.Show(SettingsFileFailure(kSettingsUnreadable, "read", path, in.error()), Icon::Exclamation, 510);
    return false;
  }
  if (const std::string problem = HeaderProblem(bytes, path); !problem.empty()) {
    messages.Show(problem, Icon::Information, 509);
    return false;
  }
  // Starts from the current settings, so what the file does not hold, such as the model options,
  // keeps its value. An archive error midway spoils only this copy.
  DiagramSettings loaded = settings;
  try {
    // HeaderProblem has made sure of at least 64 bytes, so the start of the body lies within the
    // vector.
    grapher::Archive archive(std::vector<std::uint8_t>(bytes.begin() + kGpoHeaderSize, bytes.end()));
    loaded.SerializeDiagramSettings(archive);
  } catch (const grapher::ArchiveError&) {
    messages.Show(SettingsFileFailure(kSettingsUnreadable, "read", path, "the file is damaged or cut short"), Icon::Exclamation,
                  510);
    return false;
  }
  // Limits the copy before it is handed over, so the caller never sees values out of range.
  loaded.LimitDiagramPart();
  settings = loaded;
  return true;
}

}  // namespace graph
