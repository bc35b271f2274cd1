/*
 * Turns a HelpPage record into one HTML document by appending to a string, from the title and
 * purpose through sections, sheet links and buttons to the closing sentence. WritePage drives it.
 * Names of controls, sections and buttons lose their mnemonics in Shown before HtmlText escapes
 * them, while titles, tips and the purpose are only escaped. That order matters: the ampersands
 * that escaping adds would otherwise be taken for mnemonics. The page reader calls the mnemonic,
 * role and standard tip helpers too, so a change to them also changes which buttons it lists.
 */
#include "app/helppages/HelpPageWriter.h"

#include <algorithm>

namespace gradplot::helppages {
namespace {

// The pointer goes into the caller's vector, so it holds only while that vector is unchanged; null
// when no button has the role. With several of one role the first in window order speaks for them.
const HelpButton* FirstOf(const std::vector<HelpButton>& buttons, ButtonRole role) {
  const auto found = std::find_if(buttons.begin(), buttons.end(), [role](const HelpButton& b) { return b.role == role; });
  return found == buttons.end() ? nullptr : &*found;
}

// A control's, section's or button's text as the page names it: without its mnemonic, its runs
// of blanks one blank, and without the colon a label ends in (the page puts its own).
std::string Shown(const std::string& name) {
  // "&Line  width :" loses its mnemonic, then its second blank, then the colon and the blank
  // before it, and ends as "Line width". A text of blanks and colons alone comes out empty.
  std::string shown;
  for (char c : WithoutMnemonic(name)) {
    const bool blank = c == ' ' || c == '\t' || c == '\n';
    // The test for an empty result drops leading blanks, so only trailing ones are left to the
    // loop below.
    if (blank && (shown.empty() || shown.back() == ' ')) continue;
    shown += blank ? ' ' : c;
  }
  while (!shown.empty() && (shown.back() == ' ' || shown.back() == ':')) shown.pop_back();
  return shown;
}

std::string Bold(const std::string& name) { return "<b>" + HtmlText(Shown(name)) + "</b>"; }

// How the window is left: by its accepting and rejecting buttons, by its answers, or by the
// title bar when it has no button that closes it.
std::string HowTheWindowCloses(const std::vector<HelpButton>& buttons) {
  const HelpButton* accept = FirstOf(buttons, ButtonRole::kAccept);
  const HelpButton* reject = FirstOf(buttons, ButtonRole::kReject);
  // A Close button takes the rejecting part only when there is no rejecting button.
  if (!reject) reject = FirstOf(buttons, ButtonRole::kClose);
  const HelpButton* yes = FirstOf(buttons, ButtonRole::kYes);
  const HelpButton* no = FirstOf(buttons, ButtonRole::kNo);
  // The cases run from the most particular to the plainest, and the first that fits wins. With
  // Yes, No and Cancel the answers are named here, and Cancel shows only in the page's button
  // list.
  if (yes && no) return "answer with " + Bold(yes->name) + " or " + Bold(no->name) + "; either closes the window.";
  // Tested before the accept and reject pair, so that OK, Skip and Cancel together are described
  // by OK and Skip.
  if (const HelpButton* skip = FirstOf(buttons, ButtonRole::kSkip); accept && skip)
    return "press " + Bold(accept->name) + " to keep what the window shows, or " + Bold(skip->name) +
           " to leave it out.";
  if (accept && reject)
    return "press " + Bold(accept->name) + " to apply what you set, or " + Bold(reject->name) +
           " to leave everything as it was.";
  if (accept) return "press " + Bold(accept->name) + " to close the window.";
  if (reject) return "press " + Bold(reject->name) + " (or Esc) to close the window.";
  return "close the window with the close button of its title bar, or with Esc.";
}

void WriteSection(const HelpSection& section, std::string& html) {
  // The reader's first section, for controls outside any group box, is there even when it is
  // empty; without this test it would leave a heading over an empty list.
  if (section.controls.empty()) return;
  html += section.heading.empty() ? std::string("<p><b>Its controls:</b></p>")
                                  : "<p><b>" + HtmlText(Shown(section.heading)) + ":</b></p>";
  html += "\n<ul>";
  for (const HelpControl& control : section.controls) {
    html += "\n<li>";
    const std::string name = Shown(control.name);
    // The colon is put only between a name and a tip: a control known by its tip alone shows just
    // the tip, and one without a tip just its name.
    if (!name.empty()) html += "<b>" + HtmlText(name) + "</b>" + (control.tip.empty() ? "" : ": ");
    html += HtmlText(control.tip) + "</li>";
  }
  html += "\n</ul>\n";
}

}  // namespace

// Both the files written and the links between pages take their names from here, which keeps them
// in step. The number is not padded: 7 gives dialog-7.html.
std::string PageFileName(int number) { return "dialog-" + std::to_string(number) + ".html"; }

// Expects plain text, as a second pass would escape the ampersands of the first. It goes byte by
// byte, which leaves the multibyte characters of UTF-8 whole, since none of their bytes equals an
// ASCII character.
std::string HtmlText(std::string_view text) {
  std::string html;
  html.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\'': html += "&#x27;"; break;
      default: html += c;
    }
  }
  return html;
}

