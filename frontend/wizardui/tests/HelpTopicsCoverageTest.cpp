// Every help id that the front-end hands to its help service has a topic among the program's
// help files: the wizard's pages, their controls, the sheet's buttons, "Add Items", and the
// help ids of the front-end's messages.
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "AddItems.h"
#include "HelpTopics.h"
#include "QtTestApp.h"
#include "ReaderServices.h"
#include "WizardDialog.h"

namespace {

namespace fs = std::filesystem;
using namespace gradwin;

// Help ids of messages are 3001 to 3199. They are written as literals in the message calls,
// or computed as a message number less a fixed offset (number - 2110 in validation).
bool isMessageTopic(long id) { return id >= 3001 && id <= 3199; }

std::set<long> messageTopicsIn(const std::string& text) {
  std::set<long> ids;
  std::set<long> offsets;
  static const std::regex offset(R"((?:number|Number) - (\d{4})\b|kHelpOffset = (\d{4})\b)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), offset); it != std::sregex_iterator(); ++it)
    offsets.insert(std::stol((*it)[1].matched ? (*it)[1].str() : (*it)[2].str()));
  static const std::regex literal(R"((- )?\b(\d{4})\b)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) continue;  // an offset, not an id
    const long value = std::stol((*it)[2].str());
    if (isMessageTopic(value)) ids.insert(value);
    for (long o : offsets)
      if (isMessageTopic(value - o)) ids.insert(value - o);
  }
  return ids;
}

std::set<long> messageTopicsOfTheFrontEnd() {
  std::set<long> ids;
  for (const auto& entry : fs::recursive_directory_iterator(GRADWIN_FRONTEND_DIR)) {
    const fs::path& path = entry.path();
    const std::string where = path.string();
    if (where.find("/tests/") != std::string::npos || where.find("/screenshots/") != std::string::npos ||
        where.find("/tools/") != std::string::npos)
      continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::set<long> found = messageTopicsIn(text.str());
    ids.insert(found.begin(), found.end());
  }
  return ids;
}

TEST(HelpTopics, TheScanFindsLiteralAndComputedMessageTopics) {
  EXPECT_EQ(messageTopicsIn("show(text, kBoxExclamation, 3113); splash(3000); f.number - 3020;"),
            (std::set<long>{3113}));
  EXPECT_EQ(messageTopicsIn("int help = number - 2110; Failure{\"x\", 5121};"), (std::set<long>{3011}));
}

TEST(HelpTopics, EveryIdTheFrontEndUsesHasATopic) {
  platformtest::qtApp();
  const platform::HelpTopics topics = platform::HelpTopics::load(GRADWIN_HELP_DIR);
  std::map<long, std::string> used;  // id -> where it is used

  fakes::Services services;
  ProjectDocument doc(services.forDocument());
  wizardui::WizardDialog dialog(doc, {}, {});
  for (const auto& page : dialog.controller().pages()) {
    const std::string name = "page " + std::to_string(page->id());
    if (page->helpContext() != 0) used.emplace(page->helpContext(), name);
    for (const auto& [control, topic] : page->controlTopics())
      used.emplace(topic, name + " control " + std::to_string(control));
  }
  for (QPushButton* b : {dialog.backButton(), dialog.nextButton(), dialog.finishButton(), dialog.cancelButton()})
    used.emplace(dialog.whatsThisContext(b), "sheet button " + b->text().toStdString());
  used.emplace(1222, "Add Items");
  for (int control : {1, 2, 101, 102, 201}) used.emplace(wizard::AddItems::controlHelp(control), "Add Items control");
  for (long id : messageTopicsOfTheFrontEnd()) used.emplace(id, "a message");

  EXPECT_GT(used.size(), 250u);
  for (const auto& [id, where] : used)
    EXPECT_TRUE(topics.topic(static_cast<unsigned long>(id)).has_value()) << id << " of " << where << " has no topic";
}

}  // namespace
