#include "graph/settings/DiagramSettingsFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "SafeFileWriter.h"

namespace graph {
namespace {

using Icon = grapher::UserMessages::Icon;

constexpr std::size_t kHeaderTextSize = sizeof kGpoHeader - 1;
// Far above any real file; a larger one is not read into memory.
constexpr std::streamoff kMaxFileSize = 16 * 1024 * 1024;

std::string HeaderProblem(const std::vector<std::uint8_t>& bytes) {
  const char* text = reinterpret_cast<const char*>(bytes.data());
  if (bytes.size() >= kGpoHeaderSize && std::memcmp(text, kGpoHeader, kHeaderTextSize + 1) == 0) return {};
  const std::string rest = kGpoHeader + 4;
  if (bytes.size() >= kGpoHeaderSize && std::memcmp(text + 4, rest.c_str(), rest.size() + 1) == 0)
    return "Cannot open settings file:\r\n Different GPO format version (" + std::string(text, 4) + ")";
  return "Cannot open settings file:\r\n Invalid file format";
}

}  // namespace

bool SaveDiagramSettings(const std::string& path, DiagramSettings& settings, grapher::UserMessages& messages) {
  platform::SafeFileWriter writer(path);
  if (!writer.isOpen()) {
    messages.Show("Cannot open the specified file with diagram setings", Icon::Exclamation, 513);
    return false;
  }
  const bool modified = settings.modified;
  grapher::Archive archive;
  settings.SerializeDiagramSettings(archive);
  settings.modified = modified;
  std::string bytes(kGpoHeader, kHeaderTextSize);
  bytes.resize(kGpoHeaderSize, '\0');
  bytes.append(archive.Bytes().begin(), archive.Bytes().end());
  writer.write(bytes);
  if (!writer.commit()) {
    messages.Show("Cannot write diagram settings to the specified file", Icon::Exclamation, 512);
    return false;
  }
  return true;
}

bool LoadDiagramSettings(const std::string& path, DiagramSettings& settings, grapher::UserMessages& messages) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    messages.Show("Cannot open the specified file with diagram settings", Icon::Exclamation, 511);
    return false;
  }
  const std::streamoff size = in.tellg();
  in.seekg(0);
  if (size > kMaxFileSize) {
    messages.Show("Cannot read diagram settings from the specified file", Icon::Exclamation, 510);
    return false;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (const std::string problem = HeaderProblem(bytes); !problem.empty()) {
    messages.Show(problem, Icon::Information, 509);
    return false;
  }
  DiagramSettings loaded = settings;
  try {
    grapher::Archive archive(std::vector<std::uint8_t>(bytes.begin() + kGpoHeaderSize, bytes.end()));
    loaded.SerializeDiagramSettings(archive);
  } catch (const grapher::ArchiveError&) {
    messages.Show("Cannot read diagram settings from the specified file", Icon::Exclamation, 510);
    return false;
  }
  loaded.LimitDiagramPart();
  settings = loaded;
  return true;
}

}  // namespace graph
