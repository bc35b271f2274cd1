// Every help id that the front-end hands to its help service has a topic among the program's
// help files: the wizard's pages, their controls, the sheet's buttons, "Add Items", the help
// ids of the front-end's messages, and every id its code passes by number (Help buttons,
// controls, the run dialogs' tables of control topics).
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "wizard/AddItems.h"
#include "help/HelpTopics.h"
#include "testing/QtTestApp.h"
#include "project/tests/ReaderServices.h"
#include "settings/SettingsWriteMessage.h"
#include "wizardui/WizardDialog.h"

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

void addAll(std::set<long>& ids, const std::regex& pattern, const std::string& text) {
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    ids.insert(std::stol((*it)[1].str()));
}

// Ids the code passes by number: to a help call, to a control, as a named help constant (not
// an offset), or in a table of controls and their topics.
std::set<long> passedTopicsIn(const std::string& text) {
  std::set<long> ids;
  static const std::regex call(R"([cC]ontext\((\d+)\))");
  static const std::regex control(R"(\bsetContext\([^;]*?,\s*(\d+)\))");
  static const std::regex constant(R"(\bkHelp(?!\w*Offset)\w*\s*=\s*(\d+))");
  static const std::regex table(R"((?:helpContexts|topics)\[\]\s*=\s*\{([^;]*)\};)");
  static const std::regex tableTopic(R"(,\s*(\d+)\s*\})");
  addAll(ids, call, text);
  addAll(ids, control, text);
  addAll(ids, constant, text);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), table); it != std::sregex_iterator(); ++it)
    addAll(ids, tableTopic, (*it)[1].str());
  return ids;
}

// The program's own sources, by path.
std::map<std::string, std::string> sourcesOfTheFrontEnd() {
  std::map<std::string, std::string> sources;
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
    sources.emplace(path.lexically_relative(GRADWIN_FRONTEND_DIR).string(), text.str());
  }
  return sources;
}

TEST(HelpTopics, TheScanFindsLiteralAndComputedMessageTopics) {
  EXPECT_EQ(messageTopicsIn("show(text, kBoxExclamation, 3113); splash(3000); f.number - 3020;"),
            (std::set<long>{3113}));
  EXPECT_EQ(messageTopicsIn("int help = number - 2110; Failure{\"x\", 5121};"), (std::set<long>{3011}));
}

TEST(HelpTopics, TheScanFindsTheIdsTheCodePasses) {
  EXPECT_EQ(passedTopicsIn("if (help_.context) help_.context(1219); service.showContext(2001); "
                           "ContextHelpMode::setContext(noProgress_, 1237); constexpr int kHelpOptions = 1236; "
                           "constexpr int kHelpOffset = 2110; x = f(1300);"),
            (std::set<long>{1219, 1236, 1237, 2001}));
  EXPECT_EQ(passedTopicsIn("const std::pair<QWidget*, int> helpContexts[] = {{data, 1171}, {path_, 1176}};\n"
                           "static constexpr std::pair<int, int> topics[] = {{1, 1195},   {151, 1192}};\n"
                           "const int sizes[] = {{1, 3000}};"),
            (std::set<long>{1171, 1176, 1192, 1195}));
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
  for (const auto& [where, text] : sourcesOfTheFrontEnd()) {
    for (long id : messageTopicsIn(text)) used.emplace(id, "a message in " + where);
    for (long id : passedTopicsIn(text)) used.emplace(id, where);
  }
  // The settings file's messages at the end, shared with gradplot.
  for (int id : {platform::kHelpSettingsFileNotOpened, platform::kHelpSettingsFileNotWritten})
    used.emplace(id, "the settings file's message");

  EXPECT_GT(used.size(), 250u);
  for (const auto& [id, where] : used)
    EXPECT_TRUE(topics.topic(static_cast<unsigned long>(id)).has_value()) << id << " of " << where << " has no topic";
}

}  // namespace
