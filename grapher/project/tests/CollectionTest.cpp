/*
 * Checks a variable collection through its public calls and through the exact bytes it writes. The
 * tests add float, index and label variables, look them up by id, name or position, remove some,
 * and then pass the serialized bytes through a second collection. Comparing whole byte strings
 * covers state that the lookups do not show, such as the next serial. The last test edits or cuts
 * stored bytes by offset, so it depends on the layout that the first test spells out.
 */
#include <gtest/gtest.h>

#include "project/archive/Archive.h"
#include "project/variables/VarCollection.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"

using namespace grapher;

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes Store(CVarCollection& collection) {
  Archive out;
  collection.Serialize(out);
  return out.Bytes();
}
}  // namespace

TEST(VarCollection, EmptyCollectionIs42Bytes) {
  CVarCollection c;
  // Four 4-byte numbers (type 0, serial 1, two flags of 1), the length byte 9 with the nine
  // letters of the name, then 16 zero bytes: 16 + 10 + 16 = 42.
  EXPECT_EQ(Store(c), (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 9, 'V', 'a', 'r', 'i', 'a', 'b',
                             'l', 'e', 's', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(VarCollection, IdsCarryTypeAndSerialsAreNeverReused) {
  CVarCollection c;
  // The low 16 bits belong to the serial, so the 0x1234 is dropped from the type.
  EXPECT_TRUE(c.SetType(0x2010000 | 0x1234));
  EXPECT_EQ(c.GetType(), 0x2010000);
  const int a = c.AddFloatVariable({1}, "  padded ");
  const int b = c.AddIndexVariable({1}, " kept ");
  const int d = c.AddLabelsVariable({}, "names");
  EXPECT_EQ(a, 0x2010001);
  EXPECT_EQ(b, 0x2010002);
  EXPECT_EQ(d, 0x2010003);
  // Float variables have their names trimmed, while index variables keep the blanks.
  EXPECT_EQ(c.GetVariableName(a), "padded");
  EXPECT_EQ(c.GetVariableName(b), " kept ");
  EXPECT_TRUE(c.RemoveVariable(b));
  // Serial 2 is free again but 3 was the last one given, so the next is 4.
  EXPECT_EQ(c.AddIndexVariable({2}, "next"), 0x2010004);
  EXPECT_EQ(c.GetVariableCount(), 3);
}

TEST(VarCollection, LookupsByIdNamePositionAndKind) {
  CVarCollection c;
  c.SetType(CVarCollection::kCreated);
  const int f1 = c.AddFloatVariable({1, 2}, "v");
  const int i1 = c.AddIndexVariable({3}, "v");
  const int f2 = c.AddFloatVariable({5}, "w");
  int id = 0;
  std::string name;
  // Two variables share the name "v"; the one added first is found.
  EXPECT_TRUE(c.FindByName("v", id));
  EXPECT_EQ(id, f1);
  std::vector<int> ids;
  EXPECT_EQ(c.FindAllByName("v", ids), 2);
  EXPECT_EQ(ids, (std::vector<int>{f1, i1}));
  EXPECT_FALSE(c.FindByName("V", id));

  std::vector<float> floats{42};
  // Asking for floats from an index variable fails and leaves the caller's vector as it was.
  EXPECT_FALSE(c.GetFloatValues(i1, floats));
  EXPECT_EQ(floats, std::vector<float>{42});
  EXPECT_TRUE(c.GetFloatValues(f1, floats));
  EXPECT_EQ(floats, (std::vector<float>{1, 2}));
  std::vector<int> ints;
  EXPECT_TRUE(c.GetIndexValues(i1, ints));
  EXPECT_EQ(c.GetVariableType(i1), 3);
  // An unknown id gives kind 5, length -1 and an empty name instead of an error.
  EXPECT_EQ(c.GetVariableType(12345), 5);
  EXPECT_EQ(c.GetVariableLength(12345), -1);
  EXPECT_EQ(c.GetVariableName(12345), "");

  EXPECT_TRUE(c.GetVariableAt(2, id, name));
  EXPECT_EQ(id, f2);
  EXPECT_FALSE(c.GetVariableAt(3, id, name));
  EXPECT_FALSE(c.GetVariableAt(-1, id, name));
  // Float positions skip the other kinds: f1 is 0, f2 is 1, and i1 between them does not count.
  EXPECT_TRUE(c.GetFloatVariableAt(1, id, name));
  EXPECT_EQ(name, "w");
  EXPECT_FALSE(c.GetFloatVariableAt(2, id, name));
  c.RemoveVariable(f1);
  EXPECT_TRUE(c.GetFloatVariableAt(0, id, name));
  EXPECT_EQ(id, f2);
  EXPECT_EQ(c.GetFloatCount(), 1);

  CVarCollection empty;
  EXPECT_FALSE(empty.GetFloatVariableAt(0, id, name));
  EXPECT_FALSE(empty.RemoveVariable(1));
  c.SetRemovalAllowed(false);
  EXPECT_FALSE(c.RemoveVariable(f2));
}

TEST(VarCollection, StoresAndLoadsWholeAndCopiesKeepNames) {
  CVarCollection c;
  c.SetType(CVarCollection::kSolution);
  c.SetName("Solution");
  c.SetSecondFlag(false);
  c.AddIndexVariable({1, 2, 4}, "Samp.index");
  c.AddFloatVariable({0.5f, -1}, "Samp.1");
  c.AddLabelsVariable({TaggedLabel("s1", 1)}, "Samp.Labels");
  c.AddFloatVariable({7}, "Spec.1");
  // Leaves a gap in the ids (1, 3, 4), which storing and copying must keep.
  c.RemoveVariable(CVarCollection::kSolution | 2);
  const Bytes stored = Store(c);

  CVarCollection loaded;
  Archive in(stored);
  loaded.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(Store(loaded), stored);
  EXPECT_EQ(loaded.GetName(), "Solution");
  // The serial is stored too: four variables were added before saving, so the next gets 5, not 4.
  EXPECT_EQ(loaded.AddFloatVariable({}, "new"), CVarCollection::kSolution | 5);

  CVarCollection copy;
  copy.AddFloatVariable({1}, "gone");
  copy.Copy(c);
  // Copying replaces what the target held: equal bytes leave no room for "gone".
  EXPECT_EQ(Store(copy), stored);
  EXPECT_EQ(copy.GetVariableName(CVarCollection::kSolution | 3), "Samp.Labels");
}

TEST(VarCollection, UnknownKindsCarryNoDataAndBadFilesFailWhole) {
  CVarCollection c;
  c.AddFloatVariable({1}, "a");
  Bytes stored = Store(c);
  // type, serial, two flags, the name, the variable count, the entry count, the id, then the kind.
  const std::size_t kindOffset = 4 * 4 + 10 + 4 + 4 + 4;
  ASSERT_EQ(stored[kindOffset], 4);

  Bytes noVariable(stored.begin(), stored.begin() + kindOffset);
  // Twelve bytes: the kind as a 4-byte number, then two zero numbers.
  for (std::uint8_t b : {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) noVariable.push_back(b);  // kind 9, float lists empty
  // Whether or not the stored variable count includes the entry of no kind, the collection
  // counts only the variables it holds, so that what it saves loads again.
  for (std::uint8_t count : {0, 1}) {
    SCOPED_TRACE(count);
    // Offset 26 is the low byte of the variable count, after 16 bytes of numbers and 10 of name.
    noVariable[26] = count;
    CVarCollection loaded;
    Archive in(noVariable);
    loaded.Serialize(in);
    int id = 0;
    std::string name;
    EXPECT_FALSE(loaded.GetVariableAt(0, id, name));
    EXPECT_EQ(loaded.GetVariableCount(), 0);
    CVarCollection reloaded;
    Archive again(Store(loaded));
    EXPECT_NO_THROW(reloaded.Serialize(again));
  }

  // Each cut, from no bytes to all but the last, must throw and leave the target's name unchanged.
  for (std::size_t cut = 0; cut < stored.size(); ++cut) {
    CVarCollection target;
    target.SetName("kept");
    Archive truncated(Bytes(stored.begin(), stored.begin() + cut));
    EXPECT_THROW(target.Serialize(truncated), ArchiveError) << cut;
    EXPECT_EQ(target.GetName(), "kept");
  }
  Bytes absurd = stored;
  absurd[30] = 0xFF;  // the entry count far beyond the bytes left
  absurd[31] = 0xFF;
  Archive in2(absurd);
  CVarCollection target;
  EXPECT_THROW(target.Serialize(in2), ArchiveError);
}
