#pragma once
// Free-format files whose count line gives the number of samples of their table, or fewer, or
// more, with label lines and without: the reader and the engine take the same values and labels
// from each and say the same. The table has three variables; sample s holds s, 1 and 2s.
#include <string>
#include <vector>

namespace readertest {

struct FreeCount {
  const char* name;
  std::string text;
  int samples;                     // samples read; 0 when the file is refused
  std::string firstVariableLabel;  // the label of variable 1 (defaults when the file has none)
  std::string firstSampleLabel;    // the label of sample 1
  std::string warning;             // what the read passes over, in the reader's words
  std::string refusal;             // why the reader refuses the file
  int refusedLine = 0;             // the line that both readers name when they refuse it
};

inline std::string freeTable(int counted, int rows) {
  std::string text = "t\nFREE\n3 " + std::to_string(counted) + "\n";
  for (int s = 1; s <= rows; ++s) text += std::to_string(s) + " 1 " + std::to_string(2 * s) + "\n";
  return text;
}

inline std::vector<FreeCount> freeCounts() {
  const std::string labels = "AchilleaCarex   Dactylis\nS1      S2      S3      S4\n";
  const std::string counts = " (do the file's counts match its table?): ";
  const std::string valuesAsLabels =
      "Lines of numbers stand where labels should be, not 8 characters a label: they are read as labels, not as "
      "values" + counts;
  return {
      {"exact, labels", freeTable(4, 4) + labels, 4, "Achillea", "S1      ", "", ""},
      {"exact, no labels", freeTable(4, 4), 4, "V 1     ", "SAMP   1", "", ""},
      // Years as labels, each in its 8 columns, are labels; typed a blank apart they are not.
      {"years in their columns", freeTable(4, 4) + "1       2       3\n1990    1991    1992    1993\n", 4,
       "1       ", "1990    ", "", ""},
      {"years a blank apart", freeTable(4, 4) + "1       2       3\n1990 1991 1992 1993\n", 4, "1       ",
       "1990 199", valuesAsLabels + "\"1990 1991 1992 1993\" on line 9", ""},
      {"too few, no labels", freeTable(2, 4), 2, "3 1 6   ", "4 1 8   ",
       valuesAsLabels + "\"3 1 6\" on line 6 and \"4 1 8\" on line 7", ""},
      {"too few, labels", freeTable(2, 4) + labels, 2, "3 1 6   ", "4 1 8   ",
       valuesAsLabels + "\"3 1 6\" on line 6 and \"4 1 8\" on line 7\nLines after the sample labels are not read" +
           counts + "lines 8 and 9",
       ""},
      {"too many, labels", freeTable(6, 4) + labels, 0, "", "", "",
       "Error when reading sample number 4 (\"AchilleaCarex   Dact...\" on line 8)", 8},
      {"too many, no labels", freeTable(6, 4), 0, "", "", "",
       "Error when reading sample number 4 (the file ends after line 7)", 7},
  };
}

}  // namespace readertest
