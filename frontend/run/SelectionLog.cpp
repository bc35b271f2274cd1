#include "run/SelectionLog.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "run/LineCursor.h"

namespace gradwin::run {
namespace {

std::vector<std::string> tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> result;
  for (std::string token; in >> token;) result.push_back(token);
  return result;
}

// A number written alone in its text (blanks around it); none for anything else, such as the
// asterisks of a number too wide for its field.
std::optional<double> real(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> integer(std::string_view text) {
  const auto value = real(text);
  if (!value || *value != static_cast<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

int decimalsOf(const std::string& number) {
  const auto point = number.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// A ranking line: number in columns 1-5, label in 7-14, extra fit from column 17, whose
// decimals raise `decimals` to theirs.
MarginalEffect marginal(const std::string& line, int& decimals) {
  MarginalEffect effect;
  effect.number = std::atoi(line.c_str());
  effect.label = line.size() > 6 ? line.substr(6, 8) : std::string();
  effect.label.erase(effect.label.find_last_not_of(' ') + 1);
  if (line.size() > 16) {
    const auto fit = tokens(line.substr(16));
    if (!fit.empty()) effect.extraFit = real(fit.front()).value_or(-1.0);
    if (!fit.empty() && effect.extraFit >= 0.0) decimals = std::max(decimals, decimalsOf(fit.front()));
  }
  return effect;
}

struct PermutationTest {
  std::optional<double> pValue, fRatio;
  bool untestable = false;
};

// " P-value 0.0050 (variable   1; F-ratio=  6.05; number of permutations=   199)"
PermutationTest permutationTest(const std::string& line) {
  PermutationTest test;
  const auto words = tokens(line);
  if (words.size() > 1) test.pValue = real(words[1]);
  const auto equals = line.find('=');
  if (equals != std::string::npos) {
    const auto semicolon = line.find(';', equals);
    test.fRatio = real(std::string_view(line).substr(equals + 1, semicolon == std::string::npos ? std::string::npos : semicolon - equals - 1));
  }
  return test;
}

constexpr std::string_view kRankingHeader = "    N     Name Extra fit";
constexpr std::string_view kAddedFit = " Extra fit of the variable added:";

// An extra fit as printed, with the decimals it was printed with.
struct PrintedFit {
  double value = 0.0;
  int decimals = 0;
};

// " Extra fit of the variable added:     0.015012"; none for a field of asterisks.
std::optional<PrintedFit> addedFit(const std::string& line) {
  const auto words = tokens(line.substr(kAddedFit.size()));
  if (words.size() != 1) return std::nullopt;
  const auto value = real(words.front());
  if (!value) return std::nullopt;
  return PrintedFit{*value, decimalsOf(words.front())};
}

// The ranking of a step: each candidate listed, by number.
using Ranking = std::map<int, PrintedFit>;

void rankingLine(const std::string& line, Ranking& ranking) {
  int decimals = 0;
  const MarginalEffect effect = marginal(line, decimals);
  if (effect.number > 0 && effect.extraFit >= 0.0) ranking[effect.number] = {effect.extraFit, decimals};
}

// The steps from the first " Environmental" line on; the first step's ranking is the marginal
// one. Each step ends at its " Variance explained" line; the variable recorded is the one
// added (the first one named when none was), with the extra fit the engine printed for it when
// it added it, else the one in the step's ranking, and the test of that variable in the same
// step. The next step's ranking follows its header line.
bool readSteps(LineCursor& cursor, std::string stepLine, bool tests, int count, SelectionLog& log) {
  int first = 0, added = 0, tested = 0;  // variable numbers of the open step; 0 for none
  std::map<int, PermutationTest> results;
  std::optional<PrintedFit> addedWith;  // the fit printed for the variable added
  Ranking ranking;
  for (const MarginalEffect& m : log.marginal)
    if (m.extraFit >= 0.0) ranking[m.number] = {m.extraFit, log.marginalDecimals};
  bool inRanking = false;
  for (std::optional<std::string> current = std::move(stepLine); current; current = cursor.next()) {
    const std::string& line = *current;
    if (startsWith(line, kRankingHeader)) {
      ranking.clear();
      inRanking = true;
      continue;
    }
    if (inRanking && integer(std::string_view(line).substr(0, 5)).value_or(0) > 0) {
      rankingLine(line, ranking);
      continue;
    }
    if (!line.empty()) inRanking = false;
    if (startsWith(line, " Environmental")) {
      const auto words = tokens(line);
      if (words.size() < 4) return false;
      const int number = integer(words[2]).value_or(0);
      if (number <= 0) return false;
      if (words[3] == "omitted") return true;
      if (first == 0) first = number;
      if (words[3] == "tested") tested = number;
      if (words[3] == "added") added = number;
    } else if (startsWith(line, " P-value") && tested > 0) {
      results[tested] = permutationTest(line);
      tested = 0;
    } else if (startsWith(line, " Test of variable") && tested > 0) {
      // " Test of variable   7 cannot be done: no residual degrees of freedom"
      results[tested] = {std::nullopt, std::nullopt, true};
      tested = 0;
    } else if (startsWith(line, kAddedFit) && added > 0) {
      addedWith = addedFit(line);
    } else if (startsWith(line, " Variance explained")) {
      if (line.size() <= 48 || first == 0) return false;
      const auto cumulative = real(std::string_view(line).substr(48));
      if (!cumulative) return false;
      ConditionalEffect effect;
      effect.number = added > 0 ? added : first;
      const auto ranked = ranking.find(effect.number);
      if (!addedWith && ranked != ranking.end()) addedWith = ranked->second;
      if (addedWith) {
        effect.addedFit = addedWith->value;
        effect.fitDecimals = addedWith->decimals;
      }
      if (const auto test = results.find(effect.number); tests && test != results.end()) {
        effect.pValue = test->second.pValue;
        effect.fRatio = test->second.fRatio;
        effect.untestable = test->second.untestable;
      }
      log.conditional.push_back(effect);
      if (static_cast<int>(log.conditional.size()) >= count) return true;
      first = added = tested = 0;
      results.clear();
      addedWith.reset();
      ranking.clear();
    }
  }
  return true;
}

}  // namespace

std::optional<SelectionLog> parseSelectionLog(std::string_view text, bool tests, int count) {
  LineCursor cursor(text);
  if (!cursor.find(" **** Start") || !cursor.find(kRankingHeader)) return std::nullopt;
  cursor.next();
  SelectionLog log;
  auto line = cursor.next();
  while (line && !startsWith(*line, " Environmental") && static_cast<int>(log.marginal.size()) < count) {
    log.marginal.push_back(marginal(*line, log.marginalDecimals));
    line = cursor.next();
  }
  if (line && !startsWith(*line, " Environmental")) line = cursor.find(" Environmental");
  if (!line) return std::nullopt;
  if (!readSteps(cursor, *line, tests, count, log)) return std::nullopt;
  return log;
}

}  // namespace gradwin::run
