// The help page writer: how the closing sentence follows the buttons a dialog really has, texts
// escaped exactly once, mnemonics shown as the user reads them, and the purposes file.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/helppages/HelpPageWriter.h"
#include "app/helppages/Purposes.h"

namespace {

using gradplot::helppages::ButtonRole;
using gradplot::helppages::HelpButton;
using gradplot::helppages::HelpPage;

// Checks the text side of the help pages without building any dialog. One test fixes the closing
// sentence for each set of button roles; the next follows raw names and texts through mnemonic
// removal and escaping into a whole page. The last two cover which button texts have a role and
// which lines of a purposes file are accepted. Expected texts are compared in full, so a change of
// wording or markup in the writer has to be made here as well.
TEST(GradPlotHelpPageWriter, TheClosingSentenceSaysHowTheWindowIsLeftWithTheButtonsItHas) {
  // The sentence is chosen by role, while the text only supplies the name shown, without its
  // mnemonic.
  const HelpButton ok{"OK", "", ButtonRole::kAccept}, cancel{"Cancel", "", ButtonRole::kReject},
      skip{"&Skip", "", ButtonRole::kSkip}, close{"Close", "", ButtonRole::kClose},
      copy{"&Copy", "", ButtonRole::kCopy}, yes{"&Yes", "", ButtonRole::kYes}, no{"&No", "", ButtonRole::kNo},
      apply{"&Apply", "", ButtonRole::kApply}, refresh{"&Refresh", "", ButtonRole::kOther};
  // OK reads differently by company: with Cancel it applies, with Skip it keeps what is shown, and
  // alone it just closes. Copy and Apply add a second sentence, which comes last even where Copy
  // is the first button. A button of role kOther counts for nothing, so Refresh alone gives the
  // same sentence as no buttons.
  const struct {
    std::vector<HelpButton> buttons;
    std::string sentence;
  } cases[] = {
      {{ok, cancel},
       "<b>Next:</b> press <b>OK</b> to apply what you set, or <b>Cancel</b> to leave everything as it was."},
      {{ok, skip, copy},
       "<b>Next:</b> press <b>OK</b> to keep what the window shows, or <b>Skip</b> to leave it out. "
       "<b>Copy</b> puts what the window shows on the Clipboard and keeps it open."},
      {{copy, close},
       "<b>Next:</b> press <b>Close</b> (or Esc) to close the window. "
       "<b>Copy</b> puts what the window shows on the Clipboard and keeps it open."},
      {{close}, "<b>Next:</b> press <b>Close</b> (or Esc) to close the window."},
      {{ok}, "<b>Next:</b> press <b>OK</b> to close the window."},
      {{yes, no}, "<b>Next:</b> answer with <b>Yes</b> or <b>No</b>; either closes the window."},
      {{apply, close},
       "<b>Next:</b> press <b>Close</b> (or Esc) to close the window. "
       "<b>Apply</b> applies what you set and keeps the window open."},
      {{refresh}, "<b>Next:</b> close the window with the close button of its title bar, or with Esc."},
      {{}, "<b>Next:</b> close the window with the close button of its title bar, or with Esc."},
  };
  for (const auto& c : cases) EXPECT_EQ(gradplot::helppages::ClosingSentence(c.buttons), c.sentence);
}

TEST(GradPlotHelpPageWriter, NamesAreShownAsReadAndEveryTextIsEscapedOnce) {
  using gradplot::helppages::WithoutMnemonic;
  EXPECT_EQ(WithoutMnemonic("&Log scale"), "Log scale");
  EXPECT_EQ(WithoutMnemonic("Species && &Response"), "Species & Response");
  // Read from the left, the first two ampersands make one literal "&" and the third marks the
  // mnemonic and is dropped, which leaves "&Both".
  EXPECT_EQ(WithoutMnemonic("&&&Both"), "&Both");
  // An ampersand with no character after it marks nothing and is dropped.
  EXPECT_EQ(WithoutMnemonic("Trailing&"), "Trailing");
  // The ampersand must not be escaped after the other characters, or the "&lt;" made from "<"
  // would turn into "&amp;lt;".
  EXPECT_EQ(gradplot::helppages::HtmlText(R"(a & b < c > d "e" 'f')"),
            "a &amp; b &lt; c &gt; d &quot;e&quot; &#x27;f&#x27;");

  HelpPage page;
  page.number = 179;
  page.title = "Curves & <Surfaces>";
  page.purpose = "Fits \"Hill's\" curves & surfaces.";
  // The second name has a double space, a tab and a closing colon with a space: runs of white
  // space shrink to one space and the end is trimmed, giving "Size of the Log". Having no tip, it
  // is written without a colon after it.
  page.sections = {{"", {{"Species && &Response", "Shows N2 < 5 & more"}, {"Size  of\tthe &Log: ", ""}}},
                   {"&Range shown as: ", {{"", "Only a tip & nothing else"}}}};
  page.links = {{180, "Page & two"}};
  // Copy does not close a window, so the page is expected to name the title bar and Esc as the way
  // out and then add the sentence on Copy.
  page.buttons = {{"&Copy", "Copies \"all\"", ButtonRole::kCopy}};
  const std::string html = gradplot::helppages::WritePage(page);
  EXPECT_EQ(html,
            "<html><head><title>Curves &amp; &lt;Surfaces&gt;</title></head><body>\n"
            "<h3>Curves &amp; &lt;Surfaces&gt;</h3>\n"
            "<p>Fits &quot;Hill&#x27;s&quot; curves &amp; surfaces.</p>\n"
            "<p><b>Its controls:</b></p>\n<ul>\n"
            "<li><b>Species &amp; Response</b>: Shows N2 &lt; 5 &amp; more</li>\n"
            "<li><b>Size of the Log</b></li>\n</ul>\n"
            "<p><b>Range shown as:</b></p>\n<ul>\n<li>Only a tip &amp; nothing else</li>\n</ul>\n"
            "<p><b>The other pages of this sheet:</b> <a href=\"dialog-180.html\">Page &amp; two</a>.</p>\n"
            "<p><b>Its buttons:</b></p>\n<ul>\n<li><b>Copy</b>: Copies &quot;all&quot;</li>\n</ul>\n"
            "<p><b>Next:</b> close the window with the close button of its title bar, or with Esc. "
            "<b>Copy</b> puts what the window shows on the Clipboard and keeps it open. F1 in the dialog, or "
            "Shift+F1 and then a click on one of its controls, opens this page.</p>\n"
            "<p><a href=\"index.html\">Contents</a></p>\n</body></html>\n");
  // Escaping twice would turn "&" into "&amp;" and then into "&amp;amp;"; this check names that
  // mistake apart from any other difference in the page.
  EXPECT_EQ(html.find("&amp;amp;"), std::string::npos);
}

TEST(GradPlotHelpPageWriter, StandAloneButtonsAreDialogButtonsOnlyByTheirText) {
  using gradplot::helppages::RoleOfButtonText;
  EXPECT_EQ(RoleOfButtonText("&Copy"), ButtonRole::kCopy);
  EXPECT_EQ(RoleOfButtonText("Cancel"), ButtonRole::kReject);
  EXPECT_EQ(RoleOfButtonText("&Close"), ButtonRole::kClose);
  // A text that is not a known dialog button gives an empty result, so such a button has no role
  // at all, not even kOther.
  EXPECT_FALSE(RoleOfButtonText("&Browse ..."));
  EXPECT_FALSE(RoleOfButtonText("Select >>"));
}

TEST(GradPlotHelpPagePurposes, AreReadByNumberAndAMalformedLineIsNamed) {
  // Comment lines and blank lines are skipped. Two fields are a number and its text, which leaves
  // the title empty; three are number, title and text.
  std::istringstream good("# notes\n\n179\tChooses the species & the model.\n142\tManage Graphs\tLists the graphs.\n");
  const auto purposes = gradplot::helppages::ReadPurposes(good);
  ASSERT_EQ(purposes.size(), 2u);
  EXPECT_EQ(purposes.at(179).text, "Chooses the species & the model.");
  EXPECT_EQ(purposes.at(179).title, "");
  EXPECT_EQ(purposes.at(142).title, "Manage Graphs");
  EXPECT_EQ(purposes.at(142).text, "Lists the graphs.");
  // In turn: no tab after the number, a number that starts with a letter, an empty text, the same
  // number twice, a title with an empty text, and one field too many.
  for (const char* bad : {"179 Chooses without a tab\n", "x9\tNot a number\n", "179\t\n", "104\tOne\n104\tTwice\n",
                          "142\tTitle\t\n", "142\tA\tB\tC\n"}) {
    std::istringstream in(bad);
    EXPECT_THROW(gradplot::helppages::ReadPurposes(in), std::runtime_error) << bad;
  }
}

}  // namespace
