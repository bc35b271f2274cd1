// Parsing of edit-descriptor formats.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "format/Format.h"

namespace fmtio {
namespace {

using Kind = Descriptor::Kind;

// A refused format is reported as a non-fatal failure and yields an empty Format, so the test runs
// on. Callers therefore assert the number of items before they index into them.
Format parsed(std::string_view text) {
  std::string error;
  auto f = Format::parse(text, &error);
  EXPECT_TRUE(f.has_value()) << text << ": " << error;
  return f ? *f : Format{};
}

// The reason a format is refused (empty when it is accepted).
std::string refusal(std::string_view text) {
  std::string error;
  auto f = Format::parse(text, &error);
  if (f) return {};
  // An empty return means "accepted" to the callers, so a refusal that gives no reason has to fail
  // here or it would pass for an acceptance.
  EXPECT_FALSE(error.empty()) << text;
  return error;
}

TEST(FormatParse, DataDescriptors) {
  Format f = parsed("(I5,i5.3,F8.3,e12.4,E12.4e3,D10.2,g10.3,G10.3E2,A,a10)");
  const auto& d = f.items();
  ASSERT_EQ(d.size(), 10u);
  EXPECT_EQ(d[0].kind, Kind::Integer);
  EXPECT_EQ(d[0].width, 5);
  // -1 marks digits that were not written, which keeps I5 apart from I5.0, where the digits are a
  // real zero. The exponent width uses the same mark.
  EXPECT_EQ(d[0].digits, -1);
  EXPECT_EQ(d[1].digits, 3);
  EXPECT_EQ(d[2].kind, Kind::Real);
  EXPECT_EQ(d[2].letter, 'F');
  EXPECT_EQ(d[2].width, 8);
  EXPECT_EQ(d[2].digits, 3);
  EXPECT_EQ(d[3].letter, 'E');  // letters are upper case whatever the input
  EXPECT_EQ(d[3].exponent, -1);
  EXPECT_EQ(d[4].exponent, 3);
  EXPECT_EQ(d[5].letter, 'D');
  EXPECT_EQ(d[6].letter, 'G');
  EXPECT_EQ(d[7].exponent, 2);
  EXPECT_EQ(d[8].kind, Kind::Text);
  // A plain A has width 0. This cannot be confused with a written width, since A0 is refused.
  EXPECT_EQ(d[8].width, 0);
  EXPECT_EQ(d[9].width, 10);
  EXPECT_TRUE(f.hasDataDescriptor());
}

TEST(FormatParse, RepeatsAndPositions) {
  Format f = parsed("(3I4,2X,X,T12,/,:)");
  const auto& d = f.items();
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[0].repeat, 3);
  EXPECT_EQ(d[1].kind, Kind::Skip);
  // The number before X is kept as a repeat count, while the number after T is kept as the width.
  EXPECT_EQ(d[1].repeat, 2);
  EXPECT_EQ(d[2].kind, Kind::Skip);
  EXPECT_EQ(d[2].repeat, 1);
  EXPECT_EQ(d[3].kind, Kind::Tab);
  EXPECT_EQ(d[3].width, 12);
  EXPECT_EQ(d[4].kind, Kind::Slash);
  EXPECT_EQ(d[5].kind, Kind::Colon);
  // Slash and colon need no commas around them.
  Format g = parsed("(I3/I4:F5.2//)");
  // Each slash is an item of its own: I3, /, I4, :, F5.2, / and / make seven.
  ASSERT_EQ(g.items().size(), 7u);
  EXPECT_EQ(g.items()[1].kind, Kind::Slash);
  EXPECT_EQ(g.items()[3].kind, Kind::Colon);
}

TEST(FormatParse, NestedGroups) {
  Format f = parsed("(2(I3,3(F5.2,A)),'x')");
  const auto& d = f.items();
  // The outermost parentheses are not an item, and repeats are not expanded: the group with its
  // count of 2 is one item and the literal is the other.
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].kind, Kind::Group);
  EXPECT_EQ(d[0].repeat, 2);
  ASSERT_EQ(d[0].children.size(), 2u);
  EXPECT_EQ(d[0].children[0].kind, Kind::Integer);
  const Descriptor& inner = d[0].children[1];
  EXPECT_EQ(inner.kind, Kind::Group);
  EXPECT_EQ(inner.repeat, 3);
  ASSERT_EQ(inner.children.size(), 2u);
  EXPECT_EQ(inner.children[1].kind, Kind::Text);
  EXPECT_EQ(d[1].kind, Kind::Literal);
  // A group without a repeat count repeats once.
  EXPECT_EQ(parsed("((I2))").items()[0].repeat, 1);
}

