#pragma once
// The sizes of a project's data files as they are on disk when it runs. The project holds the
// counts it read when it was set up (opened, or its files chosen in the setup wizard); a file
// changed since would have the run and the project window disagree, so before a run a changed
// file is read again and the log says what changed.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "files/DiskRecord.h"
#include "project/ProjectDocument.h"

namespace gradwin::run {

// The project's data files as they were when the project read their counts.
class DataFileStamps {
 public:
  // After the project read all its data files.
  void rememberAll(const ProjectDocument& doc);
  // After the setup wizard: files named anew were read now; the others keep the stamp of
  // their reading (the wizard reads again only the files whose names changed).
  void rememberNew(const ProjectDocument& doc);
  // Whether a data file of the project is not the one read then (or was never read).
  bool changed(const ProjectDocument& doc) const;

 private:
  std::map<std::string, std::optional<platform::DiskStamp>> stamps_;  // by the file's path
};

// When a data file changed since its counts were read: reads every data file again, with the
// checks and questions of setting up (a failure has its box and leaves the project as it was).
// The lines for the log that say which counts changed, one a data file, none when no count
// did; nothing when a file could not be read.
std::optional<std::vector<std::string>> refreshDataFileCounts(ProjectDocument& doc, DataFileStamps& stamps);

}  // namespace gradwin::run
