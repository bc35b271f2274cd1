/*
 * Drives the attribute pages and the two sheets that hold them by direct calls. A page takes a
 * merged record with SetAttributes, is edited by calls such as ChooseStyle, and gives its edits
 * back through Update to a record or Apply to a command. The embedded sheet writes into the record
 * it was given, while the properties sheet sends a command through its owner, where it becomes an
 * undo step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "graph/commands/Command.h"
#include "graph/objects/GrLine.h"
#include "graph/pages/AttributeSheets.h"

namespace graph {
namespace {

using draw::Rgb;

// A merge of one object is uniform in its attributes, which is what a page needs to show values in
// place of a mixed state.
CompAttributes Uniform(const ObjectAttributes& a) {
  CompAttributes c;
  c.Merge(a);
  return c;
}

// A colour is kept as whole CMYK percentages, so only a colour that comes back within 2 of an
// entry's red, green and blue snaps to it.
TEST(AttributePagesTest, ColourPageSnapsToThePalette) {
  ObjectAttributes a;
  a.drawColor.SetRGB(Rgb(12, 1, 125));
  const CompAttributes record = Uniform(a);
  ColorPage page;
  page.SetAttributes(&record);
  EXPECT_EQ(page.selected, 17);
  EXPECT_EQ(page.current, Rgb(11, 0, 126));
  EXPECT_FALSE(page.mixed);
  ObjectAttributes untouched = a;
  page.Update(untouched);  // nothing edited: the record stays
  EXPECT_EQ(untouched.drawColor, a.drawColor);

  page.SetEmpty(ColorPage::kEmpty);
  page.Update(untouched);
  EXPECT_FALSE(untouched.drawColor.defined);
  page.SetEmpty(ColorPage::kNotEmpty);  // back to the chosen button
  EXPECT_EQ(page.selected, 17);
  page.SetAttributes(nullptr);
  EXPECT_TRUE(page.mixed);
  EXPECT_EQ(page.empty, ColorPage::kEmptyMixed);
  EXPECT_EQ(kAttributePalette[31], Rgb(3, 33, 47));
}

TEST(AttributePagesTest, FillPageEmptyStyleAndMixedValues) {
  ObjectAttributes a;
  a.mask = kAttrFillColor | kAttrFillType;
  a.fillType = 3;
  const CompAttributes record = Uniform(a);
  FillPage page;
  page.SetAttributes(&record);
  EXPECT_EQ(page.style, 3);
  // Style 0 is the page's empty entry: the style goes to 1 and the colour to empty, so Update
  // writes fill type 1 with an undefined colour.
  page.ChooseStyle(0);
  EXPECT_EQ(page.style, 1);
  EXPECT_EQ(page.empty, ColorPage::kEmpty);
  ObjectAttributes out = a;
  page.Update(out);
  EXPECT_EQ(out.fillType, 1);
  EXPECT_FALSE(out.fillColor.defined);

  CompAttributes mixed = record;
  mixed.uniform &= ~(kAttrFillColor | kAttrFillType);
  page.SetAttributes(&mixed);
  EXPECT_EQ(page.style, -1);
  CmdAttrChange command;
  // Marked as edited by hand, so the empty mask below comes from the mixed values and not from an
  // untouched page.
  page.changed = true;
  page.Apply(command);
  EXPECT_EQ(command.NewAttributes().mask, 0u);  // a mixed "?" is never applied
}

TEST(AttributePagesTest, LineStylesAndSpinEdits) {
  LinePage page;
  // Pairs of the list index and the style code it stands for. They differ from index 1 on, so the
  // loop checks the mapping both ways, through Update and back through SetAttributes.
  for (auto [index, code] : std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {2, 1}, {3, 5}}) {
    ObjectAttributes out;
    out.mask = kAttrDrawColor | kAttrLine;
    // The page is used again in each round, so the flag is reset and ChooseStyle has to raise it
    // itself.
    page.changed = false;
    page.ChooseStyle(index);
    page.Update(out);
    EXPECT_EQ(out.lineAttr.GetStyle(), code) << index;
    const CompAttributes back = Uniform(out);
    page.SetAttributes(&back);
    EXPECT_EQ(page.style, index);
  }
  CompAttributes mixed;
  mixed.uniform = 0;
  page.SetAttributes(&mixed);
  EXPECT_EQ(page.width.Text(), "?");
  // A width of "?" is no error, and Update leaves the record's own 0.004 alone.
  EXPECT_FALSE(page.Validate());
  ObjectAttributes out;
  out.lineAttr.width = 0.004f;
  page.Update(out);
  EXPECT_EQ(out.lineAttr.width, 0.004f);
  page.TypeWidth("0.06");
  EXPECT_EQ(page.Validate(), "Line width: please enter a number between 0.0001 and 0.05.");
  page.TypeWidth("0.002");
  EXPECT_EQ(page.style, 0);  // typing a width takes Solid when no style was chosen
  // A position is a step of 0.0001: 0.002 is 20, and one step up is 21 and shows 0.0021. Another
  // 500 would make 521, or 0.0521, past the limit of 0.05, and the step reports false.
  EXPECT_EQ(page.width.Position(), 20);
  EXPECT_TRUE(page.StepWidth(1));
  EXPECT_EQ(page.width.Text(), "0.0021");
  EXPECT_FALSE(page.StepWidth(500));

  FontPage font(std::vector<FontFace>{{"DejaVu Sans", {}}, {"Liberation Serif", {}}});
  font.SetAttributes(nullptr);
  EXPECT_EQ(font.size.Position(), 20);
  font.TypeSize("0.7");
  EXPECT_EQ(font.Validate(), "Font size: please enter a number between 0.005 and 0.5.");
  SymbolPage symbol;
  ObjectAttributes big;
  big.mask = kAttrSymbolType | kAttrSymbolSize;
  big.symbolSize = 0.9f;
  const CompAttributes bigRecord = Uniform(big);
  symbol.SetAttributes(&bigRecord);
  // The 0.9 lies beyond what the page can show, so it appears as 0.5, which is position 500 in
  // steps of 0.001.
  EXPECT_EQ(symbol.size.Text(), "0.5");
  EXPECT_EQ(symbol.size.Position(), 500);
}

TEST(AttributePagesTest, FontPageFacesAndStyles) {
  const FontScript western{"Western", 0}, greek{"Greek", 161}, cyrillic{"Cyrillic", 204};
  FontPage page(
      std::vector<FontFace>{{"DejaVu Sans", {western, greek, cyrillic}}, {"Liberation Serif", {western, greek}}});
  ObjectAttributes a;
  a.mask = kAttrFont | kAttrFontSize;
  a.SetFaceName("Liberation Serif");
  a.font.weight = 700;
  a.font.italic = 1;
  CompAttributes record = Uniform(a);
  page.SetAttributes(&record);
  EXPECT_FALSE(page.fontMixed);
  EXPECT_EQ(page.style, FontPage::kBoldItalic);
  EXPECT_EQ(page.Scripts().size(), 2u);
  EXPECT_EQ(page.charSet, 0);
  page.ChooseCharSet(204);  // not a script of this face
  EXPECT_EQ(page.charSet, 0);
  page.ChooseCharSet(161);
  page.ChooseFace("DejaVu Sans");  // has Greek too, so it stays chosen
  EXPECT_EQ(page.Scripts().size(), 3u);
  EXPECT_EQ(page.charSet, 161);
  page.ChooseCharSet(204);
  page.ChooseFace("Liberation Serif");  // lacks Cyrillic: no script, the default character set
  EXPECT_EQ(page.charSet, FontPage::kNoScript);
  EXPECT_EQ(page.Font().charSet, FontPage::kDefaultCharSet);
  // The face is not in the page's list, so the page counts the font as mixed and shows no face or
  // scripts, though only one font was merged.
  a.SetFaceName("Gone Sans");
  record = Uniform(a);
  page.SetAttributes(&record);
  EXPECT_TRUE(page.fontMixed);
  EXPECT_TRUE(page.face.empty());
  EXPECT_EQ(page.style, FontPage::kBoldItalic);  // one font: its style shows without its face
  EXPECT_TRUE(page.Scripts().empty());
  ObjectAttributes out = a;
  page.TypeSize("0.05");
  page.Update(out);
  EXPECT_EQ(out.font.Face(), "Gone Sans");  // a missing face is not applied
  EXPECT_EQ(out.fontSize, 0.05f);
  page.ChooseFace("DejaVu Sans");
  EXPECT_FALSE(page.fontMixed);
  EXPECT_EQ(page.style, FontPage::kBoldItalic);
  page.ChooseStyle(FontPage::kRegular);
  EXPECT_EQ(page.underline, FontPage::kUnchecked);
  page.Update(out);
  EXPECT_EQ(out.font.Face(), "DejaVu Sans");
  EXPECT_EQ(out.font.weight, 400);
  EXPECT_FALSE(out.font.italic);
}

// The label defaults name a face this system may not have: the page shows the face they are
// drawn in, and a face or a style chosen alone is applied as the page then shows it.
TEST(AttributePagesTest, AFontChosenAloneIsAppliedAsShown) {
  // Plays the system's font substitution: a name other than Liberation Serif is drawn in DejaVu
  // Sans, so Arial shows as DejaVu Sans and not as a missing face.
  const FontPage::DrawnFace drawn = [](const std::string& name) {
    return name == "Liberation Serif" ? name : std::string("DejaVu Sans");
  };
  FontPage page(std::vector<FontFace>{{"DejaVu Sans", {}}, {"Liberation Serif", {}}}, drawn);
  ObjectAttributes label;  // Arial, not installed here
  label.mask = kAttrFont | kAttrFontSize;
  label.font.weight = 700;
  const CompAttributes defaults = Uniform(label);
  page.SetAttributes(&defaults);
  EXPECT_EQ(page.face, "DejaVu Sans");
  EXPECT_EQ(page.style, FontPage::kBold);
  EXPECT_FALSE(page.fontMixed);
  page.ChooseFace("Liberation Serif");
  ObjectAttributes out = label;
  page.Update(out);
  EXPECT_EQ(out.font.Face(), "Liberation Serif");
  EXPECT_EQ(out.font.weight, 700);

  // Labels of two fonts: a face chosen alone takes Regular, a style chosen alone the default face.
  CompAttributes two = Uniform(label);
  ObjectAttributes italic = label;
  italic.SetFaceName("Liberation Serif");
  italic.font.italic = 1;
  two.Merge(italic);
  for (const bool faceFirst : {true, false}) {
    SCOPED_TRACE(faceFirst);
    page.SetAttributes(&two);
    ASSERT_TRUE(page.fontMixed);
    if (faceFirst)
      page.ChooseFace("Liberation Serif");
    else
      page.ChooseStyle(FontPage::kItalic);
    EXPECT_FALSE(page.fontMixed);
    // Starts again from Arial at weight 700, so the 400 below shows that the page wrote the weight
    // and did not leave the record's.
    out = label;
    page.Update(out);
    EXPECT_EQ(out.font.Face(), faceFirst ? "Liberation Serif" : "DejaVu Sans");
    EXPECT_EQ(out.font.weight, 400);
    EXPECT_EQ(out.font.italic, faceFirst ? 0 : 1);
  }
}

TEST(AttributePagesTest, EmbeddedSheetEnablesThePagesOfTheRecord) {
  EmbeddedAttributeSheet sheet(std::vector<FontFace>{{"DejaVu Sans", {}}});
  ObjectAttributes line;
  line.mask = kAttrDrawColor | kAttrLine;
  // The font tab is current before the record arrives; a line has no font, so SetRecord must move
  // to a page that is enabled.
  sheet.tabs.SelectAsUser(AttributePages::kFontTab);
  sheet.SetRecord(&line);
  EXPECT_TRUE(sheet.PageEnabled(AttributePages::kColorTab));
  EXPECT_TRUE(sheet.PageEnabled(AttributePages::kLineTab));
  EXPECT_FALSE(sheet.PageEnabled(AttributePages::kFillTab));
  EXPECT_FALSE(sheet.tabs.IsTabEnabled(AttributePages::kFontTab));
  EXPECT_EQ(sheet.tabs.Current(), AttributePages::kColorTab);
  sheet.color.ClickPalette(4);
  // StoreValues writes through the pointer given to SetRecord, so the record has to outlive its
  // use by the sheet.
  ASSERT_TRUE(sheet.StoreValues());
  EXPECT_EQ(line.drawColor.GetRGB(), Rgb(0, 0, 255));
  EXPECT_EQ(line.mask, kAttrDrawColor | kAttrLine);

  sheet.SetRecord(nullptr);  // a group of the tree: every page disabled
  for (int tab = 0; tab < AttributePages::kTabCount; ++tab) EXPECT_FALSE(sheet.PageEnabled(tab));
  EXPECT_EQ(sheet.tabs.Current(), AttributePages::kColorTab);
  EXPECT_FALSE(sheet.StoreValues());
}

// A view with one selected line; its commands go to an executor.
class LineView : public AttrChangeOwner {
 public:
  LineView() {
    ObjectAttributes a;
    a.mask = kAttrDrawColor | kAttrLine;
    line = std::make_unique<CGrLine>(nullptr, Position(0, 0), Position(1, 1), a);
  }
  // Starting again replaces a pending command. The view keeps ownership and hands out a plain
  // pointer, good until the next start or the commit.
  CmdAttrChange* BeginAttrChange() override {
    pending = std::make_unique<CmdAttrChange>();
    pending->SetObjects({line.get()});
    return pending.get();
  }
  CmdAttrChange* PendingAttrChange() override { return pending.get(); }
  void CommitAttrChange() override {
    // The move leaves pending null, so a second commit does nothing and PendingAttrChange returns
    // null.
    if (pending) executor.Execute(std::move(pending));
  }
  // Declared first and so destroyed last: the commands in pending and executor were given a plain
  // pointer to this line.
  std::unique_ptr<CGrLine> line;
  std::unique_ptr<CmdAttrChange> pending;
  CommandExecutor executor;
};

TEST(AttributePagesTest, PropertiesSheetMakesOneUndoableCommand) {
  LineView view;
  PropertiesSheetModel sheet(std::vector<FontFace>{{"DejaVu Sans", {}}});
  EXPECT_FALSE(sheet.Apply());
  const CompAttributes selection = Uniform(view.line->attributes);
  sheet.SetSelection(&selection, &view);
  sheet.Activate();
  EXPECT_TRUE(sheet.tabs.IsTabEnabled(AttributePages::kColorTab));
  EXPECT_TRUE(sheet.tabs.IsTabEnabled(AttributePages::kLineTab));
  for (int tab : {AttributePages::kFillTab, AttributePages::kSymbolTab, AttributePages::kFontTab})
    EXPECT_FALSE(sheet.tabs.IsTabEnabled(tab));
  sheet.color.ClickPalette(2);
  ASSERT_TRUE(sheet.Apply());
  ASSERT_EQ(view.executor.UndoCount(), 1u);
  std::string text;
  view.executor.GetUndoDescription(text);
  EXPECT_EQ(text, "Set Draw Color");
  EXPECT_EQ(view.line->attributes.drawColor.GetRGB(), Rgb(255, 0, 0));
  ASSERT_TRUE(view.executor.Undo());
  EXPECT_EQ(view.line->attributes.drawColor.GetRGB(), Rgb(0, 0, 0));

  // An apply that changes nothing, with or without an edit on a page, is no undo step.
  const CompAttributes black = Uniform(view.line->attributes);
  sheet.SetSelection(&black, &view);
  sheet.Activate();
  ASSERT_TRUE(sheet.Apply());
  sheet.color.ClickPalette(0);  // black again
  ASSERT_TRUE(sheet.Apply());
  // The undo above left counts of 0 and 1. Finding them unchanged shows that neither apply added a
  // step or dropped the one to redo.
  EXPECT_EQ(view.executor.UndoCount(), 0u);
  EXPECT_EQ(view.executor.RedoCount(), 1u);

  // The sheet was given a plain pointer to the view, so it must be told before the view goes; it
  // then drops the owner and shows its colour page as mixed.
  sheet.OnViewClosing(&view);
  EXPECT_EQ(sheet.Owner(), nullptr);
  EXPECT_TRUE(sheet.color.mixed);
  EXPECT_FALSE(sheet.Apply());
}

}  // namespace
}  // namespace graph
