#include "run/ProjectOutputs.h"

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "core/EngineSettings.h"
#include "dialogue/ResultCodes.h"
#include "startup/IniFile.h"
#include "io/OutputTarget.h"
#include "io/ProjectFiles.h"
#include "io/RunFileRoles.h"
#include "project/GradwinProjectSettings.h"
#include "project/ProjectValidation.h"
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

// The files that the engine itself holds when it names the table: its data, the CON file, the
// outputs named before it (RunFileRoles.h).
engine::RunFileNames enginesRunFiles(const ProjectSettings& settings, const fs::path& folder, const fs::path& conFile) {
  const auto beside = [&folder](const std::string& name) {
    return name.empty() ? name : engine::fullName(besideProject(name, folder).string(), folder);
  };
  engine::RunFileNames files;
  files.species = beside(settings.speciesFile);
  files.covariables = beside(settings.covarFile);
  files.environmental = beside(settings.envFile);
  if (!conFile.empty()) files.replayed = engine::fullName(conFile.string(), folder);
  files.print = beside(settings.printFile);
  if (!settings.solFile.empty()) files.solution = beside(settings.solFile);
  return files;
}

// Whether the run's output is the same file of the folder that another project writes in the
// same role: each run replaces it as the engine does, after the questions of any run.
bool sharedWith(engine::OutputKind kind, engine::ProjectFileRole otherRole) {
  return (kind == engine::OutputKind::PrintFile && otherRole == engine::ProjectFileRole::PrintFile) ||
         (kind == engine::OutputKind::SpecEnvTable && otherRole == engine::ProjectFileRole::SpecEnvTable);
}

}  // namespace

ProjectOutputs projectOutputs(const ProjectSettings& settings, const fs::path& projectFolder, const fs::path& conFile) {
  ProjectOutputs outputs;
  const fs::path folder = engine::fullName(".", projectFolder);
  const auto beside = [&folder](const std::string& name) {
    return name.empty() ? name : engine::fullName(besideProject(name, folder).string(), folder);
  };
  const std::string print = beside(settings.printFile), sol = beside(settings.solFile);
  outputs.files.push_back({print, engine::OutputKind::PrintFile});
  if (settings.solFile.empty()) return outputs;
  // The run reads the initialization file in the project's folder, its current one.
  engine::EngineSettings engineSettings;
  const engine::IniResult ini = engine::readIni(engineSettings, engine::iniCandidates(folder.string()));
  if (!ini.path.empty()) outputs.iniFile = engine::fullName(ini.path, folder);
  // Only the places the run asks for count: the codes of the others are the project's own.
  const auto sends = [](const std::vector<int>& codes, std::size_t places) {
    const auto end = codes.begin() + static_cast<std::ptrdiff_t>(std::min(places, codes.size()));
    return std::any_of(codes.begin(), end, [](int code) { return engine::writesSolution(code); });
  };
  // A blank line of codes takes the engine's defaults, which send every table there.
  outputs.solutionTables = settings.resultCodes.empty() || sends(settings.resultCodes, resultCodePlaces(settings)) ||
                           (!settings.supplFile.empty() &&
                            sends(settings.supplResultCodes, supplResultCodePlaces(settings)));
  // Written whatever the output codes: a run that sends no table there replaces an earlier
  // SOL file by one without results.
  outputs.files.push_back({sol, engine::OutputKind::Solution});
  if (engineSettings.solLevel != 2) return outputs;
  const std::string table = engine::fullName(engineSettings.specEnvFile, folder);
  // A name the run already uses gets no table; an analysis without environmental variables
  // writes none, and replaces an earlier file of that name by one without a table.
  if (!engine::runFileRole(table, enginesRunFiles(settings, folder, conFile)).empty()) return outputs;
  if (!(namesEnvFile(settings) && availableEnv(settings) > 0))
    outputs.tableWrite = engine::classifyTarget(table, engine::OutputKind::SpecEnvTable) == engine::TargetState::Absent
                             ? ProjectOutputs::TableWrite::Nothing
                             : ProjectOutputs::TableWrite::WithoutResults;
  outputs.files.push_back({table, engine::OutputKind::SpecEnvTable});
  if (!ini.path.empty() && engine::namedByIni(ini, engine::kIniTableLine)) outputs.tableIniFile = outputs.iniFile;
  return outputs;
}

std::vector<engine::ProjectFile> projectFiles(const ProjectSettings& settings, const fs::path& conPath) {
  using Role = engine::ProjectFileRole;
  std::error_code error;
  const fs::path folder = engine::fullName(".", conPath.empty() ? fs::current_path(error) : conPath.parent_path());
  const std::string project = conPath.empty() ? "Untitled" : conPath.filename().string();
  std::vector<engine::ProjectFile> files;
  if (!conPath.empty()) files.push_back({engine::fullName(conPath.string(), folder), Role::ConFile, project});
  const std::pair<const std::string*, Role> named[] = {
      {&settings.speciesFile, Role::SpeciesData},       {&settings.envFile, Role::EnvironmentalData},
      {&settings.covarFile, Role::Covariables},         {&settings.supplFile, Role::SupplementaryData},
      {&settings.solFile, Role::Solution},              {&settings.permutationFile, Role::Permutations}};
  for (const auto& [name, role] : named)
    if (!name->empty()) files.push_back({engine::fullName(besideProject(*name, folder).string(), folder), role, project});
  // The print file (which Analyze removes after each run) and the table go by names that every
  // project of the folder may give: one is the project's only while it stands and holds what
  // the project writes there, not a table that an analysis without one would replace.
  const ProjectOutputs outputs = projectOutputs(settings, folder, conPath);
  for (const engine::OutputTarget& output : outputs.files) {
    const bool print = output.kind == engine::OutputKind::PrintFile;
    if (output.kind == engine::OutputKind::Solution) continue;
    if (!print && outputs.tableWrite != ProjectOutputs::TableWrite::Own) continue;
    if (fs::exists(output.name, error)) files.push_back({output.name, print ? Role::PrintFile : Role::SpecEnvTable, project});
  }
  return files;
}

