/*
 * Keeps one project's record in step with its CON file on disk. Opening reads the file into the
 * record; saving checks the folder, validates the record, writes the text made from it and then
 * tries to leave a placeholder for the SOL file. Both end by remembering the file's state, against
 * which later changes on disk are judged. Saving under a new path changes the path and the file
 * names first and puts them back if the write fails. The reset methods clear what depended on a
 * data file, and a single snapshot lets the wizard undo its edits.
 */
#include "project/ProjectDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "dialogue/ConDialogue.h"
#include "project/ConReader.h"
#include "project/ConWriter.h"
#include "files/Outcome.h"
#include "project/ProjectFileNames.h"
#include "project/ProjectValidation.h"
#include "files/SafeFileWriter.h"

namespace gradwin {
namespace {

// The folder a project is saved into, checked before the data files are looked for in it.
std::optional<std::string> folderProblem(const std::filesystem::path& folder) {
  struct stat entry {};
  int error = 0;
  if (::stat(folder.c_str(), &entry) != 0) error = errno;
  else if (!S_ISDIR(entry.st_mode)) error = ENOTDIR;
  else return std::nullopt;
  // A plain file standing where the folder should be is worded as missing too: ENOTDIR is set
  // above for it, and stat gives the same error for a path that runs through a file.
  const bool missing = error == ENOENT || error == ENOTDIR;
  return "The folder \"" + folder.string() + (missing ? "\" does not exist: " : "\" cannot be reached: ") +
         std::strerror(error);
}

}  // namespace

// The path is tidied as text, without asking the disk: "/a/b/../c.con" becomes "/a/c.con". An
// empty path stays empty, so the project remains untitled.
void ProjectDocument::setPath(const std::filesystem::path& path) {
  path_ = path.empty() ? path : std::filesystem::absolute(path).lexically_normal();
}

bool ProjectDocument::initDoc() {
  if (path_.empty()) {
    stampTime();
    return true;
  }
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path_, error);
  // A file time that cannot be had falls back to now and does not stop the opening; reading the
  // file decides that.
  if (error) stampTime();
  else projectTime_ = std::chrono::time_point_cast<Clock::duration>(std::chrono::file_clock::to_sys(written));
  if (!readConFile(*this)) return false;
  disk_.remember(path_.string());
  return true;
}

bool ProjectDocument::commit() {
  if (!writeConFile()) return false;
  dirty_ = false;
  return true;
}

// The path and names must change before commit, because the folder check, the validation and the
// written text all use them. The old values are therefore copied first.
bool ProjectDocument::saveAs(const std::filesystem::path& path) {
  const std::filesystem::path oldPath = path_;
  const ProjectSettings oldSettings = settings_;
  std::error_code error;
  const std::filesystem::path from = path_.empty() ? std::filesystem::current_path(error) : folder();
  setPath(path);
  // When the current folder of an untitled project cannot be told, there is nothing to resolve its
  // names against, so they stay as they are and the save goes on.
  if (!error) moveFileNames(settings_, from, folder());
  if (commit()) return true;
  path_ = oldPath;
  settings_ = oldSettings;
  return false;
}

bool ProjectDocument::validate(bool show, bool warn) const {
  return validateProject(settings_, show, warn, ValidationContext{services_.boxes, folder()});
}

// Without message boxes it refuses at once, since no failure could be told. An untitled project
// skips the folder check but is still validated, so its errors are shown before the missing path
// ends the save.
bool ProjectDocument::writeConFile() {
  if (!services_.boxes) return false;
  if (const auto problem = path_.empty() ? std::nullopt : folderProblem(folder())) {
    services_.boxes->showNumbered("Cannot create project file\r\n\"" + path_.string() + "\":\r\n" + *problem,
                                  kBoxExclamation, 5219, 3112);
    return false;
  }
  if (!validate(true, false)) {
    services_.boxes->showNumbered("Project definition is inconsistent!", kBoxExclamation, 5218, 3111);
    return false;
  }
  if (path_.empty()) return false;
  platform::SafeFileWriter file(path_.string());
  file.write(conFileText(settings_));
  if (const platform::Outcome written = file.commit(); !written) {
    // One box, saying which file and why: the user must know the project is not saved.
    services_.boxes->showNumbered("Cannot create project file\r\n\"" + path_.string() + "\":\r\n" + written.reason(),
                                  kBoxExclamation, 5219, 3112);
    return false;
  }
  // Remembered only once the write has succeeded, so that changedOnDisk compares with this save
  // and not with the earlier read.
  disk_.remember(path_.string());
  // The project is saved all the same: the run makes the SOL file itself.
  if (const platform::Outcome placeholder = createSolutionPlaceholder(); !placeholder)
    services_.boxes->show("Cannot create the solution file\r\n\"" +
                              besideProject(settings_.solFile, folder()).string() + "\":\r\n" + placeholder.reason(),
                          kBoxExclamation, 0);
  return true;
}

