#pragma once
// The label blocks that follow the data: variable labels, then sample labels, ten labels
// of 8 characters a line. A block that cannot be read gives way to default labels.
#include <cstddef>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "format/LineSource.h"

namespace datafile {

// What label lines held that their labels do not take, for the user.
struct LabelNotes {
  // Lines of numbers set out as values, not as labels of 8 characters (samples that a free-format
  // count leaves over are read as labels): "3 1 6" on line 6.
  std::vector<std::string> valueLines;
  // Lines with text past their last label (a name typed longer than 8 characters shifts the rest).
  std::vector<std::size_t> linesPastLabels;
  // Names longer than their label, which run on into the labels after them: "FeuchtigkeitHoehe"
  // on line 7.
  std::vector<std::string> longNames;
  // Lines read by characters: labels padded to 8 characters, not 8 bytes, as the line itself or
  // the file's other label lines show.
  std::vector<std::size_t> characterLines;
  // Lines that read whole both by bytes and by characters, differently, in a file whose other
  // label lines do not show which: read by bytes, each with its first label that differs,
  // "7 ("Wiązów", by characters "Wiązówka")".
  std::vector<std::string> eitherLines;
  // Lines whose labels are parted by tabs, which are read as characters of the labels.
  std::vector<std::size_t> tabLines;
  // What a label's 8 bytes cannot hold, left out: a character of several bytes that they
  // would cut, "ä" on line 7 (or the end of a label of 8 characters read by characters).
  std::vector<std::string> cutCharacters;
  // Lines that end before their last labels, which are left blank: "2 on line 7".
  std::vector<std::string> shortLines;

  std::string warning() const;
};

// Labels to read from a file's label lines, ten a line: labels->size() of them, every one when
// held is null, else (sample labels) those of the sample numbers that hold a sample (held[i]
// non-zero for sample i + 1), as a sample number without one needs no label.
struct LabelBlock {
  std::vector<Label>* labels = nullptr;
  const std::vector<char>* held = nullptr;
};

// Reads the blocks one after another from the next lines and returns how many were read: at the
// end of the file a block and those after it are not (their labels are left as they were). The
// lines of all of them are read first, so that a line that reads whole both by bytes and by
// characters is read as the file's other label lines show its padding (placeLabels); each label
// in its 8 bytes, or in its 8 characters on a line read so. Labels are read by position; a label
// ends between characters, and what the lines hold that the labels do not take is added to notes,
// with the lines that end before labels they should hold.
std::size_t readLabels(fmtio::FileLineSource& source, const std::vector<LabelBlock>& blocks, LabelNotes& notes);

// Once both label blocks are read: the lines that follow them with text on them are not read
// (a free-format count of samples below the file's turns the last samples into labels and
// leaves the labels over). Empty when none follows.
std::string linesAfterLabelsWarning(fmtio::FileLineSource& source);

// held: by sample number, non-zero for those the file holds a sample for.
void readLabelBlocks(fmtio::FileLineSource& source, DataFileInfo& info, SampleLabelMaker sampleLabelDefault,
                     const std::vector<char>& held);

// Labels for a solution file: the four axes, and the sample labels its rows gave.
void setSolutionLabels(DataFileInfo& info);

}  // namespace datafile
