// A help page read from a live dialog: the widget its number documents, the controls named by
// their texts or labels with their tips, hidden controls left out, a sheet page's sibling pages
// and the dialog's buttons; and the generator writing such pages into a help folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QDir>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/helppages/HelpPageReader.h"
#include "app/helppages/HelpPagesGenerator.h"
#include "forms/DialogTopic.h"
#include "testing/TempFolder.h"

namespace {

using gradplot::helppages::ButtonRole;
using gradplot::helppages::HelpPage;

// A dialog (topic 900) with a group box, a labelled line edit, a check box with a tip, a hidden
// control, OK/Cancel, and a two-page sheet whose pages carry topics 901 and 902.
std::unique_ptr<QDialog> FixtureDialog() {
  // The tests below all read this one fixture, some directly and some through the generator, so a
  // control added here changes their expected counts. Its controls get their names in different
  // ways: by their own text, by a buddy label, by a form row and by a plain label in the same row.
  // The dialog is never shown, and as the parent of all that is in it, it frees everything when
  // the returned pointer goes.
  auto dialog = std::make_unique<QDialog>();
  dialog->setWindowTitle("Fixture & Co");
  gradplot::SetDialogTopic(*dialog, 900);
  auto* layout = new QVBoxLayout(dialog.get());
  auto* logScale = new QCheckBox("&Log scale", dialog.get());
  logScale->setToolTip("Draws the axis on a log scale");
  layout->addWidget(logScale);
  auto* hidden = new QCheckBox("Secret", dialog.get());
  // No control of an unshown dialog is visible, so isVisible() cannot tell this one from the rest;
  // only the explicit hide() sets it apart.
  hidden->hide();
  layout->addWidget(hidden);

  auto* range = new QGroupBox("&Range", dialog.get());
  auto* row = new QHBoxLayout(range);
  auto* label = new QLabel("&Minimum:", range);
  auto* minimum = new QLineEdit(range);
  // A line edit has no caption of its own, so the buddy link is what ties it to the name
  // "&Minimum:".
  label->setBuddy(minimum);
  minimum->setToolTip("Lowest value shown");
  row->addWidget(label);
  row->addWidget(minimum);
  layout->addWidget(range);

  auto* sheet = new QTabWidget(dialog.get());
  auto* first = new QWidget;
  auto* firstForm = new QFormLayout(first);
  auto* count = new QSpinBox(first);
  // The help text is set as What's This and not as a tool tip, which checks that the reader finds
  // it there too.
  count->setWhatsThis("How many curves");
  // The form layout makes the label from this string and sets the spin box as its buddy.
  firstForm->addRow("&Count:", count);
  auto* second = new QWidget;
  auto* secondRow = new QHBoxLayout(second);
  // This label has no buddy, so the combo box can get the name "Colour" only from the label's
  // place before it in the row.
  secondRow->addWidget(new QLabel("Colour", second));
  auto* colour = new QComboBox(second);
  colour->setToolTip("Colour of the curves");
  secondRow->addWidget(colour);
  // The pages carry numbers of their own, so page 901 or 902 can be asked for from the same dialog
  // that answers to 900.
  gradplot::SetDialogTopic(*first, 901);
  gradplot::SetDialogTopic(*second, 902);
  // Adding a page gives it to the tab widget, which is why the pages could be made without a
  // parent. The first one added becomes the current page.
  sheet->addTab(first, "&First");
  sheet->addTab(second, "S&econd");
  layout->addWidget(sheet);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.get());
  // Only OK gets a tip. Cancel is left without one so that the text the reader supplies in its
  // place can be checked.
  buttons->button(QDialogButtonBox::Ok)->setToolTip("Keeps the range");
  layout->addWidget(buttons);
  return dialog;
}

TEST(GradPlotHelpPageReader, ADialogIsReadFromTheControlsItReallyHas) {
  const auto dialog = FixtureDialog();
  // Compares addresses: for its own number the documented widget must be the dialog itself and not
  // one of the sheet's pages.
  EXPECT_EQ(&gradplot::helppages::DocumentedWidget(*dialog, 900), dialog.get());
  const HelpPage page = gradplot::helppages::ReadHelpPage(*dialog, 900);
  EXPECT_EQ(page.number, 900);
  EXPECT_EQ(page.title, "Fixture & Co");
  ASSERT_EQ(page.sections.size(), 2u);
  // Controls outside a group box form the first section, whose heading is empty; the group box
  // follows under its title.
  EXPECT_EQ(page.sections[0].heading, "");
  ASSERT_EQ(page.sections[0].controls.size(), 1u);  // the hidden one and the sheet's pages are not its
  // Names come out raw, with mnemonic and colon; the page writer removes them later. Titles of
  // linked pages are already stripped, as "First" shows below.
  EXPECT_EQ(page.sections[0].controls[0].name, "&Log scale");
  EXPECT_EQ(page.sections[0].controls[0].tip, "Draws the axis on a log scale");
  EXPECT_EQ(page.sections[1].heading, "&Range");
  ASSERT_EQ(page.sections[1].controls.size(), 1u);
  EXPECT_EQ(page.sections[1].controls[0].name, "&Minimum:");
  EXPECT_EQ(page.sections[1].controls[0].tip, "Lowest value shown");
  // A failed ASSERT ends the test here, so the indexing that follows never reaches past the end of
  // a short list.
  ASSERT_EQ(page.links.size(), 2u);
  EXPECT_EQ(page.links[0].number, 901);
  EXPECT_EQ(page.links[0].title, "First");
  ASSERT_EQ(page.buttons.size(), 2u);
  EXPECT_EQ(page.buttons[0].name, "OK");
  EXPECT_EQ(page.buttons[0].tip, "Keeps the range");
  EXPECT_EQ(page.buttons[0].role, ButtonRole::kAccept);
  // The fixture sets no tip on Cancel, so this sentence comes from the reader.
  EXPECT_EQ(page.buttons[1].tip, "Closes the window and changes nothing.");
  EXPECT_EQ(page.buttons[1].role, ButtonRole::kReject);
}