platform::Outcome ProjectDocument::createSolutionPlaceholder() const {
  if (settings_.solFile.empty()) return platform::Outcome::success();
  const std::filesystem::path sol = besideProject(settings_.solFile, folder());
  // Anything of that name, a link included, is left as it is: a link is for the run to follow,
  // once the user has answered for the files it writes.
  struct stat entry {};
  if (::lstat(sol.c_str(), &entry) == 0) return platform::Outcome::success();
  // A name outside the project's folder, or hidden, waits for the user's consent at Analyze.
  const engine::Placement placement = engine::placementOf(settings_.solFile, folder(), folder());
  if (placement.outside || placement.hidden) return platform::Outcome::success();
  // O_EXCL makes the call fail if something has taken the name since the lstat above, so an
  // existing file is not overwritten.
  const int descriptor = ::open(sol.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor < 0) return platform::Outcome::failure(std::strerror(errno));
  const std::string line = std::string(kSolutionPlaceholder) + "\n";
  // Cleared because a short write sets no error. The reason is then write's own if the write fell
  // short, close's if only closing failed, and "write error" when neither left a number.
  errno = 0;
  const bool written = ::write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  const int writeError = errno;
  const bool closed = ::close(descriptor) == 0;
  if (written && closed) return platform::Outcome::success();
  const int error = written ? errno : writeError;
  return platform::Outcome::failure(error != 0 ? std::strerror(error) : "write error");
}

// A sample with no weight is active if neither list names it. Weights of 0 and then 1 for one
// sample leave it active, as the search runs from the back.
bool ProjectDocument::isSampleActive(int index) const {
  const ProjectSettings& s = settings_;
  if (index < 0 || index >= s.nSamples || contains(s.delSamples, index) || contains(s.supplSamples, index)) return false;
  // The last weight given the sample holds, and one of 0 deletes it.
  const auto weight = std::find_if(s.sampleWeights.rbegin(), s.sampleWeights.rend(),
                                   [index](const ItemWeight& w) { return w.index == index; });
  return weight == s.sampleWeights.rend() ||
         engine::answers::weightEffect(weight->weight) != engine::answers::WeightEffect::Deletes;
}

// Blocks defined by covariables no longer hold: a design within blocks drops them.
void ProjectDocument::dropBlocks() {
  ProjectSettings& s = settings_;
  s.nBlocks = 0;
  s.blockSizes.clear();
  s.blockRestrictions.clear();
  // Types 3 and 4 become 1 and 2, so free stays free and restricted stays restricted. With nBlocks
  // now 0, a restricted test fails validation until its blocks are set again.
  if (s.permutationType > 2) s.permutationType -= 2;
}

void ProjectDocument::resetEnvSettings() {
  ProjectSettings& s = settings_;
  s.envNames.clear();
  s.nEnv = 0;
  s.nEnvMissing = 0;
  // Only this file's bit is cleared: a mask of 5 (samples and environment) becomes 1. The file
  // name itself is not touched here.
  s.deleteChoices &= ~kChoiceEnv;
  s.interactionChoices &= ~kChoiceEnv;
  s.delEnv.clear();
  s.envProducts.clear();
  s.forwardSelection = false;
  s.permutationTest = false;
}

void ProjectDocument::resetCovarSettings() {
  ProjectSettings& s = settings_;
  s.covarNames.clear();
  s.nCovar = 0;
  s.deleteChoices &= ~kChoiceCovar;
  s.interactionChoices &= ~kChoiceCovar;
  s.delCovar.clear();
  s.covarProducts.clear();
  s.blockCovar.clear();
  dropBlocks();
}

void ProjectDocument::resetSpeciesSettings() {
  ProjectSettings& s = settings_;
  s.sampleNames.clear();
  s.nSamples = 0;
  s.speciesNames.clear();
  s.nSpecies = 0;
  const int itemBits = kChoiceSamples | kChoiceSpecies;
  s.deleteChoices &= ~itemBits;
  s.weightChoices &= ~itemBits;
  s.supplementChoices &= ~itemBits;
  s.delSamples.clear();
  s.delSpecies.clear();
  s.sampleWeights.clear();
  s.speciesWeights.clear();
  s.supplSpecies.clear();
  s.supplSamples.clear();
  // Block sizes count active samples, so they fall with the samples; blockCovar stays, because the
  // covariables are still there.
  dropBlocks();
}

void ProjectDocument::resetSupplSettings() {
  ProjectSettings& s = settings_;
  s.supplNames.clear();
  s.nSuppl = 0;
  s.deleteChoices &= ~kChoiceSuppl;
  s.interactionChoices &= ~kChoiceSuppl;
  s.delSuppl.clear();
  s.supplProducts.clear();
}

// One snapshot is held, and a second backup replaces it.
bool ProjectDocument::backupSettings() {
  snapshot_ = settings_;
  return true;
}

// The snapshot is used up: a second call returns false and leaves the record alone. The dirty flag
// is not restored.
bool ProjectDocument::restoreSettings() {
  if (!snapshot_) return false;
  settings_ = std::move(*snapshot_);
  snapshot_.reset();
  return true;
}

}  // namespace gradwin
