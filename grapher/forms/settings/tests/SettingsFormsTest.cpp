/*
 * Drives the settings sheets and dialogs with simulated clicks and keys, then checks both the
 * widgets and the records behind them. RecordingMessages stands in for message boxes, so a refused
 * entry can be checked by its text or help id without blocking the run. The tests follow a common
 * rule from several sides: edits stay in the page models until Apply or OK, and a cancelled or
 * refused dialog leaves the record as it was.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "forms/settings/AttributePageForms.h"
#include "forms/settings/AttributeSheetForms.h"
#include "forms/settings/ColorButton.h"
#include "forms/settings/DiagramSettingsDialog.h"
#include "forms/settings/SettingsPageForms.h"
#include "forms/settings/SheetFrame.h"
#include "forms/settings/SpinEdit.h"
#include "graph/commands/Command.h"
#include "graph/objects/GrLine.h"
#include "project/tests/RecordingMessages.h"

namespace gradplot {
namespace {

using graph::AttributePages;

// The point is in the bar's own coordinates, which is what QTest::mouseClick expects.
QPoint TabCentre(QTabBar* bar, int tab) { return bar->tabRect(tab).center(); }

TEST(SettingsFormsTest, TabBarPassesOverDisabledTabs) {
  graph::TabStrip tabs(3);
  SheetFrame frame(tabs);
  for (const char* title : {"One", "Two", "Three"}) frame.AddPage(new QWidget, title);
  tabs.EnableTab(2, false);
  // The bar has to show the disabled tab before the clicks start.
  frame.Sync();
  frame.show();
  // The strip refuses this click, so the first tab stays current; the next click, on an enabled
  // tab, goes through.
  QTest::mouseClick(frame.Tabs(), Qt::LeftButton, {}, TabCentre(frame.Tabs(), 2));
  EXPECT_EQ(frame.Tabs()->currentIndex(), 0);
  QTest::mouseClick(frame.Tabs(), Qt::LeftButton, {}, TabCentre(frame.Tabs(), 1));
  EXPECT_EQ(frame.Tabs()->currentIndex(), 1);
  QTest::keyClick(frame.Tabs(), Qt::Key_Right);  // past the disabled last tab to the first
  EXPECT_EQ(frame.Tabs()->currentIndex(), 0);
  EXPECT_FALSE(frame.Tabs()->isTabEnabled(2));
}

// A view with one selected line; its commands go to an executor.
class LineView : public graph::AttrChangeOwner {
 public:
  LineView() {
    graph::ObjectAttributes a;
    // The mask names the attributes the line has, and the Properties sheet enables its tabs from
    // it.
    a.mask = graph::kAttrDrawColor | graph::kAttrLine;
    line = std::make_unique<graph::CGrLine>(nullptr, graph::Position(0, 0), graph::Position(1, 1), a);
  }
  // The view keeps ownership of the new command and returns a plain pointer, which is good until
  // the change is committed or another one begins. Beginning again discards a pending command that
  // was not committed.
  graph::CmdAttrChange* BeginAttrChange() override {
    pending = std::make_unique<graph::CmdAttrChange>();
    pending->SetObjects({line.get()});
    return pending.get();
  }
  graph::CmdAttrChange* PendingAttrChange() override { return pending.get(); }
  void CommitAttrChange() override {
    // A commit with no change begun executes nothing.
    if (pending) executor.Execute(std::move(pending));
  }
  // Declared first so that it is destroyed last: the commands in the members below were given its
  // raw pointer.
  std::unique_ptr<graph::CGrLine> line;
  std::unique_ptr<graph::CmdAttrChange> pending;
  graph::CommandExecutor executor;
};

// Picking a colour and pressing Apply must give exactly one undoable command, whatever number of
// pages the sheet has.
TEST(SettingsFormsTest, PropertiesSheetAppliesOneCommand) {
  ::RecordingMessages messages;
  LineView view;
  PropertiesSheet sheet(messages, false);
  graph::CompAttributes selection;
  selection.Merge(view.line->attributes);
  sheet.SetSelection(&selection, &view);
  sheet.show();
  sheet.Model().Activate();
  sheet.Sheet()->Refresh();
  QTabBar* bar = sheet.Sheet()->Frame()->Tabs();
  EXPECT_TRUE(bar->isTabEnabled(AttributePages::kColorTab));
  EXPECT_TRUE(bar->isTabEnabled(AttributePages::kLineTab));
  // The line's mask holds only draw colour and line, so the other pages have nothing to edit.
  for (int tab : {AttributePages::kFillTab, AttributePages::kSymbolTab, AttributePages::kFontTab})
    EXPECT_FALSE(bar->isTabEnabled(tab));

  auto* colours = sheet.Sheet()->Frame()->CurrentPage();
  // No tab has been chosen yet, so this is the page the sheet opens on.
  auto* colourPage = dynamic_cast<ColorPageForm*>(colours);
  ASSERT_NE(colourPage, nullptr);
  QTest::mouseClick(colourPage->PaletteButton(2), Qt::LeftButton);
  EXPECT_EQ(ColorButton::LastPressed(), 1030);
  QTest::mouseClick(sheet.ApplyButton(), Qt::LeftButton);
  ASSERT_EQ(view.executor.UndoCount(), 1u);
  std::string text;
  view.executor.GetUndoDescription(text);
  EXPECT_EQ(text, "Set Draw Color");
  // The line itself has turned red, so the command was executed and not merely stored for undo.
  EXPECT_EQ(view.line->attributes.drawColor.GetRGB(), draw::Rgb(255, 0, 0));

  // Once its view is closing the sheet has no target: the controls go grey and ApplyChanges
  // reports false.
  sheet.OnViewClosing(&view);
  EXPECT_EQ(colourPage->Swatch()->isEnabled(), false);
  EXPECT_FALSE(sheet.ApplyChanges());
}

// The sheet takes over shortcuts from the actions it is given, but Delete must stay with the
// focused control, or editing a number could delete the selected objects.
TEST(SettingsFormsTest, PropertiesSheetTakesTheFrameShortcutsButDelete) {
  ::RecordingMessages messages;
  LineView view;
  PropertiesSheet sheet(messages, false);
  graph::CompAttributes selection;
  selection.Merge(view.line->attributes);
  sheet.SetSelection(&selection, &view);
  QAction save(QStringLiteral("Save")), remove(QStringLiteral("Delete"));
  save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  remove.setShortcut(QKeySequence(Qt::Key_Delete));
  int saved = 0, deleted = 0;
  QObject::connect(&save, &QAction::triggered, [&] { ++saved; });
  QObject::connect(&remove, &QAction::triggered, [&] { ++deleted; });
  sheet.ShareShortcuts({&save, &remove});
  sheet.show();
  sheet.activateWindow();
  // Shortcuts fire only in the active window, so the test stops here if activation fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
  sheet.Model().tabs.SelectAsUser(AttributePages::kLineTab);
  sheet.Sheet()->Refresh();
  auto* linePage = dynamic_cast<LinePageForm*>(sheet.Sheet()->Frame()->CurrentPage());
  ASSERT_NE(linePage, nullptr);
  QLineEdit* width = linePage->Width()->Edit();
  width->setFocus();
  width->setText(QStringLiteral("0.002"));
  // With the cursor in front, Delete removes the first character and turns 0.002 into .002.
  width->setCursorPosition(0);
  QTest::keyClick(width, Qt::Key_Delete);
  EXPECT_EQ(width->text(), QStringLiteral(".002"));
  QAbstractButton* solid = linePage->Styles()->buttons().front();
  solid->setFocus();
  // A button makes no use of Delete, so this shows that the key is not passed to the action even
  // when the control ignores it.
  QTest::keyClick(solid, Qt::Key_Delete);
  EXPECT_EQ(deleted, 0);
  QTest::keyClick(width, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saved, 1);
}

TEST(SettingsFormsTest, VisualAttributesDialogEditsOneRecordOnOk) {
  ::RecordingMessages messages;
  graph::CDiagrAttributes table;
  // A copy of the defaults, for telling changed entries from untouched ones.
  const graph::CDiagrAttributes before = table;
  {
    VisualAttributesDialog dialog(table, messages, false);
    // The last two child indexes match the table's: child(1)->child(2) edits symbols[1][2].
    dialog.Tree()->setCurrentItem(dialog.Tree()->topLevelItem(4)->child(1)->child(2));  // Samples, class 3
    dialog.Pages().symbol.ChooseType(3);
    // The type chosen above must be lost with the dialog.
    dialog.reject();
  }
  EXPECT_EQ(table.symbols[1][2].symbolType, before.symbols[1][2].symbolType);

  VisualAttributesDialog dialog(table, messages, false);
  QTreeWidget* tree = dialog.Tree();
  tree->setCurrentItem(tree->topLevelItem(4)->child(1));  // a group: nothing to edit
  for (int tab = 0; tab < AttributePages::kTabCount; ++tab) EXPECT_FALSE(dialog.Pages().PageEnabled(tab));
  tree->setCurrentItem(tree->topLevelItem(4)->child(1)->child(2));
  EXPECT_TRUE(dialog.Pages().PageEnabled(AttributePages::kSymbolTab));
  dialog.Pages().symbol.ChooseType(3);
  tree->setCurrentItem(tree->topLevelItem(8)->child(1)->child(0));  // species pies
  // Type 4 is not accepted for the pies: one message appears and the record ends up with type 2.
  dialog.Pages().symbol.ChooseType(4);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(table.symbols[1][2].symbolType, 3);
  // The neighbouring class shows that only the selected entry was written.
  EXPECT_EQ(table.symbols[1][3].symbolType, before.symbols[1][3].symbolType);
  EXPECT_EQ(table.speciesPies.symbolType, 2);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].helpId, 543);
}

// At its natural size the category tree shows every name whole, the deepest and longest too.
TEST(SettingsFormsTest, VisualAttributesTreeShowsEveryCategoryWhole) {
  ::RecordingMessages messages;
  graph::CDiagrAttributes table;
  VisualAttributesDialog dialog(table, messages, false);
  QTreeWidget* tree = dialog.Tree();
  dialog.show();
  dialog.adjustSize();
  tree->expandAll();
  QApplication::processEvents();
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    tree->scrollToItem(*it);
    const QRect shown = tree->visualItemRect(*it);
    // The left edge already includes the indent, so deep items have less room. An item starting at
    // 60 with a text 100 wide needs a viewport of at least 160.
    const int textWidth = tree->fontMetrics().horizontalAdvance((*it)->text(0));
    EXPECT_LE(shown.left() + textWidth, tree->viewport()->width()) << (*it)->text(0).toStdString();
  }
}

TEST(SettingsFormsTest, AttributePageRefusesToBeLeftWithABadSize) {
  ::RecordingMessages messages;
  graph::ObjectAttributes label;
  label.mask = graph::kAttrDrawColor | graph::kAttrFont | graph::kAttrFontSize;
  graph::EmbeddedAttributeSheet pages(std::vector<graph::FontFace>{{"DejaVu Sans", {}}});
  AttributeSheetWidget sheet(pages, messages, false);
  pages.SetRecord(&label);
  pages.tabs.SelectAsUser(AttributePages::kFontTab);
  sheet.Refresh();
  sheet.show();
  auto* font = dynamic_cast<FontPageForm*>(sheet.Frame()->CurrentPage());
  ASSERT_NE(font, nullptr);
  // Selecting everything first makes the typed text replace the old size instead of joining it.
  font->Size()->Edit()->selectAll();
  QTest::keyClicks(font->Size()->Edit(), "0.7");
  // Leaving the page triggers its check; 0.7 is above the limit of 0.5, so the font tab stays
  // current and one message is shown.
  QTest::mouseClick(sheet.Frame()->Tabs(), Qt::LeftButton, {}, TabCentre(sheet.Frame()->Tabs(), 0));
  EXPECT_EQ(pages.tabs.Current(), AttributePages::kFontTab);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Font size: please enter a number between 0.005 and 0.5.");
}

TEST(SettingsFormsTest, DiagramSettingsSheet) {
  ::RecordingMessages messages;
  graph::DiagramSettings settings;
  settings.glmOptions.selection = true;
  settings.glmOptions.entryThreshold = -1;
  // LastPage is static and returns a reference, so setting it beforehand decides which page the
  // next dialog opens on.
  DiagramSettingsDialog::LastPage() = DiagramSettingsDialog::kGlm;
  {
    DiagramSettingsDialog dialog(settings, messages, false);
    dialog.show();
    EXPECT_EQ(dialog.Tabs().Current(), DiagramSettingsDialog::kGlm);
    auto* glm = dynamic_cast<GlmPageForm*>(dialog.Frame()->CurrentPage());
    ASSERT_NE(glm, nullptr);
    // The stored -1 is shown as 0.0001, yet after the cancel below the record must still hold -1.
    EXPECT_EQ(glm->Threshold()->text(), "0.0001");
    EXPECT_FALSE(glm->Threshold()->isEnabled());
    glm->Method()->button(0)->click();
    EXPECT_TRUE(glm->Threshold()->isEnabled());
    dialog.reject();
  }
  EXPECT_EQ(settings.glmOptions.entryThreshold, -1.0f);

  DiagramSettingsDialog dialog(settings, messages, false);
  // The page models are set directly, without the widgets; accept checks their texts. A maximum of
  // 0.4 under a minimum of 0.5 keeps the dialog open and brings the offending page to the front.
  dialog.Page2().sizeMin = "0.5";
  dialog.Page2().sizeMax = "0.4";
  dialog.accept();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Tabs().Current(), DiagramSettingsDialog::kProperties2);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Maximum value for symbol size must\r\nbe larger than the minimum one!");
  // The maximum is still 0.4, so a minimum of 0.05 makes the pair valid and the second accept goes
  // through.
  dialog.Page2().sizeMin = "0.05";
  dialog.Page1().resolution = "60";
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(settings.plotResolution, 60);
  EXPECT_FLOAT_EQ(settings.symbolSizeMin, 0.05f);
  EXPECT_TRUE(settings.modified);
}

}  // namespace
}  // namespace gradplot
