/*
 * These tests cover the graph document as a whole: its file header, description, saving and
 * loading, layout, drawing and legend. The usual path is to append a hand-built diagram, save the
 * document to bytes, load them into a second document and compare. Others alter the bytes first
 * and expect an ArchiveError, since a damaged file must be refused or else load into something
 * that can be drawn. The fixture resets the shared shell stub and the time zone for each test and
 * provides a folder for real files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draw/RecordingContext.h"
#include "graph/commands/GraphCommands.h"
#include "graph/document/Diagram.h"
#include "graph/document/StoredValue.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/plotbase/PlotComponent.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "testing/TempFolder.h"

namespace graph {
namespace {

using testing::FakeComponent;
using testing::FakeModel;
using testing::HandBuiltDiagram;

class GraphDocTest : public ::testing::Test {
 protected:
  GraphDocTest() {
    // Descriptions print the creation time in local time. Fixing the zone makes time 0 read as 01
    // January 1970, 00:00 on each machine, and tzset makes the C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    testing::RegisterFakeClasses();
    // The stub shell outlives a single test, so whatever an earlier test recorded in it is cleared
    // here.
    StubShell().log.clear();
    StubShell().messages.clear();
    StubShell().projects.clear();
    folder = testfolder::make();
  }

  // One ordination diagram with a species and a samples component.
  void DescribedDiagram(GraphDoc& doc) {
    CDiagram& d = doc.AppendDiagram(HandBuiltDiagram(doc, "Axis"));
    d.Contents()->AddComponent(std::make_unique<FakeComponent>("Species", PlotCompInfo{0, 1, 0, false, nullptr}));
    d.Contents()->AddComponent(std::make_unique<FakeComponent>("Samples", PlotCompInfo{0, 2, 0, false, nullptr}));
    // This component repeats the 1 of the Species component, and the description must still name
    // species once.
    d.Contents()->AddComponent(std::make_unique<FakeComponent>("More", PlotCompInfo{0, 1, 0, false, nullptr}));
    doc.SetCreationTime(0);
  }

  std::filesystem::path folder;
};

TEST_F(GraphDocTest, TheHeaderCarriesMarkDescriptionAndTrailer) {
  GraphDoc doc{graph::StubShell()};
  doc.AppendDiagram(HandBuiltDiagram(doc, "A"));
  doc.AppendDiagram(HandBuiltDiagram(doc, "B"));
  doc.Layout().SetAt(doc.Diagrams()[1].get(), WorldRect(0.5f, 0, 1, 1));
  // The header fills the first 512 bytes: the mark in bytes 0 to 3, the description from byte 4,
  // and the trailer in bytes 508 to 511. The document's own data starts at byte 512.
  const std::vector<std::uint8_t> bytes = doc.SaveBytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), std::string("$G4\0", 4));
  EXPECT_EQ(bytes[4], 0);  // two diagrams: no description
  EXPECT_EQ(std::string(bytes.begin() + 508, bytes.begin() + 512), std::string("40$\0", 4));
  EXPECT_EQ(bytes[512], 0);  // the project link: an empty path
  EXPECT_EQ(bytes[513], 2);  // the diagram list's count
  // The count takes two bytes, 513 and 514, so the first object begins at 515.
  EXPECT_EQ(bytes[515], 0xFF);  // the first diagram: a new class record
  // The file ends with the two rectangles, the source caption and the creation time.
  const std::size_t end = bytes.size();
  // Counted from the end, the creation time takes four bytes and the empty caption one. The second
  // rectangle is the 16 bytes before them, and its left edge comes first.
  EXPECT_EQ(bytes[end - 5], 0);  // an empty caption
  float firstLeftOfSecond = 0;
  std::memcpy(&firstLeftOfSecond, &bytes[end - 5 - 16], 4);
  EXPECT_EQ(firstLeftOfSecond, 0.5f);

  GraphDoc back{graph::StubShell()};
  back.LoadBytes(bytes);
  ASSERT_EQ(back.Diagrams().size(), 2u);
  WorldRect rect;
  ASSERT_TRUE(back.Layout().Lookup(back.Diagrams()[1].get(), rect));
  EXPECT_EQ(rect, WorldRect(0.5f, 0, 1, 1));
  EXPECT_EQ(back.Diagrams()[0]->Request().horizontalTitle, "A");
  // A loaded diagram must belong to the document that read it, not to the one that saved it.
  EXPECT_EQ(back.Diagrams()[0]->GetDocument(), &back);
  EXPECT_EQ(back.SaveBytes(), bytes);

  // Changes the trailer from 40$ to 41$ and nothing else, which is enough for the file to be
  // refused.
  std::vector<std::uint8_t> project = bytes;
  project[508] = '4';
  project[509] = '1';
  GraphDoc refused{graph::StubShell()};
  EXPECT_THROW(refused.LoadBytes(project), ArchiveError);
}

TEST_F(GraphDocTest, LongDescriptionsAreCutTo503Characters) {
  // There are 504 bytes between the mark and the trailer, and one is needed for the closing zero.
  // A description of 503 characters fits exactly, and one of 504 loses its last.
  for (const auto& [length, stored] : {std::pair{503u, 503u}, std::pair{504u, 503u}}) {
    GraphDoc doc{graph::StubShell()};
    DescribedDiagram(doc);
    std::string base;
    ASSERT_TRUE(doc.GetDescription(base));
    // Padding the title lengthens the description by the same amount, which brings it to the
    // wanted length.
    doc.Diagrams()[0]->Contents()->horizontalTitle += std::string(length - base.size(), 'x');
    std::string description;
    doc.GetDescription(description);
    ASSERT_EQ(description.size(), length);
    const std::vector<std::uint8_t> bytes = doc.SaveBytes();
    // Building the string from a bare pointer stops at the first zero byte, so this also shows
    // that the stored description is terminated.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 4).size(), stored);
  }
}

// A letter that the 503rd byte would split (an e with its accent after it, a letter of three
// bytes) is left out whole; one that ends there is kept.
TEST_F(GraphDocTest, ALetterAtTheDescriptionsLimitIsKeptWholeOrLeftOut) {
  const struct {
    // Each row gives the byte where the letter starts, the letter, and the length kept. A letter
    // of three bytes at 500 ends at 503 and stays; at 501 it would end at 504 and goes. The e at
    // 502 would fit by itself, but it is dropped together with its accent, which would not.
    std::size_t at;
    std::string letter;
    std::size_t stored;
  } cases[] = {{502, "e\xcc\x81", 502}, {501, "\xe8\x8d\x89", 501}, {500, "\xe8\x8d\x89", 503}};
  for (const auto& c : cases) {
    GraphDoc doc{graph::StubShell()};
    DescribedDiagram(doc);
    std::string base;
    ASSERT_TRUE(doc.GetDescription(base));
    // The horizontal title ends before " x ", with the letter at byte `at` of the description.
    doc.Diagrams()[0]->Contents()->horizontalTitle += std::string(c.at - base.find(" x "), 'x') + c.letter;
    std::string description;
    doc.GetDescription(description);
    ASSERT_EQ(description.substr(c.at, c.letter.size()), c.letter);
    const std::vector<std::uint8_t> bytes = doc.SaveBytes();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 4), description.substr(0, c.stored)) << c.at;
  }
}

TEST_F(GraphDocTest, Descriptions) {
  GraphDoc doc{graph::StubShell()};
  DescribedDiagram(doc);
  std::string text;
  ASSERT_TRUE(doc.GetDescription(text));
  // The last line holds a lone blank because the document has no project path to show.
  EXPECT_EQ(text, "Ordination diagram [Axis 1 x Axis 2]\r\nwith species, samples\r\n"
                  "Created 01 January 1970, 00:00 from Gradix project:\r\n ");

  GraphDoc xy{graph::StubShell()};
  CDiagram& d = xy.AppendDiagram(HandBuiltDiagram(xy, "pH", true));
  FakeModel glm("GLM of Poisson");
  FakeModel gam("GAM of x");
  d.Contents()->AddComponent(std::make_unique<FakeComponent>("first", PlotCompInfo{}, &glm));
  d.Contents()->AddComponent(std::make_unique<FakeComponent>("second", PlotCompInfo{}, &gam));
  xy.GetDescription(text);
  // An XY diagram names its vertical axis first, as in a formula y ~ x, whereas an ordination
  // diagram names the horizontal one first.
  EXPECT_TRUE(text.starts_with("XY diagram [pH 2 ~ pH 1]\r\n2 GAM models\r\nCreated "));

  doc.AppendDiagram(HandBuiltDiagram(doc, "second"));
  // A description exists for a document with one diagram, so adding a second makes the call fail.
  EXPECT_FALSE(doc.GetDescription(text));
}

TEST_F(GraphDocTest, ReadingRecountsLocksAndKeepsIdsFresh) {
  GraphDoc doc{graph::StubShell()};
  CDiagram& d = doc.AppendDiagram(HandBuiltDiagram(doc, "A"));
  // Setting the lock directly on the object goes past the document's count, which stays 0. Loading
  // counts the locked objects afresh and finds this one.
  d.Root()->Children()[0]->SetLocked(true);
  EXPECT_EQ(doc.LockedCount(), 0);
  std::vector<std::uint8_t> bytes = doc.SaveBytes();
  GraphDoc back{graph::StubShell()};
  back.LoadBytes(bytes);
  EXPECT_EQ(back.LockedCount(), 1);
  // The counter is brought up to the ids in the file, so the next id, 3, cannot clash with a
  // loaded object.
  EXPECT_EQ(back.ObjectIdCounter(), 2u);
  EXPECT_EQ(back.NextObjectId(), 3);
}

TEST_F(GraphDocTest, BadCountsAreRefused) {
  GraphDoc doc{graph::StubShell()};
  doc.AppendDiagram(HandBuiltDiagram(doc, "A"));
  const std::vector<std::uint8_t> bytes = doc.SaveBytes();
  // The cuts remove the last byte alone, or end the file soon after the data begins at byte 512.
  // Each must end in an ArchiveError.
  for (std::size_t cut : {bytes.size() - 1, std::size_t{520}, std::size_t{600}}) {
    GraphDoc truncated{graph::StubShell()};
    EXPECT_THROW(truncated.LoadBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut)), ArchiveError);
  }
  CIdsMap map;
  map.Add(1, 2);
  const ClassRegistry none;
  Archive out;
  map.Serialize(out);
  std::vector<std::uint8_t> uneven = out.Bytes();
  // One object id stays in front of a count of 0 item codes. The resize drops the code that
  // followed, so the unequal counts are what is left to object to.
  uneven[12] = 0;  // no item codes for one object id
  uneven.resize(16);
  Archive in(uneven, &none);
  CIdsMap back;
  EXPECT_THROW(back.Serialize(in), ArchiveError);
}

TEST_F(GraphDocTest, DamagedFilesAreRefusedOrReadNeverMisused) {
  GraphDoc doc{graph::StubShell()};
  doc.AppendDiagram(HandBuiltDiagram(doc, "A"));
  CDiagram& d = *doc.Diagrams()[0];
  // A legend item and axis ticks are added so that their stored records are damaged in the loop
  // below as well.
  d.Contents()->legend.SelectSection("Classes");
  d.Contents()->legend.AddSymbolItem(1, ObjectAttributes(), "one");
  d.Contents()->horizontalTicks = {0, 1};
  const std::vector<std::uint8_t> bytes = doc.SaveBytes();
  int refused = 0;
  // Goes through the document's data one byte at a time, starting after the header. The three
  // values tend to make counts and coordinates huge, negative or zero.
  for (std::size_t at = 512; at < bytes.size(); ++at) {
    for (std::uint8_t value : {std::uint8_t{0xFF}, std::uint8_t{0x7F}, std::uint8_t{0x00}}) {
      std::vector<std::uint8_t> damaged = bytes;
      damaged[at] = value;
      GraphDoc back{graph::StubShell()};
      // An ArchiveError is the one accepted failure. Any other exception leaves the loop and fails
      // the test.
      try {
        back.LoadBytes(damaged);
      } catch (const ArchiveError&) {
        ++refused;
        continue;
      }
      // What loads is drawn and exported: no stored value may make either loop or overflow.
      draw::FixedTextMeasurer measurer;
      draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
      DrawingToolCache cache;
      back.Draw(dc, 0, 0, 800, 600, cache);
      std::string ai;
      AiExtent bounds(WorldRect(0, 0, 595, 842));
      back.Layout().WriteAI(ai, WorldRect(0, 0, 595, 842), bounds);
    }
  }
  // Shows that the damage does reach the checks; without it, a reader that accepted anything would
  // pass as long as drawing survived.
  EXPECT_GT(refused, 0);
}

TEST_F(GraphDocTest, GroupsNestedTooDeepAreRefused) {
  // Groups within groups, as grouping a group again and again makes them.
  auto nested = [](int depth) {
    GraphDoc doc{graph::StubShell()};
    CDiagram& d = doc.AppendDiagram(HandBuiltDiagram(doc, "A"));
    CDiagrComposite* inner = d.Root();
    for (int k = 0; k < depth; ++k) {
      auto group = std::make_unique<CDiagrComposite>("Group", 0);
      // The plain pointer is taken before the move, because the parent owns the group afterwards
      // and the next group has to go inside it.
      CDiagrComposite* next = group.get();
      inner->Add(std::move(group));
      inner = next;
    }
    return doc.SaveBytes();
  };
  GraphDoc shallow{graph::StubShell()};
  // Fifty levels must still load, so the limit cannot be lowered without breaking this. A depth of
  // kMostNesting is refused, which bounds the recursion a file can cause.
  EXPECT_NO_THROW(shallow.LoadBytes(nested(50)));
  GraphDoc deep{graph::StubShell()};
  EXPECT_THROW(deep.LoadBytes(nested(Archive::kMostNesting)), ArchiveError);
}

TEST_F(GraphDocTest, IdMapsGrowAndDecodeSamples) {
  CIdsMap map;
  for (int i = 0; i < 501; ++i) map.Add(i, i);
  EXPECT_EQ(map.GetCapacity(), 525);
  // Object id 900 lies outside the ids 0 to 500 added above, so the lookup can find just this
  // sample.
  map.AddSample(12, 900);
  int code = 0, index = 0;
  ASSERT_TRUE(map.FindItemCode(900, code));
  // A sample's code is its index added to 0x8000000, and 12 is 0x0C. The plain code 5 lacks that
  // mark, so DecodeSample refuses it.
  EXPECT_EQ(code, 0x800000C);
  ASSERT_TRUE(CIdsMap::DecodeSample(code, index));
  EXPECT_EQ(index, 12);
  EXPECT_FALSE(CIdsMap::DecodeSample(5, index));
}

TEST_F(GraphDocTest, LayoutPlacesDiagramsAndDrawsInListOrder) {
  GraphDoc doc{graph::StubShell()};
  CDiagram& left = doc.AppendDiagram(HandBuiltDiagram(doc, "L"));
  CDiagram& right = doc.AppendDiagram(HandBuiltDiagram(doc, "R"));
  doc.Layout().SetAt(&left, WorldRect(0, 0, 0.5f, 1));
  doc.Layout().SetAt(&right, WorldRect(0.5f, 0, 1, 1));
  auto empty = std::make_unique<CDiagram>();  // no contents: draws nothing
  doc.AppendDiagram(std::move(empty));
  draw::FixedTextMeasurer measurer;
  draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
  DrawingToolCache cache;
  doc.Draw(dc, 0, 0, 200, 100, cache);  // a screen page 200 wide, y downwards
  // Each hand-built diagram draws a symbol and a label, two commands apiece, and the empty one
  // adds none.
  ASSERT_EQ(dc.Commands().size(), 4u);
  EXPECT_LT(dc.Commands()[0].points[0].x, 100);   // the left diagram's symbol
  EXPECT_GT(dc.Commands()[2].points[0].x, 100);   // then the right one's
  EXPECT_DOUBLE_EQ(left.ScreenTransform().xscale, 100);
  // Negative because world y grows upwards and screen y downwards. Each diagram has half of the
  // 200 wide page, a square of 100 by 100.
  EXPECT_DOUBLE_EQ(left.ScreenTransform().yscale, -100);
  EXPECT_DOUBLE_EQ(right.ScreenTransform().xoffset, 100);

  draw::DeviceProfile printer;
  printer.printing = true;
  printer.rasterDisplay = false;
  draw::RecordingContext print{printer, measurer};
  doc.Draw(print, 0, 0, 400, 200, cache);
  // The print page is twice as large, so a transform taken over from it would show a scale of 200
  // here.
  EXPECT_DOUBLE_EQ(left.ScreenTransform().xscale, 100);  // printing leaves it

  doc.Layout().RemoveDiagram(&left);
  // Odd values on purpose: after a failed Lookup they must still be there, so a caller keeps what
  // it passed in.
  WorldRect rect(9, 9, 9, 9);
  EXPECT_FALSE(doc.Layout().Lookup(&left, rect));
  EXPECT_EQ(rect, WorldRect(9, 9, 9, 9));
}

TEST_F(GraphDocTest, ReadingIntoAFullDocumentStartsAfresh) {
  GraphDoc saved{graph::StubShell()};
  saved.AppendDiagram(HandBuiltDiagram(saved, "A"));
  saved.AppendDiagram(HandBuiltDiagram(saved, "B"));
  const std::vector<std::uint8_t> bytes = saved.SaveBytes();

  GraphDoc doc{graph::StubShell()};
  CDiagram& old = doc.AppendDiagram(HandBuiltDiagram(doc, "old"));
  // Puts a command on the undo list that refers to an object of the old diagram. Loading destroys
  // that object, so the undo list has to be emptied as well. The reference named old is not valid
  // after the load either.
  auto move = std::make_unique<CmdMoveGraphObject>();
  move->SetObject(old.Root()->Children()[0], 0.1f, 0);
  ASSERT_TRUE(doc.Execute(std::move(move)));
  doc.LoadBytes(bytes);
  doc.LoadBytes(bytes);  // a reload
  EXPECT_EQ(doc.Layout().GetCount(), 2);
  EXPECT_EQ(doc.Executor().UndoCount(), 0u);
  EXPECT_FALSE(doc.OnEditUndo());
  draw::FixedTextMeasurer measurer;
  draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
  DrawingToolCache cache;
  doc.Draw(dc, 0, 0, 200, 100, cache);
  EXPECT_EQ(dc.Commands().size(), 4u);  // each diagram's symbol and label, once
}

TEST_F(GraphDocTest, SavingReplacesTheFileOrReportsWhy) {
  GraphDoc doc{graph::StubShell()};
  doc.AppendDiagram(HandBuiltDiagram(doc, "A"));
  const std::string path = (folder / "g.gr").string();
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before the save replaces it.
  std::ofstream(path) << "old";
  std::string error;
  ASSERT_TRUE(doc.OnSaveDocument(path, error)) << error;
  EXPECT_EQ(std::filesystem::file_size(path), doc.SaveBytes().size());
  EXPECT_FALSE(doc.OnSaveDocument((folder / "missing" / "g.gr").string(), error));
  EXPECT_TRUE(error.starts_with("Cannot save the graph file " + (folder / "missing" / "g.gr").string() + ": "));
  // Exactly one entry in the folder means that neither the successful save nor the failed one left
  // an extra file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// A graph whose file the program could not read again (here it holds a component of a class no
// graph file knows) is not saved over the file, which stays as it was.
TEST_F(GraphDocTest, ASaveThatWouldNotLoadAgainKeepsTheFile) {
  // Differs from a plain component in its class name alone, and that name is not registered, so
  // the refusal can come from nothing else.
  struct Unregistered final : PlotComponent {
    const char* ClassName() const override { return "NoGraphFileKnowsThis"; }
  };
  GraphDoc doc{graph::StubShell()};
  CDiagram& d = doc.AppendDiagram(HandBuiltDiagram(doc, "A"));
  d.Contents()->AddComponent(std::make_unique<Unregistered>());
  const std::string path = (folder / "g.gph").string();
  std::ofstream(path) << "old";
  std::string error;
  EXPECT_FALSE(doc.OnSaveDocument(path, error));
  EXPECT_TRUE(error.starts_with("Cannot save the graph file " + path + ": ")) << error;
  std::string kept;
  std::ifstream(path) >> kept;
  EXPECT_EQ(kept, "old");
  // The failed save must not leave a partly written file next to the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// A second stored value of a name would free the first while later records of the file could
// still refer back to it, so a diagram holding two is refused; two names load.
TEST(DiagramStoredValues, TwoOfOneNameAreRefused) {
  CDiagram empty;
  Archive rest;
  // The stored form of a diagram starts with the two-byte count of its stored values. Dropping
  // those two bytes gives a tail that can follow a list written by hand.
  empty.Serialize(rest);  // no stored values: their count, then the rest of a diagram
  const struct {
    const char* secondName;
    bool refused;
  } cases[] = {{"b", false}, {"a", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondName);
    Archive out;
    // Writes the list as a diagram would: the count, then a name and an object for each value.
    out.WriteListCount(2);
    CStoredValue first;
    first.kind = 4;
    out.Write<std::string>("a");
    out.WriteObject(&first);
    // A separate object with the same contents. Writing the first one again could store a mere
    // reference back to it.
    CStoredValue second = first;
    out.Write<std::string>(c.secondName);
    out.WriteObject(&second);
    std::vector<std::uint8_t> bytes = out.Bytes();
    bytes.insert(bytes.end(), rest.Bytes().begin() + 2, rest.Bytes().end());
    CDiagram loaded;
    // The registry is needed because reading creates the stored objects from the class names in
    // the file.
    Archive in(bytes, &GraphClasses());
    // A flag takes the outcome, as one row expects the exception and the other expects none.
    bool refused = false;
    try {
      loaded.Serialize(in);
    } catch (const ArchiveError&) {
      refused = true;
    }
    EXPECT_EQ(refused, c.refused);
  }
}

TEST_F(GraphDocTest, LegendLockOfADiagram) {
  GraphDoc doc{graph::StubShell()};
  CDiagram& d = doc.AppendDiagram(HandBuiltDiagram(doc, "A"));
  EXPECT_FALSE(d.HasLegendContent());
  ObjectAttributes attr;
  d.Contents()->legend.SelectSection("Classes");
  d.Contents()->legend.AddSymbolItem(1, attr, "one");
  // Builds the legend's objects under the diagram's root. They are the content HasLegendContent
  // reports, and it finds none in the bare diagram above.
  ASSERT_TRUE(d.Contents()->legend.CreateComposite(&d, d.Root(), {0.1f, 0.9f}, attr));
  ASSERT_TRUE(d.HasLegendContent());
  EXPECT_FALSE(d.LockLegend());  // created locked
  // Both calls tell whether they changed anything: the first unlock does, and the second finds the
  // legend unlocked already.
  EXPECT_TRUE(d.UnlockLegend());
  EXPECT_FALSE(d.UnlockLegend());
  EXPECT_TRUE(d.LockLegend());

  CDiagram copy;
  // Moves the object tree out of the source, whose root becomes null, but gives the copy its own
  // contents. The source therefore keeps its contents but has no objects until a tree is given
  // back to it.
  copy.TakeOver(d);
  EXPECT_EQ(d.Root(), nullptr);
  ASSERT_NE(copy.Root(), nullptr);
  EXPECT_NE(copy.Contents(), d.Contents());
  EXPECT_EQ(copy.Contents()->legend.GetItemCount(), 1);
}

}  // namespace
}  // namespace graph
