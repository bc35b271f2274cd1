#pragma once
// One data file of a project: found beside the CON file, probed, read into a variable
// collection, its permutation blocks counted, or chosen variables imported. All reading goes
// through the reader library.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "project/lists/IndexList.h"
#include "project/lists/InteractionList.h"
#include "project/UserMessages.h"

namespace grapher {

class CVarCollection;
class ReleasableTable;

// The list-selection dialog (Select From List): a title, a prompt and a check list of names.
class ListSelectDialog {
 public:
  virtual ~ListSelectDialog() = default;
  // True on OK; checked holds one flag per name (all set on entry).
  virtual bool Run(const std::string& title, const std::string& prompt, const std::vector<std::string>& names,
                   std::vector<bool>& checked) = 0;
};

// What an import of variables adds to: the project's imported collection and its pairs of
// (imported variable id, its item-index variable id).
class ImportTarget {
 public:
  virtual ~ImportTarget() = default;
  virtual CVarCollection& GetImportedCollection() = 0;
  virtual InteractionList& GetImportedPairs() = 0;
  // The graphs that plot a variable: the open ones by their titles, the project's closed ones by
  // their files, and the closed ones whose files cannot be read, which may.
  struct GraphsPlotting {
    std::vector<std::string> open, closed, unread;
  };
  // One for each of the ids, in their order, each closed graph's file read once for them all;
  // none by default.
  virtual std::vector<GraphsPlotting> GraphsUsing(const std::vector<int>& variableIds) {
    return std::vector<GraphsPlotting>(variableIds.size());
  }
};

class DataFile {
 public:
  static constexpr int kSampleCapacity = 25000;
  static constexpr int kVariableCapacity = 5000;
  static constexpr int kFileNameField = 260;

  explicit DataFile(UserMessages& messages);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Resolves a name from a CON file ("\" separates folders, a drive letter is dropped) against
  // the CON file's folder; false, with the reason kept, when no file is found.
  bool Locate(const std::string& name, const std::string& conPath, std::string& resolved);
  bool Open(const std::string& name, const std::string& conPath);
  bool GetSizes(int& samples, int& variables) const;
  bool GetFormat(bool& solAsData, bool& fullFormat, bool& freeFormat) const;
  // Adds "Samp.Labels" (unless the file is a SOL file) and one float variable per variable;
  // mask receives one flag per sample number.
  bool ReadData(CVarCollection& collection, std::vector<bool>& mask, int& count);
  // The blocks that the conditioning covariables define, and the block of each sample (by its
  // number from 1; 0 for a sample without a row in the file).
  bool CountBlocks(const IndexList& conditioning, const InteractionList& interactions, int& blocks,
                   std::vector<int>& blockOfSample);
  // Reads the values an import takes, after Open; false, with the reason shown, when it fails.
  bool ReadForImport();
  // The variables of the values read that the user checks; false when nothing was read, the
  // user cancels or checks nothing. A name the imported variables hold already gets a number
  // ("pH#2") so that each stays its own.
  bool ImportVariables(ImportTarget& project, ListSelectDialog& dialog);
  // What the last import brought: the sample numbers it holds values for and the names it
  // had to change, as (name in the file, name given).
  const std::vector<int>& GetImportedSamples() const { return importedSamples_; }
  const std::vector<std::pair<std::string, std::string>>& GetRenamed() const { return renamed_; }

  const std::string& GetMessage() const { return message_; }
  bool HasFailed() const { return failed_; }
  const std::string& GetPath() const { return path_; }
  // The 8-character label of a variable (0-based) or sample (sample number - 1).
  std::string GetVariableLabel(int index) const;
  std::string GetSampleLabel(int index) const;

 private:
  struct Call;
  bool CallReader(Call& call);
  // Reads the values; a warning of the reader is shown before they are used.
  bool ReadAll(std::unique_ptr<ReleasableTable>& values, std::vector<int>& present, const char* outOfMemory,
               int memoryHelp, const char* readError, int readHelp);
  bool Exists(const std::string& path);
  void Fail(const std::string& message);

  UserMessages& messages_;
  std::string message_;
  std::string warning_;  // what the last successful read passed over (text past the labels)
  bool failed_ = false;
  std::string path_;
  int sampleCount_ = 0;
  int variableCount_ = 0;
  std::vector<char> sampleLabelsA_;
  std::vector<char> sampleLabelsB_;
  std::vector<char> variableLabelsA_;
  std::vector<char> variableLabelsB_;
  bool solAsData_ = false;
  bool fullFormat_ = false;
  bool freeFormat_ = false;
  std::vector<int> importedSamples_;
  std::vector<std::pair<std::string, std::string>> renamed_;
  std::unique_ptr<ReleasableTable> importValues_;  // read for an import
  std::vector<int> importPresent_;
};

}  // namespace grapher
