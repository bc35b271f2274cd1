/*
 * Reads one data file through the reader function that ReaderLibrary supplies and hands on its
 * values as a collection for the project, a grouping of the samples into blocks, or variables the
 * user picks for import. Open comes first: it settles the path and probes the file for its sizes
 * and layout, and the later reads size their tables from those counts. Each of them fills a Call
 * and goes through CallReader, which passes the shared label buffers along and leaves its text in
 * message_ or warning_. Import takes two steps, ReadForImport and then ImportVariables, with the
 * table held by the object in between.
 */
#include "project/imports/DataFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <vector>

#include "format/InputFile.h"
#include "project/imports/ReaderLibrary.h"
#include "project/imports/ReleasableTable.h"
#include "project/TaggedLabel.h"
#include "project/numeric/FormatText.h"
#include "project/variables/VarCollection.h"

namespace grapher {
namespace {

namespace fs = std::filesystem;

// Written into the first sample label before a probe: a file that leaves it is a SOL file.
constexpr unsigned char kSentinel[4] = {0xF7, 0x7F, 0xEA, 0xAE};
constexpr int kMessageLength = 512;

// Text of nothing but blanks comes out empty: find_last_not_of then gives npos, and npos + 1 wraps
// to 0, so everything is erased.
std::string CutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A name as a CON file written on another system may hold it: "\" separates, a drive goes.
std::string PortableName(std::string name, bool& hadDrive) {
  // The separators are turned first, so "D:\proj\a.dta" becomes "/proj/a.dta" and "D:a.dta"
  // becomes "a.dta", both with hadDrive set.
  std::replace(name.begin(), name.end(), '\\', '/');
  hadDrive = name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
  if (hadDrive) name.erase(0, 2);
  return name;
}

// Hands the first `rows` rows of each column of a row-major table to `take`, as its own vector.
// The columns grow a band of rows at a time and each band's memory goes back once it is copied,
// so the values are not held twice. Within a band a block of columns is gathered per pass over
// the rows, so the table is read a cache line at a time rather than a value per line.
template <class Take>
void ForEachColumn(ReleasableTable& table, int columns, int rows, Take take) {
  // With 600 rows the bands are 256, 256 and 88 high; with 20 columns each band takes two passes,
  // 16 and 4 wide.
  constexpr int kBand = 256;
  constexpr int kBlock = 16;
  std::vector<std::vector<float>> gathered(columns);
  // Reserving the full height keeps the inserts below from reallocating, which would hold a column
  // twice while it is copied.
  for (std::vector<float>& column : gathered) column.reserve(rows);
  float block[kBlock][kBand];
  for (int firstRow = 0; firstRow < rows; firstRow += kBand) {
    const int height = std::min(kBand, rows - firstRow);
    for (int first = 0; first < columns; first += kBlock) {
      const int width = std::min(kBlock, columns - first);
      for (int r = 0; r < height; ++r) {
        const float* line = table.data() + static_cast<std::size_t>(firstRow + r) * columns + first;
        for (int k = 0; k < width; ++k) block[k][r] = line[k];
      }
      for (int k = 0; k < width; ++k) {
        std::vector<float>& column = gathered[first + k];
        column.insert(column.end(), block[k], block[k] + height);
      }
    }
    // The count runs from the start of the table, not from the start of this band, so it grows
    // with each pass. The rows it covers must not be read again.
    table.ReleaseFirst(static_cast<std::size_t>(firstRow + height) * columns);
  }
  // Columns are handed over after the last band, in ascending order, and each is moved, so the
  // callback owns it.
  for (int j = 0; j < columns; ++j) take(j, std::move(gathered[j]));
}

}  // namespace

// The arguments of one reader call. The defaults make a probe: both flags are 0 and the arrays
// hold one element, so that data() points at real storage although no values are wanted. A caller
// that wants more enlarges the arrays before CallReader, which takes the capacities of the table
// and the mask from their sizes.
struct DataFile::Call {
  int nSamples = 0;
  int nVars = 0;
  int blockFlag = 0;
  std::vector<int> interactionFirst{0};
  std::vector<int> interactionSecond{0};
  int nInteractions = 0;
  std::vector<int> mask{0};
  std::vector<int> blockOfSample{0};
  int nBlocks = 0;
  std::unique_ptr<ReleasableTable> values = std::make_unique<ReleasableTable>(1);
  int readFlag = 0;
  std::vector<int> present{0};
};

// A label is kept as two halves of 4 characters in separate buffers. They are made for the full
// capacity, since CallReader announces that capacity to the reader whatever the file holds.
DataFile::DataFile(UserMessages& messages)
    : messages_(messages),
      sampleLabelsA_(kSampleCapacity * 4, ' '),
      sampleLabelsB_(kSampleCapacity * 4, ' '),
      variableLabelsA_(kVariableCapacity * 4, ' '),
      variableLabelsB_(kVariableCapacity * 4, ' ') {}

DataFile::~DataFile() = default;

// Records the failure without showing it; the callers decide whether and with what heading the
// user sees message_.
void DataFile::Fail(const std::string& message) {
  message_ = message;
  failed_ = true;
}

bool DataFile::Exists(const std::string& path) {
  // Only a regular file: opening a FIFO would block and a device may never end.
  if (const auto problem = fmtio::inputFileProblem(path)) {
    Fail(*problem);
    return false;
  }
  return true;
}

// A relative name is looked for in the CON file's folder and nowhere else. An absolute one is
// tried as it stands and then, if the user agrees, by its bare file name beside the CON file:
// "/proj/a.dta" with a CON file in "/home/p" leads to "/home/p/a.dta". When the second place is no
// help or is declined, message_ still tells of the first.
bool DataFile::Locate(const std::string& name, const std::string& conPath, std::string& resolved) {
  bool hadDrive = false;
  std::string portable = PortableName(name, hadDrive);
  const fs::path conFolder = fs::path(conPath).parent_path();
  if (portable.empty() || portable.front() != '/') {
    if (portable.rfind("./", 0) == 0) portable.erase(0, 2);
    // A drive with a relative folder named a place of its own drive: it is taken as it is.
    resolved = hadDrive ? portable : (conFolder / portable).string();
    return Exists(resolved);
  }
  resolved = portable;
  if (Exists(resolved)) return true;
  const fs::path named(portable);
  // The file beside the CON file would be the very one that has just failed.
  if (named.parent_path() == conFolder) return false;
  const fs::path beside = conFolder / named.filename();
  // Asked directly and not through Exists, which would overwrite the message about the expected
  // place.
  if (fmtio::inputFileProblem(beside.string())) return false;
  const std::string question = Format(
      "File \"%s\" not at expected place, but it\r\nwas found in Gradix project' directory \"%s\"\r\nDo you want to use it?",
      named.filename().c_str(), (conFolder.string() + "/").c_str());
  if (!messages_.AskYesNo(question, 536)) return false;
  resolved = beside.string();
  // Exists recorded a failure for the expected place; it no longer counts once the other file is
  // accepted.
  failed_ = false;
  message_.clear();
  return true;
}

bool DataFile::CallReader(Call& call) {
  std::string error;
  const GradDatCEntry entry = ReaderLibrary::Entry(error);
  if (!entry) {
    Fail(error);
    return false;
  }
  // Checked before the padding below, because resize would silently cut a longer path and name a
  // different file.
  if (path_.size() > static_cast<std::size_t>(kFileNameField)) {
    Fail("The path is longer than the reader accepts (260 characters):\r\n" + path_);
    return false;
  }
  std::string fileName = path_;
  // The reader gets the name as a field of fixed width filled up with blanks, with the width
  // passed beside it.
  fileName.resize(kFileNameField, ' ');
  char message[kMessageLength + 1] = {};
  const int sampleCapacity = kSampleCapacity;
  const int variableCapacity = kVariableCapacity;
  const int valueCapacity = static_cast<int>(call.values->size());
  int nMask = static_cast<int>(call.mask.size());
  const int result = entry(fileName.data(), kFileNameField, message, kMessageLength, &call.nSamples, &call.nVars,
                           &sampleCapacity, sampleLabelsA_.data(), 4, sampleLabelsB_.data(), 4, &variableCapacity,
                           variableLabelsA_.data(), 4, variableLabelsB_.data(), 4, &call.blockFlag, &call.nInteractions,
                           call.interactionFirst.data(), call.interactionSecond.data(), &nMask, call.mask.data(),
                           call.blockOfSample.data(), &call.nBlocks, call.values->data(), &valueCapacity,
                           &call.readFlag, call.present.data());
  // Any result other than 1 is a failure, and the message buffer then holds the reason.
  if (result != 1) {
    Fail(CutTrailingBlanks(std::string(message, kMessageLength)));
    return false;
  }
  // A call that succeeds may say what the read passed over.
  warning_ = CutTrailingBlanks(std::string(message, kMessageLength));
  // Leading blanks go too; a message of blanks alone ends up empty, which ReadAll takes as no
  // warning.
  warning_.erase(0, warning_.find_first_not_of(' '));
  return true;
}

bool DataFile::Open(const std::string& name, const std::string& conPath) {
  std::string resolved;
  if (!Locate(name, conPath, resolved)) return false;
  path_ = resolved;
  // Has to be set before the probe, as the test after it asks whether the reader has overwritten
  // these four bytes.
  std::memcpy(sampleLabelsA_.data(), kSentinel, 4);
  Call probe;
  if (!CallReader(probe)) return false;
  sampleCount_ = probe.nSamples;
  variableCount_ = probe.nVars;
  std::ifstream text(path_, std::ios::binary);
  std::string title;
  std::string format;
  // The first line is the title and the second the format, from which the layout is told.
  std::getline(text, title);
  std::getline(text, format);
  // The reader writes default labels for a SOL file too, so its analysis line tells it as well.
  const bool tabbedSol = format.size() >= 16 && format.compare(7, 9, "Canonical") == 0;
  // The length tests come first because compare throws when its start lies beyond the end of a
  // short line.
  const bool compactSol = format.size() >= 7 && format.compare(1, 6, "GRADIX") == 0;
  if (std::memcmp(sampleLabelsA_.data(), kSentinel, 4) == 0 || tabbedSol || compactSol) {
    solAsData_ = true;
    return true;
  }
  // Free format is settled first, as the count of I's below means nothing for it. For the rest, a
  // single I, as in "(I5,1X,10F6.2)", means full format; two, as in "(I5,1X,8(I6,F5.1))", leave
  // both flags false, which is the condensed kind.
  freeFormat_ = format.find("FREE") != std::string::npos || format.find("free") != std::string::npos;
  fullFormat_ = !freeFormat_ && std::count_if(format.begin(), format.end(), [](char c) { return c == 'I' || c == 'i'; }) == 1;
  return true;
}

// The counts are written even when the result is false, which means that one of them is zero, as
// before a successful Open.
bool DataFile::GetSizes(int& samples, int& variables) const {
  samples = sampleCount_;
  variables = variableCount_;
  return sampleCount_ != 0 && variableCount_ != 0;
}

bool DataFile::GetFormat(bool& solAsData, bool& fullFormat, bool& freeFormat) const {
  solAsData = solAsData_;
  fullFormat = fullFormat_;
  freeFormat = freeFormat_;
  return sampleCount_ != 0 && variableCount_ != 0;
}

// Takes a 0-based index and joins the two halves to 8 characters, padding included, so callers
// trim where they need to. The bound is the buffer's capacity, not the file's own count.
std::string DataFile::GetVariableLabel(int index) const {
  if (index < 0 || index >= kVariableCapacity) return std::string();
  return std::string(&variableLabelsA_[index * 4], 4) + std::string(&variableLabelsB_[index * 4], 4);
}

std::string DataFile::GetSampleLabel(int index) const {
  if (index < 0 || index >= kSampleCapacity) return std::string();
  return std::string(&sampleLabelsA_[index * 4], 4) + std::string(&sampleLabelsB_[index * 4], 4);
}

// Shows its own messages, and sets values and present only on success. The two texts are format
// patterns: outOfMemory takes both counts and the path, readError the path alone.
bool DataFile::ReadAll(std::unique_ptr<ReleasableTable>& values, std::vector<int>& present, const char* outOfMemory,
                        int memoryHelp, const char* readError, int readHelp) {
  Call call;
  try {
    // At least one element is made even for a zero count, and the cast comes before the product so
    // that it is computed in size_t.
    call.values = std::make_unique<ReleasableTable>(static_cast<std::size_t>(std::max(sampleCount_, 1)) *
                                                    std::max(variableCount_, 1));
    call.present.assign(std::max(sampleCount_, 1), 0);
  } catch (const std::bad_alloc&) {
    messages_.Show(Format(outOfMemory, sampleCount_, variableCount_, path_.c_str()), UserMessages::Icon::Exclamation,
                   memoryHelp);
    return false;
  }
  call.nSamples = sampleCount_;
  call.nVars = variableCount_;
  // Asks for the values themselves; the probe in Open leaves this at 0.
  call.readFlag = 1;
  if (!CallReader(call)) {
    messages_.Show(Format(readError, path_.c_str()) + message_, UserMessages::Icon::Exclamation, readHelp);
    return false;
  }
  // A warning does not stop the read: the user is told and the values are still returned.
  if (!warning_.empty())
    messages_.Show("Data file\r\n" + path_ + "\r\n" + warning_, UserMessages::Icon::Exclamation, readHelp);
  values = std::move(call.values);
  present = std::move(call.present);
  return true;
}

bool DataFile::ReadData(CVarCollection& collection, std::vector<bool>& mask, int& count) {
  std::unique_ptr<ReleasableTable> values;
  std::vector<int> present;
  if (!ReadAll(values, present, "Out of memory reading data [%i * %i] from:\r\n%s", 537, "Error reading data file\r\n%s\r\n",
               538))
    return false;
  // A SOL file read as data gets no label variable. For other files the labels carry 1-based
  // sample numbers and go in ahead of the data columns.
  if (!solAsData_) {
    std::vector<TaggedLabel> labels;
    for (int number = 1; number <= sampleCount_; ++number) {
      TaggedLabel label(GetSampleLabel(number - 1), number);
      label.Trim();
      labels.push_back(label);
    }
    collection.AddLabelsVariable(labels, "Samp.Labels");
  }
  ForEachColumn(*values, variableCount_, sampleCount_, [&](int j, std::vector<float> column) {
    collection.AddFloatVariable(std::move(column), GetVariableLabel(j));
  });
  mask.assign(sampleCount_, false);
  // The mask has one entry per sample of the file, true where the reader marked the sample as
  // present.
  for (int i = 0; i < sampleCount_; ++i) mask[i] = present[i] != 0;
  count = sampleCount_;
  return true;
}

// Has the reader sort the samples into blocks by the conditioning covariables and returns one
// block entry per sample. Values are not asked for, so readFlag stays 0.
bool DataFile::CountBlocks(const IndexList& conditioning, const InteractionList& interactions, int& blocks,
                           std::vector<int>& blockOfSample) {
  Call call;
  call.nSamples = sampleCount_;
  call.nVars = variableCount_;
  call.blockFlag = 1;
  call.nInteractions = interactions.GetCount();
  if (call.nInteractions > 0) {
    call.interactionFirst.clear();
    call.interactionSecond.clear();
    for (int k = 0; k < call.nInteractions; ++k) {
      // The lists hold 0-based numbers and the reader is given 1-based ones.
      call.interactionFirst.push_back(interactions.GetAt(k).first + 1);
      call.interactionSecond.push_back(interactions.GetAt(k).second + 1);
    }
  }
  // Products are numbered after the file's own variables: with 5 covariables and 2 interactions
  // there are 7 terms, and conditioning index 5 is the first interaction. Indices outside the
  // terms are passed over.
  const int terms = variableCount_ + call.nInteractions;
  call.mask.assign(std::max(terms, 1), 0);
  for (int index : conditioning.Items())
    if (index >= 0 && index < terms) call.mask[index] = 1;
  call.blockOfSample.assign(std::max(sampleCount_, 1), 0);
  call.present.assign(std::max(sampleCount_, 1), 0);
  call.values =
      std::make_unique<ReleasableTable>(static_cast<std::size_t>(std::max(terms, 1)) * std::max(sampleCount_, 1));
  if (!CallReader(call)) {
    messages_.Show("Error parsing covariable file:\r\n" + path_ + "\r\n" + message_, UserMessages::Icon::Exclamation, 535);
    return false;
  }
  blocks = call.nBlocks;
  // The vector holds at least one element, so it is cut to the sample count; a file without
  // samples gives an empty list.
  const auto end = call.blockOfSample.begin() + static_cast<std::ptrdiff_t>(sampleCount_);
  blockOfSample.assign(call.blockOfSample.begin(), end);
  return true;
}

bool DataFile::ReadForImport() {
  return ReadAll(importValues_, importPresent_, "Out of memory reading data [%i*%i] from:\r\n%s", 539,
                 "Error reading data file:\r\n%s\r\n", 540);
}

// Returns false, with nothing added to the project, when no table is waiting, the dialog is
// cancelled or nothing is checked.
bool DataFile::ImportVariables(ImportTarget& project, ListSelectDialog& dialog) {
  if (!importValues_) return false;
  // The table leaves the object here, so a cancelled dialog uses it up as well, and ReadForImport
  // must run again before another attempt.
  const std::unique_ptr<ReleasableTable> values = std::move(importValues_);
  const std::vector<int> present = std::move(importPresent_);
  std::vector<std::string> names;
  for (int j = 0; j < variableCount_; ++j) names.push_back(GetVariableLabel(j));
  std::vector<bool> checked(names.size(), true);
  if (!dialog.Run("Available Variables", "Checked variables will be imported:", names, checked)) return false;
  // Should the dialog hand back a shorter list, the names it leaves out count as unchecked, and
  // checked[j] below stays within range.
  checked.resize(names.size(), false);
  if (std::find(checked.begin(), checked.end(), true) == checked.end()) return false;

  // The 1-based numbers of the samples present: flags 1, 0, 1 give 1 and 3.
  std::vector<int> numbers;
  for (int i = 0; i < sampleCount_; ++i)
    if (present[i]) numbers.push_back(i + 1);
  const int rows = static_cast<int>(numbers.size());
  CVarCollection& imported = project.GetImportedCollection();
  imported.SetType(CVarCollection::kImported + (1 << 16));
  // Added before the data, because each imported variable is paired with this index through its
  // id.
  const int indexId = imported.AddIndexVariable(numbers, "An Index");
  importedSamples_ = numbers;
  renamed_.clear();
  ForEachColumn(*values, variableCount_, rows, [&](int j, std::vector<float> column) {
    if (!checked[j]) return;
    TaggedLabel trimmed(names[j], -1);
    trimmed.Trim();
    // Asked for one column at a time, after the earlier ones have been added, so the name is
    // checked against those too. A changed name is kept in renamed_ beside the original.
    const std::string name = imported.UnusedName(trimmed.GetText());
    if (name != trimmed.GetText()) renamed_.emplace_back(trimmed.GetText(), name);
    const int id = imported.AddFloatVariable(std::move(column), name);
    project.GetImportedPairs().Add({id, indexId});
  });
  return true;
}

}  // namespace grapher