TEST(GradPlotHelpPageReader, ASheetPageIsReadWithItsTabTitleSiblingsAndTheSheetsButtons) {
  const auto dialog = FixtureDialog();
  // The second page is not the current one: its controls count all the same.
  for (const auto& [number, title, control, tip, sibling] :
       {std::tuple{901, "First", "&Count:", "How many curves", 902},
        std::tuple{902, "Second", "Colour", "Colour of the curves", 901}}) {
    const HelpPage page = gradplot::helppages::ReadHelpPage(*dialog, number);
    // The title is the tab's text without its mnemonic: "S&econd" is read as "Second", while the
    // window's own title is not used.
    EXPECT_EQ(page.title, title);
    ASSERT_EQ(page.sections.size(), 1u) << number;
    ASSERT_EQ(page.sections[0].controls.size(), 1u) << number;
    EXPECT_EQ(page.sections[0].controls[0].name, control);
    EXPECT_EQ(page.sections[0].controls[0].tip, tip);
    ASSERT_EQ(page.links.size(), 1u);
    EXPECT_EQ(page.links[0].number, sibling);
    // The buttons belong to the dialog around the sheet, yet each of its pages lists both of them.
    EXPECT_EQ(page.buttons.size(), 2u);
  }
}

std::string FileText(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty string, so the searches in it fail and the test
  // reports that.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GradPlotHelpPagesGenerator, WritesEachSamplesPageAndListsTheNewOnes) {
  // Each call of a maker builds a fresh fixture. The explicit conversion gives the lambda the
  // QWidget pointer type that a sample returns.
  const std::vector<gradplot::helppages::DialogSample> samples{{900, [] { return std::unique_ptr<QWidget>(FixtureDialog()); }},
                                                               {902, [] { return std::unique_ptr<QWidget>(FixtureDialog()); }}};
  // Sample 902 has no purpose in this map, and that alone must stop the generation.
  EXPECT_THROW(gradplot::helppages::GeneratePages(samples, {{900, {"", "Shows a fixture."}}}), std::runtime_error);
  // A title of the purposes replaces the window's.
  const auto pages =
      gradplot::helppages::GeneratePages(samples, {{900, {"", "Shows a fixture."}}, {902, {"Colour Page", "Colours."}}});
  ASSERT_EQ(pages.size(), 2u);

  QDir temporary = testfolder::makeQDir();
  ASSERT_TRUE(temporary.exists());
  const std::filesystem::path folder = temporary.path().toStdString();
  // The unnamed stream is destroyed at the end of the statement, which writes and closes the file
  // before WriteHelpFolder reads it. The id is 0x20000 plus the dialog number: 900 is 0x384, which
  // gives 0x20384.
  std::ofstream(folder / "topics.map") << "502 502.html\n0x20384 dialog-900.html\n";
  std::ofstream(folder / "index.html") << "<h3>Dialogs</h3><ul></ul>";
  gradplot::helppages::WriteHelpFolder(folder, pages);

  const std::string fixture = FileText(folder / "dialog-900.html");
  EXPECT_NE(fixture.find("<h3>Fixture &amp; Co</h3>\n<p>Shows a fixture.</p>"), std::string::npos) << fixture;
  // The raw name "&Minimum:" has lost its mnemonic and colon on the way into the page.
  EXPECT_NE(fixture.find("<li><b>Minimum</b>: Lowest value shown</li>"), std::string::npos) << fixture;
  EXPECT_NE(fixture.find("press <b>OK</b> to apply what you set, or <b>Cancel</b>"), std::string::npos) << fixture;
  const std::string page = FileText(folder / "dialog-902.html");
  EXPECT_NE(page.find("<h3>Colour Page</h3>"), std::string::npos) << page;
  // The sibling is linked although 901 is not among the samples, since links come from the sheet
  // and not from the list of pages written.
  EXPECT_NE(page.find("<a href=\"dialog-901.html\">First</a>"), std::string::npos) << page;
  // The line for 900 was there already and must not appear twice; 902 is added after it, as
  // 0x20386.
  EXPECT_EQ(FileText(folder / "topics.map"), "502 502.html\n0x20384 dialog-900.html\n0x20386 dialog-902.html\n");
  // The index goes by title, so "Colour Page" stands before "Fixture & Co" although its number is
  // higher.
  EXPECT_EQ(FileText(folder / "index.html"),
            "<h3>Dialogs</h3><ul><li><a href=\"dialog-902.html\">Colour Page</a></li>"
            "<li><a href=\"dialog-900.html\">Fixture &amp; Co</a></li></ul>");
}

}  // namespace
