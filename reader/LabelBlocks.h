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
  // Lines read by characters: they do not read whole by bytes but do by characters (labels
  // padded to 8 characters, not 8 bytes).
  std::vector<std::size_t> characterLines;
  // What a label's 8 bytes cannot hold, left out: a character of several bytes that they
  // would cut, "ä" on line 7 (or the end of a label of 8 characters read by characters).
  std::vector<std::string> cutCharacters;
  // Lines that end before their last labels, which are left blank: "2 on line 7".
  std::vector<std::string> shortLines;

  std::string warning() const;
};

// Reads labels.size() labels from the next lines, ten a line, each in its 8 bytes wherever a
// line reads whole so, or in its 8 characters on a line that reads whole only so (labelFields). False, at the end of the file, when
// the lines run out. Labels are read by position; a label ends between characters, and
// what the lines hold that the labels do not take is added to notes, with the lines that end
// before labels they should hold: every label when held is null, else (sample labels) those of
// the sample numbers that hold a sample (held[i] non-zero for sample i + 1), as a sample number
// without one needs no label.
bool readLabelBlock(fmtio::FileLineSource& source, std::vector<Label>& labels, LabelNotes& notes,
                    const std::vector<char>* held = nullptr);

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