TEST(FormatParse, Literals) {
  // Inside a literal, its own quote character is written twice to stand for one, while the other
  // kind of quote stands for itself.
  Format f = parsed("('it''s',\"a\"\"b\",'say \"hi\"','')");
  const auto& d = f.items();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].literal, "it's");
  EXPECT_EQ(d[1].literal, "a\"b");
  EXPECT_EQ(d[2].literal, "say \"hi\"");
  EXPECT_EQ(d[3].literal, "");
  EXPECT_FALSE(f.hasDataDescriptor());
  // A literal may follow another item without a comma.
  EXPECT_EQ(parsed("(I3'x')").items().size(), 2u);
}

TEST(FormatParse, BlanksIgnoredOutsideLiterals) {
  // Blanks are dropped even within a number, so "1 0 X" is 10X, but both blanks between a and b in
  // the literal stay.
  Format f = parsed(" ( 2 ( I 3 , F 5 . 2 ) , ' a  b ' , 1 0 X )");
  const auto& d = f.items();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].repeat, 2);
  EXPECT_EQ(d[0].children[1].width, 5);
  EXPECT_EQ(d[0].children[1].digits, 2);
  EXPECT_EQ(d[1].literal, " a  b ");
  EXPECT_EQ(d[2].repeat, 10);
  // Text behind the closing parenthesis is ignored.
  EXPECT_EQ(parsed("(I3) count 12").items().size(), 1u);
}

TEST(FormatParse, ReversionIndex) {
  // The index counts top-level items from 0. Without a group it is 0, so the whole format is used
  // again.
  EXPECT_EQ(parsed("(I3,F5.2)").reversionIndex(), 0u);
  // The items are I3, the group 2(F5.2), 'x', (A) and I2. The rightmost group is (A), at index 3,
  // although I2 follows it.
  EXPECT_EQ(parsed("(I3,2(F5.2),'x',(A),I2)").reversionIndex(), 3u);
  EXPECT_EQ(parsed("((I3),I2)").reversionIndex(), 0u);
  EXPECT_EQ(parsed("('a',/,2(I1,(I2)))").reversionIndex(), 2u);  // outer level only
}

TEST(FormatParse, Errors) {
  EXPECT_NE(refusal(""), "");
  EXPECT_NE(refusal("I3)"), "");               // no opening parenthesis
  EXPECT_NE(refusal("(I3"), "");               // unmatched
  EXPECT_NE(refusal("(2(I3,F5.2)"), "");       // unmatched inner group
  EXPECT_NE(refusal("(0I3)"), "");             // zero repeat
  EXPECT_NE(refusal("(0(I3))"), "");
  EXPECT_EQ(refusal("(100000I3)"), "");        // the largest repeat
  EXPECT_NE(refusal("(100001I3)"), "");        // over-large repeat
  // Twenty nines do not fit in 64 bits, so this count must be refused rather than wrap round to a
  // small one that looks valid.
  EXPECT_NE(refusal("(99999999999999999999X)"), "");
  EXPECT_EQ(refusal("(I1000)"), "");           // the largest width
  EXPECT_NE(refusal("(I1001)"), "");           // over-large width
  EXPECT_NE(refusal("(F1001.2)"), "");
  EXPECT_NE(refusal("(I0)"), "");
  EXPECT_NE(refusal("(A0)"), "");
  EXPECT_NE(refusal("(F5)"), "");              // missing decimals
  EXPECT_NE(refusal("(I5.)"), "");
  EXPECT_NE(refusal("(E10.3E0)"), "");         // bad exponent width
  EXPECT_NE(refusal("(E10.3E10)"), "");
  EXPECT_NE(refusal("(T0)"), "");
  EXPECT_NE(refusal("(2T5)"), "");
  EXPECT_NE(refusal("(2'x')"), "");            // repeat before a literal
  EXPECT_NE(refusal("(I3 F5.2)"), "");         // blanks removed: a missing comma
  EXPECT_NE(refusal("(Q5)"), "");              // unknown descriptor
  EXPECT_NE(refusal("('abc)"), "");            // unterminated literal
  EXPECT_NE(refusal("(3)"), "");
  // The same kind of mistake that parse reports through its error text makes compile throw.
  EXPECT_THROW(Format::compile("(I3"), std::invalid_argument);
  EXPECT_NO_THROW(Format::compile("(I3)"));
}

TEST(FormatParse, NestingLimit) {
  // One pair more than the number of groups is written, because the first pair is the format's
  // own: nested(1) is "((I1))".
  auto nested = [](int groups) {
    return std::string(static_cast<std::size_t>(groups) + 1, '(') + "I1" +
           std::string(static_cast<std::size_t>(groups) + 1, ')');
  };
  // The format's own parentheses count towards the limit: kMaxNesting - 1 groups give kMaxNesting
  // pairs, the deepest accepted, and one more group is refused.
  EXPECT_EQ(refusal(nested(kMaxNesting - 1)), "");
  EXPECT_NE(refusal(nested(kMaxNesting)), "");
}

}  // namespace
}  // namespace fmtio
