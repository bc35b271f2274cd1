#include "wizard/DataFilesPage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "project/DataFileLoading.h"
#include "project/FileProblem.h"
#include "format/InputFile.h"
#include "project/ProjectValidation.h"
#include "io/RunFileRoles.h"

namespace gradwin::wizard {
namespace {

bool isFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// Why no SOL file of that name can be beside the project: nothing when the CON file's field
// holds the name and the file exists or can be created. The file made to find out is removed
// again, and only it, never what was there already (a device the run writes to, say).
std::optional<std::string> solutionFileProblem(const std::string& name, const std::filesystem::path& folder) {
  if (name.size() > kMaxConPath) return "The name is longer than " + std::to_string(kMaxConPath) + " characters";
  const std::filesystem::path path = besideProject(name, folder);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) return std::string(std::strerror(EISDIR));
  if (std::filesystem::exists(status)) return std::nullopt;
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return std::string(std::strerror(errno));
  close(descriptor);
  std::remove(path.c_str());
  return std::nullopt;
}

}  // namespace

DataFilesPage::DataFilesPage(ProjectDocument& doc, int id) : WizardPage(doc, id) {
  controlHelp_ = {{101, 1101}, {201, 1101}, {102, 1102}, {103, 1103}, {202, 1103}, {104, 1104}, {105, 1105},
                  {203, 1105}, {106, 1106}, {109, 1107}, {204, 1107}, {110, 1108}, {107, 1109}, {205, 1109},
                  {108, 1110}};
  showPaths();
}

void DataFilesPage::showPaths() {
  const ProjectSettings& s = settings();
  control(kSpecies).text = s.speciesFile;
  control(kEnv).text = s.envFile;
  control(kCovar).text = s.covarFile;
  control(kSolution).text = s.solFile;
  control(kSuppl).text = s.supplFile;
}

void DataFilesPage::setActive() {
  showPaths();
  const ProjectSettings& s = settings();
  control(kEnv).enabled = s.nEnv > 0 || !s.envFile.empty();
  control(kCovar).enabled = s.nCovar > 0 || !s.covarFile.empty();
  control(kSuppl).enabled = s.nSuppl > 0 || !s.supplFile.empty();
  control(kBrowseEnv).enabled = s.nEnv > 0;
  control(kBrowseCovar).enabled = s.nCovar > 0;
  control(kBrowseSuppl).enabled = s.nSuppl > 0;
  buttons_ = kButtonBack | kButtonNext;
}

bool DataFilesPage::browsed(int button, const std::string& path) {
  const struct {
    int button, field, number;
    const char* format;
  } fields[] = {{kBrowseSpecies, kSpecies, 6145, "Cannot open file\r\n"},
                {kBrowseEnv, kEnv, 6146, "Cannot open file\r\n"},
                {kBrowseCovar, kCovar, 6147, "Cannot open file\r\n"},
                {kBrowseSuppl, kSuppl, 6148, "Cannot open file\r\n"},
                {kBrowseSolution, kSolution, 6149, "Cannot open file\r\n "}};
  for (const auto& f : fields) {
    if (f.button != button) continue;
    const auto problem = button == kBrowseSolution ? solutionFileProblem(path, {}) : fmtio::inputFileProblem(path);
    if (problem) {
      if (boxes()) boxes()->showNumbered(f.format + path + "\r\n" + *problem, kBoxExclamation, f.number, f.number - 3020);
      return false;
    }
    control(f.field).text = path;
    return true;
  }
  return false;
}

// The role of the run's own file that `name` names, as the engine would refuse it for the SOL
// file: the data files the page names, the print file, the project's file.
std::string DataFilesPage::runFileRole(const std::string& name) const {
  const std::filesystem::path folder = doc_.folder();
  const auto beside = [&folder](const std::string& file) {
    return file.empty() ? file : besideProject(file, folder).string();
  };
  // A file of explanatory variables counts as the page will keep it.
  const auto given = [this, &beside](int count, int field) {
    return count != 0 ? beside(control(field).text) : std::string();
  };
  const ProjectSettings& s = doc_.settings();
  engine::RunFileNames files;
  files.species = beside(control(kSpecies).text);
  files.covariables = given(s.nCovar, kCovar);
  files.environmental = given(s.nEnv, kEnv);
  files.replayed = doc_.path().string();
  files.print = beside(s.printFile);
  return engine::runFileRole(beside(name), files);
}

