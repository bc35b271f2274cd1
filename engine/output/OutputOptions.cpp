#include "output/OutputOptions.h"

#include <vector>

#include "core/EngineStop.h"
#include "dialogue/ConDialogue.h"
#include "output/FixedText.h"
#include "text/TextCuts.h"
#include "format/FormatWriter.h"
#include "format/TerminalText.h"
#include "output/OutputRecord.h"
#include "dialogue/ResultCodes.h"

namespace engine {
namespace {

const std::array<const char*, 8> kItemNames{"Spec-scor", "Samp-scor", "Regr-coef", "t-values ",
                                            "Inter-cor", "Envi-bipl", "Centroids", "Linea-com"};

void showHeading(Engine& e, std::string_view title, int solLevel) {
  Console& c = e.console;
  c.line("");
  c.line(" **** Output option for ****");
  c.line("");
  c.text(fmtio::write("(1X,A79)", {platform::fixedField(title, kTitleLength)}));
  c.line("");
  c.line(" Type 0    for no output");
  c.line("      1 (4)    output on file " + fmtio::terminalSafeName(e.settings.printFile));
  if (solLevel != 0) {
    c.line("      2 (5)    output on file " + fmtio::terminalSafeName(e.settings.solFile));
    c.line("      3 (6)    output on both files");
  }
  c.line(" or the value between brackets for output to the screen as well.");
}

// Item positions (0-based) that the analysis can give.
std::vector<std::size_t> offeredItems(const ResultItemsQuestion& q) {
  if (q.environmentalVariables == 0) return {0, 1};
  if (q.nextAnalysis == 2) return {4, 5, 6};
  if (q.nextAnalysis == 3) return {2, 3, 4, 5, 6, 7};
  if (q.samples - 1 < q.environmentalVariables) return {0, 1, 4, 5, 6};
  return {0, 1, 2, 3, 4, 5, 6, 7};
}

void showItems(Console& c, const std::vector<std::size_t>& offered, const ResultCodes& codes) {
  std::vector<fmtio::OutItem> names, defaults;
  for (std::size_t i : offered) {
    names.emplace_back(std::string_view(kItemNames[i]));
    defaults.emplace_back(static_cast<long long>(codes[i]));
  }
  // Each default stands under the fourth character of its name.
  c.text(fmtio::formatLines(fmtio::Format::compile("(8(1X,A9:))"), names));
  c.text(fmtio::formatLines(fmtio::Format::compile("(8(4X,I1,5X:))"), defaults));
}

// One code per offered item, in item order, read by the rules the front-end shares; false
// when a place holds no digit. Codes out of range are stored, for outChk to refuse.
bool readCodes(std::string_view line, const std::vector<std::size_t>& offered, ResultCodes& codes) {
  std::vector<int> placed(offered.size());
  for (std::size_t j = 0; j < offered.size(); ++j) placed[j] = codes[offered[j]];
  if (readResultCodes(line, placed).outcome == AnswerOutcome::NotANumber) return false;
  for (std::size_t j = 0; j < offered.size(); ++j) codes[offered[j]] = placed[j];
  return true;
}

void logItems(Console& c, const std::vector<std::size_t>& offered, const ResultCodes& codes) {
  std::vector<fmtio::OutItem> items;
  for (std::size_t i : offered) items.emplace_back(static_cast<long long>(codes[i]));
  c.log(record(fmtio::Format::compile("(8I3)"), items) + " = ordination output");
}

}  // namespace

bool outChk(Engine& engine, std::span<int> codes, int solLevel) {
  for (int& code : codes) {
    if (code < 0 || code > kMostResultCode) {
      if (engine.console.library()) engine.fail(90, "Illegal value detected, please retry");
      engine.console.line(" Illegal value detected, please retry");
      return true;
    }
    if (solLevel == 0 && (code == 2 || code == 3)) code = 1;
    if (solLevel == 0 && (code == 5 || code == 6)) code = 4;
  }
  return false;
}

int outDlg(Engine& engine, std::string_view title, int solLevel, int current) {
  showHeading(engine, title, solLevel);
  int code = current;
  constexpr auto& question = answers::kCorrelations;
  if (!engine.dialogue.askInt(question.lo, code, question.hi))
    engine.fail(question.status, engine.console.atAnswersEnd(question.refusal));
  engine.console.log(record(question.answerLine, {static_cast<long long>(code)}));
  // 0-4 are all legal codes: only the turn from the SOL file to the print file applies.
  outChk(engine, std::span<int>(&code, 1), solLevel);
  return code;
}

ResultCodes outDlg(Engine& engine, const ResultItemsQuestion& question) {
  Console& c = engine.console;
  const std::vector<std::size_t> offered = offeredItems(question);
  for (;;) {
    showHeading(engine, question.title, question.solLevel);
    c.line(" Enter your choice for each item, all on one line, e.g. 22222222 <RETURN>");
    c.line(" Press RETURN for the defaults indicated below the items.");
    c.line("");
    ResultCodes codes{};
    for (std::size_t i : offered) codes[i] = engine.settings.outputCodes[i];
    showItems(c, offered, codes);

    std::string line;
    bool readable = true;
    if (!c.readAnswer(line)) {
      // The end of the CON file at the line of codes has no status of its own.
      if (c.library()) engine.fail(kGeneralFailure, c.atAnswersEnd("Error reading output options"));
      if (engine.dialogue.ansEof() == 1) continue;
    } else {
      readable = readCodes(line, offered, codes);
    }
    if (readable) {
      const ResultCodes answered = codes;
      if (!outChk(engine, codes, question.solLevel)) {
        // Only an accepted answer is logged, so that the CON file replays the run.
        logItems(c, offered, answered);
        return codes;
      }
    } else if (c.library()) {
      c.line("Error in specs");
      engine.fail(89, "Error in specs of output options");
    }
    if (c.automated()) c.stopMsg("Error in specs", kConsoleOnlyStatus);
    c.line(" Error in input, please retry");
  }
}

}  // namespace engine
