#include "run/ProjectOutputs.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/EngineSettings.h"
#include "startup/IniFile.h"
#include "project/ProjectValidation.h"
#include "dialogue/ResultCodes.h"
#include "files/WritePlace.h"
#include "files/WriteTarget.h"

namespace gradwin::run {
namespace {

namespace fs = std::filesystem;

std::string shownName(const engine::OutputTarget& file, const fs::path& projectFolder) {
  const engine::Placement placement = engine::placementOf(file.name, projectFolder, projectFolder);
  if (placement.outside) return file.name;
  return fs::path(file.name).lexically_relative(engine::fullName(".", projectFolder)).string();
}

// Whether a code of the project's line of output codes sends a result to the SOL file; a blank
// line takes the initialization file's defaults, as the engine does.
bool codesWriteSolution(const ProjectSettings& settings, const engine::EngineSettings& engineSettings) {
  const std::size_t places = resultCodePlaces(settings);
  const std::span<const int> codes =
      settings.resultCodes.empty() ? std::span<const int>(engineSettings.outputCodes) : std::span<const int>(settings.resultCodes);
  return std::any_of(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(std::min(places, codes.size())),
                     engine::writesSolution);
}

}  // namespace

ProjectOutputs projectOutputs(const ProjectSettings& settings, const fs::path& projectFolder) {
  ProjectOutputs outputs;
  const fs::path folder = engine::fullName(".", projectFolder);
  outputs.files.push_back(
      {engine::fullName(besideProject(settings.printFile, folder).string(), folder), engine::OutputKind::PrintFile});
  if (settings.solFile.empty()) return outputs;
  // The run reads the initialization file in the project's folder, its current one.
  engine::EngineSettings engineSettings;
  const engine::IniResult ini = engine::readIni(engineSettings, engine::iniCandidates(folder.string()));
  if (!ini.path.empty()) outputs.iniFile = engine::fullName(ini.path, folder);
  if (codesWriteSolution(settings, engineSettings))
    outputs.files.push_back({engine::fullName(besideProject(settings.solFile, folder).string(), folder),
                             engine::OutputKind::Solution});
  if (engineSettings.solLevel == 2) {
    outputs.files.push_back({engine::fullName(engineSettings.specEnvFile, folder), engine::OutputKind::SpecEnvTable});
    if (!ini.path.empty() && engine::namedByIni(ini, engine::kIniTableLine)) outputs.tableIniFile = outputs.iniFile;
  }
  return outputs;
}

std::vector<std::string> projectFiles(const ProjectSettings& settings, const fs::path& conPath) {
  const fs::path folder = engine::fullName(".", conPath.parent_path());
  std::vector<std::string> files{engine::fullName(conPath.string(), folder)};
  for (const std::string* name : {&settings.speciesFile, &settings.envFile, &settings.covarFile, &settings.supplFile,
                                  &settings.solFile, &settings.permutationFile})
    if (!name->empty()) files.push_back(engine::fullName(besideProject(*name, folder).string(), folder));
  for (const engine::OutputTarget& output : projectOutputs(settings, folder).files) files.push_back(output.name);
  return files;
}

bool writesSolution(const ProjectOutputs& outputs) {
  return std::any_of(outputs.files.begin(), outputs.files.end(),
                     [](const engine::OutputTarget& file) { return file.kind == engine::OutputKind::Solution; });
}

std::vector<std::string> outputLines(const ProjectOutputs& outputs, const fs::path& projectFolder) {
  std::vector<std::string> lines;
  for (const engine::OutputTarget& file : outputs.files) {
    std::string line = std::string("Writes ") + engine::outputKindName(file.kind) + " " + shownName(file, projectFolder);
    if (file.kind == engine::OutputKind::SpecEnvTable && !outputs.tableIniFile.empty())
      line += " (" + fs::path(outputs.tableIniFile).filename().string() + ")";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> refusedOutputs(const ProjectOutputs& outputs, const fs::path& projectFolder) {
  std::vector<std::string> refusals;
  for (const engine::OutputTarget& file : outputs.files)
    if (std::string refusal = platform::writeRefusal(platform::writeTargetOf(file.name, projectFolder)); !refusal.empty())
      refusals.push_back(std::move(refusal));
  return refusals;
}

std::optional<std::vector<AgreedOutput>> confirmRunOutputs(const ProjectDocument& doc, MessageBoxes& boxes,
                                                           const platform::GivenConsent& agreed) {
  const fs::path folder = doc.folder();
  const ProjectOutputs outputs = projectOutputs(doc.settings(), folder);
  // Where the writes land as the box is shown: the run writes only there.
  std::vector<AgreedOutput> places;
  for (const engine::OutputTarget& file : outputs.files) places.push_back({file.name, platform::writePlaceOf(file.name)});
  std::vector<engine::OutputTarget> unagreed;
  for (const engine::OutputTarget& file : outputs.files)
    if (!agreed.covers(file.name)) unagreed.push_back(file);
  const std::vector<std::string> concerns = engine::targetConcerns(unagreed, folder, folder);
  if (concerns.empty()) return places;
  std::string text = "The analysis writes these files:";
  for (const engine::OutputTarget& file : outputs.files) {
    text += std::string("\r\n   ") + engine::outputKindName(file.kind) + ": " + file.name;
    if (file.kind == engine::OutputKind::SpecEnvTable && !outputs.tableIniFile.empty())
      text += " (named by " + outputs.tableIniFile + ")";
  }
  text += "\r\n";
  for (const std::string& concern : concerns) text += "\r\n" + concern;
  text += "\r\n\r\nWrite these files all the same?";
  if (boxes.show(text, kBoxYesNo | kBoxExclamation | kBoxDefaultNo, kOutputFilesHelp) != kButtonYes) return std::nullopt;
  return places;
}

std::string movedOutputs(const std::vector<AgreedOutput>& outputs) {
  std::string text;
  for (const AgreedOutput& output : outputs)
    if (const std::string change = platform::placeChange(output.name, output.place); !change.empty())
      text += (text.empty() ? "" : "\r\n") + output.name + ": " + change;
  return text;
}

}  // namespace gradwin::run