// Every check shows its own box, so that several can follow one another.
bool DataFilesPage::checkFields() {
  const ProjectSettings& s = settings();
  const std::filesystem::path folder = doc_.folder();
  bool ok = true;
  auto fail = [&](const std::string& text, int number) {
    if (boxes()) boxes()->showNumbered(text, kBoxExclamation, number, number - 3020);
    ok = false;
  };
  const std::string& species = control(kSpecies).text;
  if (species.empty()) fail("Please enter name for the species data file", 6150);
  if (species.empty() || !isFile(besideProject(species, folder)))
    fail("Invalid path for primary data" + unreadableFileDetails(species, folder), 6151);

  const std::string& solution = control(kSolution).text;
  if (solution.empty()) fail("Please enter name for the solution file", 6152);
  // A bare name stays bare: it names the file beside the project wherever the project is saved.
  else if (const auto problem = solutionFileProblem(solution, folder))
    fail("Invalid name for solution file\r\n" + solution + "\r\n" + *problem, 6153);
  else if (const std::string role = runFileRole(solution); !role.empty())
    fail("Invalid name for solution file\r\n" + solution + "\r\n" + engine::inUseText(solution, role), 6153);
  const struct {
    int count, field;
    const char* invalid;
    int invalidNumber;
    const char* missing;
    int missingNumber;
  } explanatory[] = {
      {s.nEnv, kEnv, "Invalid path for explanatory data", 6155, "Please enter name for explanatory data file", 6154},
      {s.nCovar, kCovar, "Invalid path for covariable data", 6157, "Please enter name for covariable data file", 6156},
      {s.nSuppl, kSuppl, "Invalid path for passive variables file", 6159, "Please enter name for passive variables file",
       6158},
  };
  for (const auto& e : explanatory) {
    const std::string& name = control(e.field).text;
    if (e.count > 0 && (name.empty() || !isFile(besideProject(name, folder))))
      name.empty() ? fail(e.missing, e.missingNumber)
                   : fail(e.invalid + unreadableFileDetails(name, folder), e.invalidNumber);
  }
  return ok;
}

void DataFilesPage::storePaths() {
  ProjectSettings& s = settings();
  if (s.speciesFile != control(kSpecies).text) doc_.resetSpeciesSettings();
  s.speciesFile = control(kSpecies).text;

  struct Explanatory {
    std::string& file;
    int& count;
    int field;
    std::function<void()> reset;
  };
  const Explanatory files[] = {{s.envFile, s.nEnv, kEnv, [this] { doc_.resetEnvSettings(); }},
                               {s.covarFile, s.nCovar, kCovar, [this] { doc_.resetCovarSettings(); }},
                               {s.supplFile, s.nSuppl, kSuppl, [this] { doc_.resetSupplSettings(); }}};
  for (const Explanatory& f : files) {
    const std::string& name = control(f.field).text;
    if (f.count != 0 && name.size() > 1) {
      if (f.file != name) {
        f.reset();
        f.count = 1;  // declared present, to be read
      }
      f.file = name;
    } else if (!f.file.empty()) {
      f.file.clear();
      f.reset();
    }
  }
  s.solFile = control(kSolution).text;
}

int DataFilesPage::wizNext() {
  if (!checkFields()) return kStay;
  storePaths();
  return checkDataFiles(doc_) ? kNeighbourPage : kStay;
}

bool DataFilesPage::killActive() {
  ProjectSettings& s = settings();
  // One file for both: the deletion pages let the user divide its variables between them.
  if (!s.envFile.empty() && s.envFile == s.covarFile) s.deleteChoices |= kChoiceEnv | kChoiceCovar;
  return false;
}

}  // namespace gradwin::wizard
