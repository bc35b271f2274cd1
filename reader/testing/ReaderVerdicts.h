#pragma once
// Files that every program reading data files must refuse, or read while telling the user what
// was passed over, each with the reader's words: the reader's own tests and each caller's run
// them all, so that a rule reaches every program alike. A file that is read holds samples 1 to 3
// of two variables, the first labelled Achillea.
#include <string>
#include <vector>

namespace readertest {

struct Verdict {
  const char* name;     // a file name for it
  std::string text;
  std::string refusal;  // why the file is refused; empty when it is read
  std::string warning;  // what a read passes over
  // A value beyond what single precision keeps, which the callers through the single-precision
  // entries hold: the engine, gradread and the data tools, which read in double precision, read
  // the file without a word, variable 2 of sample 1 as `exact`.
  bool singlePrecision = false;
  double exact = 0;
};

inline std::vector<Verdict> verdicts() {
  const std::string full = "t\n(I5,2F5.0)\n2\n    1    1    2\n    2    2    3\n    3    3    4\n";
  return {
      {"big.dta", full + "30000    3    3\n    0\n", "Largest sample number is 30000 but should not exceed 25000", "",
       false},
      {"twice.dta",
       "t\n(I5,2(I5,F5.1))\n2\n    1    1  1.0    2  2.0\n    2    2  1.0\n    3    1  1.0\n    3    2  1.0    2  2.0\n"
       "    0\n",
       "Variable 2 is given more than once in sample 3", "", false},
      {"wide.dta", full + "    0\nAchillea millefolium\nS1      S2      S3\n", "",
       "Labels are 8 characters, ten to a line: text past the last label of line 8 is not read", false},
      {"shifted.dta", "t\nFREE\n2 3\n1 10 20\n2 30 40\n3 50 60\nAchilleaCarex\nS1      S2      S3\n", "",
       "Values after the last of a sample's 2 are not read (each sample begins on a new line): 1 on line 4, 1 on "
       "line 5 and 1 on line 6", false},
      {"unlabelled.dta", full + "    0\nAchilleaCarex\n", "",
       "The file ends before the labels of all 3 samples: every sample takes its default label", false},
      // Each record is 93 columns: read to column 80 only, variable 2 would be lost and its
      // label line named instead of the note behind sample 3.
      {"widecondensed.dta",
       "t\n(I5,2(I4,F40.2))\n2\n    1   1" + std::string(36, ' ') + "1.00   2" + std::string(36, ' ') + "2.00\n"
       "    2   1" + std::string(36, ' ') + "2.00   2" + std::string(36, ' ') + "3.00\n"
       "    3   1" + std::string(36, ' ') + "3.00   2" + std::string(36, ' ') + "4.00  9\n    0\n"
       "AchilleaCarex\nS1      S2      S3\n",
       "", "Text past the columns that the format reads is not read: \"9\" on line 6", false},
      // A blank couplet ends its record: variable 3 after it is neither read nor counted.
      {"couplets.dta",
       "t\n(I5,3(I5,F5.1))\n3\n    1    1  1.0              3  2.0\n    2    1  1.0    2  2.0\n    3    1  3.0\n"
       "    0\nAchilleaCarex\nS1      S2      S3\n",
       "", "A couplet with variable number 0 (or blank) ends its record, and the couplets after it are not read: "
       "variable 3 on line 4", false},
      // A value whose variable number was forgotten (0, or blank) ends its record unread.
      {"zerocouplet.dta",
       "t\n(I5,2(I5,F5.1))\n2\n    1    1  1.0    2  2.0\n    2    1  2.0    0  3.0\n    3    1  3.0       4.0\n"
       "    0\nAchilleaCarex\nS1      S2      S3\n",
       "", "A couplet with variable number 0 (or blank) ends its record, and the value it carries is not read: "
       "3 on line 5 and 4 on line 6", false},
      // Sample 4 numbered 0: samples 5 and on would be read as labels. The format skips the
      // first 8 columns, which hold a label, so the first label still reads Achillea.
      {"zeroed.dta",
       "t\n(8X,I5,2F5.0)\n2\nAchillea    1    1    2\nAchillea    2    2    3\nAchillea    3    3    4\n"
       "Achillea    0    4    5\nAchillea    5    5    6\nAchillea    0\nAchilleaCarex\nS1      S2      S3\n",
       "", "A record numbered 0 ends the data at line 7 while records follow it (a blank sample number reads as 0): "
       "sample 5 on line 8 and the records after it are not read as data\nLabels are 8 characters, ten to a line: text "
       "past the last label of line 8 is not read\nA label line ends before its last labels, which are left "
       "blank: 1 on line 9\nLines after the sample labels are not read (do the file's counts "
       "match its table?): lines 10 and 11", false},
      {"date.dta", "t\nFREE\n2 3\n1 2\n12/05 3\n3 4\nAchilleaCarex\nS1      S2      S3\n", "",
       "A \"/\" ends a sample's values (the rest read as 0), and what follows it on its line is not read: \"05 3\" on "
       "line 5", false},
      {"fewer.dta", "t\nFREE\n2 3\n1 2\n2 3\n3 4\nAchilleaCarex\nS1      S2      S3\nS4\n", "",
       "Lines after the sample labels are not read (do the file's counts match its table?): line 9", false},
      // Three samples held and two sample labels: the third is left blank.
      {"shortlabels.dta", full + "    0\nAchilleaCarex\nS1      S2\n", "",
       "A label line ends before its last labels, which are left blank: 1 on line 9", false},
      // A name longer than its label, on a line that holds no more than its three labels.
      {"longname.dta", full + "    0\nAchilleaCarex\nFeuchtigkeitHoehe   AB\n", "",
       "Labels are 8 characters: a name longer than its label runs on into the labels after it: "
       "\"FeuchtigkeitHoehe\" on line 9", false},
      // Sample labels padded to 8 characters, as other tools write UTF-8: read by characters.
      {"characterlabels.dta", full + "    0\nAchilleaCarex\nH\xc3\xb6he    Fl\xc3\xa4" "che  Tiefe   \n", "",
       "Labels are 8 bytes, but the letters of several bytes on line 9 show labels of 8 characters: they are read by "
       "characters", false},
      {"cutlabel.dta", full + "    0\nAchilleaCarexxx\xc3\xa4\nS1      S2      S3\n", "",
       "Labels are 8 bytes: a character that a label's end would cut is left out: \"\xc3\xa4\" on line 8", false},
      {"tiny.dta",
       "t\n(I5,2E10.2)\n2\n    1   1.0E+00   1.0E-50\n    2   2.0E+00   3.0E+00\n    3   3.0E+00   4.0E+00\n"
       "    0\nAchilleaCarex\nS1      S2      S3\n", "",
       "Values nearer 0 than 1.17549e-38, the smallest that single precision keeps whole, lose digits or read as 0: "
       "1e-50 (variable 2 of sample 1)", true, 1e-50},
      {"huge.dta",
       "t\n(I5,2E10.2)\n2\n    1   1.0E+00   1.0E+39\n    2   2.0E+00   3.0E+00\n    3   3.0E+00   4.0E+00\n"
       "    0\nAchilleaCarex\nS1      S2      S3\n",
       "Value 1e+39 (variable 2 of sample 1) is beyond 3.40282e+38, the largest that single precision holds", "", true,
       1e39},
      // Dates, counts and coordinates past single precision's 7 digits; 5.20 and 1234567 it keeps.
      {"digits.dta",
       "t\n(I5,F12.3,F12.2)\n2\n    1   20230415.        5.20\n    2  625753.967  123456789.\n"
       "    3  625753.968    1234567.\n    0\nAchilleaCarex\nS1      S2      S3\n", "",
       "Values with more digits than single precision keeps (about 7) are changed: 20230415 (variable 1 of sample 1) "
       "to 20230416, 625753.967 (variable 1 of sample 2) to 625753.938, 123456789 (variable 2 of sample 2) to "
       "123456792 and 625753.968 (variable 1 of sample 3) to 625753.938", true, 5.2},
  };
}

}  // namespace readertest
