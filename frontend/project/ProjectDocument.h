#pragma once
// The front-end's project document: one per open project. Its file is the engine's CON
// file itself: opening parses it back into the project record, saving writes the whole
// answer file the engine will replay.
#include <chrono>
#include <filesystem>
#include <optional>

#include "files/DiskRecord.h"
#include "project/DocumentServices.h"
#include "files/Outcome.h"
#include "io/OutputTarget.h"
#include "project/GradwinProjectSettings.h"

namespace gradwin {

class ProjectDocument {
 public:
  using Clock = std::chrono::system_clock;

  explicit ProjectDocument(DocumentServices services) : services_(services) {}

  // The document's file, absolute whatever the current folder was when it was named (the
  // current folder changes with the active window); empty for an untitled project.
  const std::filesystem::path& path() const { return path_; }
  void setPath(const std::filesystem::path& path);
  // The folder that relative data-file, SOL and permutation file names are found in.
  std::filesystem::path folder() const { return path_.parent_path(); }

  bool dirty() const { return dirty_; }
  void setDirty() { dirty_ = true; }

  ProjectSettings& settings() { return settings_; }
  const ProjectSettings& settings() const { return settings_; }
  const DocumentServices& services() const { return services_; }

  Clock::time_point projectTime() const { return projectTime_; }
  void stampTime() { projectTime_ = Clock::now(); }

  // Opening: the time stamp of the CON file (now for an untitled project), then the file
  // read into the record.
  bool initDoc();

  // Saves the project as its CON file; the document stays dirty when that fails.
  bool commit();
  // Saves the project as the CON file `path`. A project saved for the first time (its names
  // were found in the current folder) or into another folder keeps naming the files it named
  // (moveFileNames). A save that fails leaves the path and the names as they were.
  bool saveAs(const std::filesystem::path& path);
  // Whether another window or program saved over the file at `path` since this document read
  // or wrote it there.
  bool changedOnDisk(const std::filesystem::path& path) const { return disk_.changedSince(path.string()); }
  // Why a save to `path` is refused (DiskRecord.h); empty when it may go on.
  std::string saveRefusal(const std::filesystem::path& path) const { return disk_.saveRefusal(path.string()); }

  // Validation of the record, shown through the application's boxes when show is on.
  bool validate(bool show, bool warn) const;

  // Writes the CON file at the document's path (its folder checked first, then the project
  // validated) and makes the SOL file's
  // placeholder (below); a placeholder that cannot be made is told, the save stands.
  bool writeConFile();
  // Makes the placeholder of a SOL file not yet written, only where nobody need be asked: a
  // name in the project's folder (a link leading out counts as outside), not hidden, where
  // nothing of that name stands, not even a link. Never follows a link.
  platform::Outcome createSolutionPlaceholder() const;

  bool isSampleActive(int index) const;

  // Called by the setup wizard when a data file is removed or replaced.
  void resetEnvSettings();
  void resetCovarSettings();
  void resetSpeciesSettings();
  void resetSupplSettings();

  // The snapshot taken before the setup wizard runs, and its Cancel.
  bool backupSettings();
  bool restoreSettings();
  bool hasSnapshot() const { return snapshot_.has_value(); }

 private:
  void dropBlocks();

  DocumentServices services_;
  std::filesystem::path path_;
  bool dirty_ = false;
  ProjectSettings settings_;
  Clock::time_point projectTime_{};
  std::optional<ProjectSettings> snapshot_;
  platform::DiskRecord disk_;  // the CON file as this document last read or wrote it
};

inline constexpr const char* kSolutionPlaceholder = engine::kSolutionPlaceholderLine;

}  // namespace gradwin
