// Output editing under a format. Expected texts were checked against gfortran with
// round-compatible mode (RC) wherever the suite's conventions agree with Fortran; the
// cases where they differ on purpose are marked.
#include <cmath>
#include <climits>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "format/FormatWriter.h"
#include "format/NumericEdit.h"

namespace fmtio {
namespace {

struct WriteCase {
  std::string_view format;
  std::vector<OutItem> items;
  std::string_view expected;  // the records, each followed by '\n'
};

std::string run(std::string_view format, const std::vector<OutItem>& items) {
  return formatLines(Format::compile(format), items);
}

void expectCases(const std::vector<WriteCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.format));
    EXPECT_EQ(run(c.format, c.items), c.expected);
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(FormatWriter, Integers) {
  expectCases({
      {"(I5)", {42LL}, "   42\n"},
      {"(I5)", {-42LL}, "  -42\n"},
      {"(I1)", {0LL}, "0\n"},
      {"(3I3)", {1LL, 2LL, 3LL}, "  1  2  3\n"},
      {"(I5.3)", {7LL}, "  007\n"},
      {"(I6.3)", {-7LL}, "  -007\n"},
      {"(I5.3)", {12345LL}, "12345\n"},
      {"(I5.0,'|')", {0LL}, "     |\n"},  // Iw.0 with 0: all blanks
      {"(I5.0)", {3LL}, "    3\n"},
      {"(I20)", {LLONG_MIN}, "-9223372036854775808\n"},
      // Too wide: asterisks filling the field.
      {"(I3)", {1000LL}, "***\n"},
      {"(I3)", {-100LL}, "***\n"},
      {"(I3.4)", {5LL}, "***\n"},
  });
}

TEST(FormatWriter, Fixed) {
  expectCases({
      {"(F8.3)", {1234.5678}, "1234.568\n"},
      {"(F12.0)", {1e10}, "10000000000.\n"},
      {"(F10.4)", {-3.25}, "   -3.2500\n"},
      // The zero before the point is written when there is room.
      {"(F4.2)", {0.5}, "0.50\n"},
      {"(F3.2)", {0.5}, ".50\n"},
      {"(F4.2)", {-0.5}, "-.50\n"},
      {"(F2.0)", {0.4}, "0.\n"},
      {"(F1.0)", {0.4}, "*\n"},  // with no decimals the zero is needed
      {"(F5.2)", {0.0}, " 0.00\n"},
      // A negative value that rounds to zero loses its sign (gfortran: " -0.00").
      {"(F6.2)", {-0.004}, "  0.00\n"},
      {"(F6.2)", {-0.0}, "  0.00\n"},
      {"(F3.2)", {-0.001}, ".00\n"},
      // Too wide.
      {"(F5.1)", {12345.0}, "*****\n"},
      {"(F4.2)", {-1.5}, "****\n"},
      {"(F10.2)", {-1e300}, "**********\n"},
      // NaN and infinities.
      {"(F6.1)", {kNaN}, "   NaN\n"},
      {"(F6.1)", {kInf}, "   Inf\n"},
      {"(F6.1)", {-kInf}, "  -Inf\n"},
      {"(F2.1)", {kNaN}, "**\n"},
      {"(F3.1)", {-kInf}, "***\n"},
  });
}

// Rounding to nearest on the exact binary value, halves away from zero. The cases are
// chosen by their exact binary values.
TEST(FormatWriter, RoundingEdges) {
  expectCases({
      {"(F5.2)", {0.125}, " 0.13\n"},    // exact tie
      {"(F6.2)", {-0.125}, " -0.13\n"},  // exact tie, negative
      {"(F3.0)", {2.5}, " 3.\n"},
      {"(F3.0)", {-2.5}, "-3.\n"},
      {"(F3.0)", {0.5}, " 1.\n"},
      {"(F5.1)", {0.25}, "  0.3\n"},
      {"(F5.1)", {-0.25}, " -0.3\n"},
      {"(F7.2)", {1.375}, "   1.38\n"},
      // 0.35 is 0.34999999999999997779..., below the tie.
      {"(F5.1)", {0.35}, "  0.3\n"},
      // 0.45 is 0.45000000000000001110..., above the tie.
      {"(F5.1)", {0.45}, "  0.5\n"},
      // 0.005 is 0.00500000000000000010408..., just above the tie.
      {"(F5.2)", {0.005}, " 0.01\n"},
      // 0.015 is 0.01499999999999999944488..., just below the tie.
      {"(F5.2)", {0.015}, " 0.01\n"},
      // Ties in E editing, also where rounding carries into the next power of ten and
      // where the rounding position lies left of the point.
      {"(E9.2)", {0.125}, " 0.13E+00\n"},
      {"(E9.2)", {-0.125}, "-0.13E+00\n"},
      {"(E8.1)", {9.5}, " 0.1E+02\n"},
      {"(E10.2)", {99.5}, "  0.10E+03\n"},
      {"(E8.1)", {25.0}, " 0.3E+02\n"},
      {"(E8.1)", {-35.0}, "-0.4E+02\n"},
      {"(E10.2)", {125.0}, "  0.13E+03\n"},
      {"(E8.1)", {2.5e21}, " 0.3E+22\n"},  // 2.5e21 is exact: a tie at 10^21
      {"(E10.3)", {1.0005}, " 0.100E+01\n"},  // 1.0005 is 1.000499999..., below the tie
      // G: the branch is chosen after rounding to d significant digits.
      {"(G12.4)", {1234.5}, "   1235.    \n"},
  });
}

TEST(FormatWriter, Exponent) {
  expectCases({
      {"(E12.4)", {0.125}, "  0.1250E+00\n"},
      {"(E10.3)", {123456.789}, " 0.123E+06\n"},
      {"(E10.3)", {-123456.789}, "-0.123E+06\n"},
      {"(E12.4)", {0.0}, "  0.0000E+00\n"},
      {"(E12.4)", {-0.0}, "  0.0000E+00\n"},  // no minus sign on zero
      {"(E8.2)", {-0.125}, "-.13E+00\n"},      // the leading zero goes when there is no room
      {"(E10.3)", {1.5e-101}, " 0.150-100\n"},  // three exponent digits: no letter
      {"(E10.3)", {1e100}, " 0.100+101\n"},
      {"(E12.4)", {1.7976931348623157e308}, "  0.1798+309\n"},
      {"(E10.3)", {1e-99}, " 0.100E-98\n"},
      // Ew.dEe: exactly e exponent digits, with the letter.
      {"(E15.6E3)", {0.125}, "  0.125000E+000\n"},
      {"(E11.3E3)", {5e-324}, " 0.494E-323\n"},
      {"(E12.4E1)", {0.125}, "   0.1250E+0\n"},
      {"(E12.4E1)", {1e10}, "************\n"},  // exponent 11 needs two digits
      // D editing.
      {"(D12.4)", {0.125}, "  0.1250D+00\n"},
      {"(D10.3)", {1e100}, " 0.100+101\n"},
      {"(D11.3)", {-2.0}, " -0.200D+01\n"},
      // Too wide.
      {"(E7.2)", {-0.125}, "*******\n"},
      {"(D8.4)", {1.0}, "********\n"},
      {"(E10.0)", {1.0}, "**********\n"},  // Ew.0 shows no digit: asterisks (our choice)
      {"(E9.2)", {-kInf}, "     -Inf\n"},
  });
}

TEST(FormatWriter, General) {
  expectCases({
      // F branch: F(w-4).(d-k) and 4 blanks, or F(w-e-2).(d-k) and e+2 blanks.
      {"(G12.4,'|')", {0.125}, "  0.1250    |\n"},
      {"(G10.3,'|')", {123.456}, "  123.    |\n"},
      {"(G10.3,'|')", {-1.5}, " -1.50    |\n"},
      {"(G14.5E3,'|')", {0.125}, "  0.12500     |\n"},
      {"(G10.3,'|')", {0.09996}, " 0.100    |\n"},  // rounds up to 0.100: k = 0
      // Zero: F(w-n).(d-1).
      {"(G10.3,'|')", {0.0}, "  0.00    |\n"},
      {"(G10.3,'|')", {-0.0}, "  0.00    |\n"},
      // E branch: below 0.1 or from 10^d after rounding.
      {"(G10.3)", {12345.0}, " 0.123E+05\n"},
      {"(G10.3)", {0.01}, " 0.100E-01\n"},
      {"(G10.3)", {9999.0}, " 0.100E+05\n"},
      {"(G10.3)", {999.6}, " 0.100E+04\n"},  // rounds to 1000: E branch
      {"(G12.4E3)", {1e5}, " 0.1000E+006\n"},
      // 0.95 is 0.94999999999999995559...: to one digit 0.9, so F6.1 (gfortran: "    1.").
      {"(G10.1,'|')", {0.95}, "   0.9    |\n"},
      // An integer item edits like Iw.
      {"(G10.3)", {5LL}, "         5\n"},
      {"(G3.1)", {1234LL}, "***\n"},
      // Too wide, in either branch.
      {"(G6.3)", {1234.0}, "******\n"},
      {"(G7.3)", {12.5}, "*******\n"},
      {"(G6.1)", {kNaN}, "   NaN\n"},
  });
}

TEST(FormatWriter, TextAndPositions) {
  expectCases({
      {"(A)", {"hello"}, "hello\n"},
      {"(A,A)", {"ab", "cd"}, "abcd\n"},
      {"(A)", {""}, "\n"},
      {"(A3)", {"hello"}, "hel\n"},         // leftmost w bytes
      {"(A6,'|')", {"abc"}, "   abc|\n"},  // right-justified, as Fortran does
      {"(A4,'|',A6,'|')", {"abcdefg", "abc"}, "abcd|   abc|\n"},
      // A letter the field would split is left out whole, and blanks keep the field's width.
      {"(A4,'|')", {"abce\xcc\x81"}, "abc |\n"},
      {"(A4,'|')", {"ab\xe8\x8d\x89"}, "ab  |\n"},
      {"(A4,'|')", {"H\xf6hen"}, "H\xf6he|\n"},
      {"('it''s',\"say \"\"hi\"\"\")", {}, "it'ssay \"hi\"\n"},
      // X extends the record with blanks, so a trailing X counts (gfortran drops it).
      {"(1X)", {}, " \n"},
      {"(A,1X,'|')", {"x"}, "x |\n"},
      {"(A,3X)", {"ab"}, "ab   \n"},
      {"(6X,'Multiplier',I6)", {100LL}, "      Multiplier   100\n"},
      // T moves left (overwriting) or right (the gap filled with blanks when written).
      {"(A,T2,A)", {"abcdef", "XY"}, "aXYdef\n"},
      {"(A,T10,A)", {"ab", "cd"}, "ab       cd\n"},
      {"(A,T10)", {"ab"}, "ab\n"},          // T alone extends nothing
      {"(A,T1,1X,A)", {"abc", "Z"}, "aZc\n"},  // X after T moves without overwriting
      {"(T3,I2,T1,I1)", {42LL, 7LL}, "7 42\n"},
  });
}

TEST(FormatWriter, RecordsAndControl) {
  expectCases({
      {"()", {}, "\n"},
      {"('a'/'b')", {}, "a\nb\n"},
      {"(/I3)", {5LL}, "\n  5\n"},  // a leading slash gives an empty record first
      {"(I3/)", {5LL}, "  5\n\n"},
      {"(//)", {}, "\n\n\n"},
      {"('x=',I3)", {}, "x=\n"},  // output stops at the first data descriptor
      {"(I3,'after')", {5LL}, "  5after\n"},
      {"(I3,:,'after')", {5LL}, "  5\n"},
      {"(I3,'a',I3,'b')", {1LL}, "  1a\n"},
      {"(2(I2,:,','))", {1LL, 2LL}, " 1, 2\n"},
      {"(' File: ',A/' Count: ',I6:/' more',I3)", {"x.dat", 12LL}, " File: x.dat\n Count:     12\n"},
      // Nested repeated groups.
      {"(2(I1,2('-',I1)))", {1LL, 2LL, 3LL, 4LL, 5LL, 6LL}, "1-2-34-5-6\n"},
      {"(2('<',2(I1,','),'>'))", {1LL, 2LL, 3LL, 4LL}, "<1,2,><3,4,>\n"},
      // Reversion: a new record, then the rightmost outer group with its repeat count.
      {"(2('<',2(I1,','),'>'))", {1LL, 2LL, 3LL, 4LL, 5LL}, "<1,2,><3,4,>\n<5,\n"},
      {"(I3,2(I2,'x'))", {1LL, 2LL, 3LL, 4LL, 5LL, 6LL, 7LL, 8LL}, "  1 2x 3x\n 4x 5x\n 6x 7x\n 8x\n"},
      {"('a',I2,(I3,'/'),('[',2I2,']'))", {1LL, 2LL, 3LL, 4LL, 5LL, 6LL, 7LL},
       "a 1  2/[ 3 4]\n[ 5 6]\n[ 7\n"},
      {"('h',I2,(I2,'x'),I2)", {1LL, 2LL, 3LL, 4LL, 5LL}, "h 1 2x 3\n 4x 5\n"},
      // Without a group, the whole format.
      {"(3I2)", {1LL, 2LL, 3LL, 4LL, 5LL, 6LL, 7LL}, " 1 2 3\n 4 5 6\n 7\n"},
      {"('v',I2)", {1LL, 2LL}, "v 1\nv 2\n"},
      // Mixed items.
      {"(I5,1X,A4,2F8.3)", {3LL, "abcd", 1.5, -2.25}, "    3 abcd   1.500  -2.250\n"},
  });
}

TEST(FormatWriter, FormatRecordsAndWrite) {
  std::vector<OutItem> items{1LL, 2LL, 3LL};
  EXPECT_EQ(formatRecords(Format::compile("(2I2)"), items), (std::vector<std::string>{" 1 2", " 3"}));
  EXPECT_EQ(formatRecords(Format::compile("(/)"), {}), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(write("(6X,'Multiplier',I6)", {100}), "      Multiplier   100\n");
  EXPECT_EQ(write("(A,F6.2)", {"x", 0.125}), "x  0.13\n");
  EXPECT_EQ(write("(' text only')"), " text only\n");
}

TEST(FormatWriter, Throws) {
  auto throwsFor = [](std::string_view format, std::vector<OutItem> items) {
    SCOPED_TRACE(std::string(format));
    EXPECT_THROW(run(format, items), std::invalid_argument);
  };
  // Type mismatches.
  throwsFor("(I3)", {2.5});
  throwsFor("(I3)", {"x"});
  throwsFor("(F5.2)", {3LL});
  throwsFor("(E10.3)", {"x"});
  throwsFor("(D10.3)", {1LL});
  throwsFor("(G10.3)", {"x"});
  throwsFor("(A)", {3LL});
  throwsFor("(A5)", {1.0});
  throwsFor("(I3,F5.2)", {1LL, 2LL});  // the second item is checked too
  // Items left for a format without data descriptors must not loop.
  throwsFor("('x')", {1LL});
  throwsFor("()", {1LL});
  throwsFor("(/,1X)", {"a"});
  // Reversion onto a group without data descriptors.
  throwsFor("(I3,('x'))", {1LL, 2LL});
  // A bad format written into the program.
  EXPECT_THROW(write("(I3", {1}), std::invalid_argument);
  EXPECT_THROW(write("I3", {1}), std::invalid_argument);
}

TEST(NumericEdit, DirectCalls) {
  EXPECT_EQ(editInteger(-5, 4, 2), " -05");
  EXPECT_EQ(editInteger(0, 3, 0), "   ");
  EXPECT_EQ(editInteger(LLONG_MAX, 19), "9223372036854775807");
  EXPECT_EQ(editFixed(2.675, 6, 2), "  2.67");  // 2.67499999999999982236431605997495353221893310546875
  EXPECT_EQ(editFixed(-0.0, 3, 1), "0.0");
  EXPECT_EQ(editExponent(0.5, 9, 2), " 0.50E+00");
  EXPECT_EQ(editExponent(0.5, 9, 2, -1, 'D'), " 0.50D+00");
  EXPECT_EQ(editExponent(12.0, 10, 2, 2), "  0.12E+02");
  EXPECT_EQ(editGeneral(1.0, 10, 3), "  1.00    ");
  EXPECT_EQ(editGeneral(100.0, 8, 2), "0.10E+03");
  // Fields wider than the stack buffer.
  std::string wide = editFixed(1e300, 400, 2);
  ASSERT_EQ(wide.size(), 400u);
  EXPECT_EQ(wide.substr(wide.size() - 3), ".00");
  EXPECT_EQ(wide.find_first_not_of(' '), 400u - 304u);
  EXPECT_EQ(editFixed(1.0 / 3.0, 1000, 990).substr(0, 10), std::string(8, ' ') + "0.");
  EXPECT_EQ(editExponent(0.125, 300, 290).substr(0, 12), std::string(4, ' ') + "0.125000");
  EXPECT_THROW(editFixed(1.0, 0, 2), std::invalid_argument);
}

}  // namespace
}  // namespace fmtio