std::string WithoutMnemonic(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      plain += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '&') {
      plain += '&';
      // Steps over the second ampersand so that it cannot mark a mnemonic: "&&&Copy" gives
      // "&Copy", and "Save && &Close" gives "Save & Close".
      ++i;
    }
  }
  return plain;
}

// The match is exact, case included. A push button with any other text, such as "Close all", has
// no role here, and the reader lists it among the controls unless it sits in a button box.
std::optional<ButtonRole> RoleOfButtonText(std::string_view text) {
  const std::string plain = WithoutMnemonic(text);
  if (plain == "OK") return ButtonRole::kAccept;
  if (plain == "Cancel") return ButtonRole::kReject;
  if (plain == "Skip") return ButtonRole::kSkip;
  if (plain == "Close") return ButtonRole::kClose;
  if (plain == "Yes") return ButtonRole::kYes;
  if (plain == "No") return ButtonRole::kNo;
  if (plain == "Apply") return ButtonRole::kApply;
  if (plain == "Copy") return ButtonRole::kCopy;
  return std::nullopt;
}

// The tips are plain text that WritePage escapes later. kOther yields an empty tip, and the button
// is then listed by name alone.
std::string StandardButtonTip(ButtonRole role) {
  switch (role) {
    case ButtonRole::kAccept: return "Applies what you set and closes the window.";
    case ButtonRole::kReject: return "Closes the window and changes nothing.";
    case ButtonRole::kSkip: return "Leaves out what the window shows and closes the window.";
    case ButtonRole::kClose: return "Closes the window.";
    case ButtonRole::kYes: return "Answers yes and closes the window.";
    case ButtonRole::kNo: return "Answers no and closes the window.";
    case ButtonRole::kApply: return "Applies what you set; the window stays open.";
    case ButtonRole::kCopy: return "Puts what the window shows on the Clipboard.";
    case ButtonRole::kOther: break;
  }
  return {};
}

// Apply and Copy get sentences of their own because they leave the window open. The result is
// already HTML and must not go through HtmlText again.
std::string ClosingSentence(const std::vector<HelpButton>& buttons) {
  std::string sentence = "<b>Next:</b> " + HowTheWindowCloses(buttons);
  if (const HelpButton* apply = FirstOf(buttons, ButtonRole::kApply))
    sentence += " " + Bold(apply->name) + " applies what you set and keeps the window open.";
  if (const HelpButton* copy = FirstOf(buttons, ButtonRole::kCopy))
    sentence += " " + Bold(copy->name) + " puts what the window shows on the Clipboard and keeps it open.";
  return sentence;
}

std::string WritePage(const HelpPage& page) {
  const std::string title = HtmlText(page.title);
  std::string html = "<html><head><title>" + title + "</title></head><body>\n<h3>" + title + "</h3>\n";
  if (!page.purpose.empty()) html += "<p>" + HtmlText(page.purpose) + "</p>\n";
  for (const HelpSection& section : page.sections) WriteSection(section, html);
  if (!page.links.empty()) {
    html += "<p><b>The other pages of this sheet:</b> ";
    for (std::size_t i = 0; i < page.links.size(); ++i)
      html += (i ? ", " : "") + std::string("<a href=\"") + PageFileName(page.links[i].number) + "\">" +
              HtmlText(page.links[i].title) + "</a>";
    html += ".</p>\n";
  }
  if (!page.buttons.empty()) {
    html += "<p><b>Its buttons:</b></p>\n<ul>";
    for (const HelpButton& button : page.buttons)
      html += "\n<li>" + Bold(button.name) + (button.tip.empty() ? "" : ": " + HtmlText(button.tip)) + "</li>";
    html += "\n</ul>\n";
  }
  // Written even for a window without buttons, where the closing sentence falls back to the title
  // bar and Esc.
  html += "<p>" + ClosingSentence(page.buttons) +
          " F1 in the dialog, or Shift+F1 and then a click on one of its controls, opens this page.</p>\n"
          "<p><a href=\"index.html\">Contents</a></p>\n</body></html>\n";
  return html;
}

}  // namespace gradplot::helppages