std::vector<std::string> outputLines(const ProjectOutputs& outputs, const fs::path& projectFolder) {
  std::vector<std::string> lines;
  using TableWrite = ProjectOutputs::TableWrite;
  for (const engine::OutputTarget& file : outputs.files) {
    const bool table = file.kind == engine::OutputKind::SpecEnvTable;
    if (table && outputs.tableWrite == TableWrite::Nothing) continue;
    const std::string name = shownName(file, projectFolder);
    std::string line = std::string("Writes ") + engine::outputKindName(file.kind) + " " + name;
    if (file.kind == engine::OutputKind::PrintFile)
      line = "Writes its report to the log (by way of " + std::string(engine::outputKindName(file.kind)) + " " + name + ")";
    if (file.kind == engine::OutputKind::Solution && !outputs.solutionTables)
      line += " without result tables (the output codes send none there)";
    if (table && !outputs.tableIniFile.empty())
      line += " (" + fs::path(outputs.tableIniFile).filename().string() + ")";
    if (table && outputs.tableWrite == TableWrite::WithoutResults)
      line.replace(0, std::string("Writes").size(), "Replaces")
          .append(" by one without a table, as the analysis has no environmental variables");
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> refusedOutputs(const ProjectSettings& settings, const fs::path& projectFolder,
                                        const fs::path& conFile, const std::vector<engine::ProjectFile>& others) {
  const fs::path folder = engine::fullName(".", projectFolder);
  const ProjectOutputs outputs = projectOutputs(settings, folder, conFile);
  // Every file the run reads, whenever it reads it; each output also may not be one named before it.
  engine::RunFileNames held = enginesRunFiles(settings, folder, conFile);
  held.print = held.solution = {};
  const auto beside = [&folder](const std::string& name) {
    return name.empty() ? name : engine::fullName(besideProject(name, folder).string(), folder);
  };
  held.supplementary = beside(settings.supplFile);
  if (settings.permutationType == 0) held.permutations = beside(settings.permutationFile);
  held.initialization = outputs.iniFile;
  std::vector<std::string> refusals;
  for (const engine::OutputTarget& file : outputs.files) {
    std::string why;
    if (const std::string role = engine::runFileRole(file.name, held); !role.empty())
      why = engine::inUseText(file.name, role) + ": it is not written";
    else if (const auto other = engine::projectFileNamed(file.name, others); other && !sharedWith(file.kind, other->role))
      why = file.name + " is the " + engine::projectFileRoleName(other->role) + " of the project " + other->project +
            ", open in this program: it is not written";
    else
      why = engine::outputRefusal(platform::writeTargetOf(file.name, folder), file.kind);
    if (!why.empty()) {
      const bool named = file.kind == engine::OutputKind::SpecEnvTable && !outputs.tableIniFile.empty();
      refusals.push_back(std::string(engine::outputKindName(file.kind)) +
                         (named ? " (named by value line " + std::to_string(engine::kIniTableLine) + " of " +
                                      outputs.tableIniFile + ")"
                                : "") +
                         ": " + why);
    }
    if (file.kind == engine::OutputKind::PrintFile) held.print = file.name;
    if (file.kind == engine::OutputKind::Solution) held.solution = file.name;
  }
  return refusals;
}

std::optional<std::vector<AgreedOutput>> confirmRunOutputs(const ProjectDocument& doc, MessageBoxes& boxes,
                                                           const platform::GivenConsent& agreed) {
  const fs::path folder = doc.folder();
  const ProjectOutputs outputs = projectOutputs(doc.settings(), folder, doc.path());
  // Where the writes land as the box is shown: the run writes only there.
  std::vector<AgreedOutput> places;
  for (const engine::OutputTarget& file : outputs.files) places.push_back({file.name, platform::writePlaceOf(file.name)});
  std::vector<engine::OutputTarget> unagreed;
  for (const engine::OutputTarget& file : outputs.files)
    if (!agreed.covers(file.name)) unagreed.push_back(file);
  // What the engine never writes was refused before (refusedOutputs): what is left is where a
  // name leads.
  std::vector<std::string> concerns;
  for (const engine::OutputTarget& file : unagreed) {
    const platform::WriteTarget seen = platform::writeTargetOf(file.name, folder);
    if (std::string text = engine::placementText(platform::nameWithLink(seen), engine::placementOf(file.name, seen), folder);
        !text.empty())
      concerns.push_back(std::move(text));
  }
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
