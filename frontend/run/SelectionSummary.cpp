#include "run/SelectionSummary.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "run/PrintfText.h"
#include "selection/CandidateRanking.h"

namespace gradwin::run {
namespace {

constexpr int kFewestFitDecimals = 2;

// A marginal extra fit with the decimals the print file told the candidates apart by.
std::string marginalFit(const SelectionLog& log, double fit) { return printfText("%.*f", log.marginalDecimals, fit); }

std::string optionalValue(const char* pattern, const std::optional<double>& value) {
  return value ? printfText(pattern, *value) : std::string("?");
}

// The label of a selected variable: its candidate's, or "Var. n" when the ranking lacks it.
std::string labelOf(const SelectionLog& log, int number) {
  for (const MarginalEffect& m : log.marginal)
    if (m.number == number) return m.label;
  return "Var. " + std::to_string(number);
}

struct Row {
  std::string label, number, fit, p, f;
};

// The decimals at which the steps' added fits read apart (two as long as those do), none more
// than the print file held.
int decimalsTellingStepsApart(const SelectionLog& log) {
  std::vector<double> fits;
  int most = kFewestFitDecimals;
  for (const ConditionalEffect& c : log.conditional) {
    if (!c.addedFit) continue;
    fits.push_back(*c.addedFit);
    most = std::max(most, c.fitDecimals);
  }
  std::sort(fits.begin(), fits.end(), std::greater<>());
  return engine::decimalsTellingApart(fits, kFewestFitDecimals, most);
}

// An added fit with the decimals that tell the steps apart, where its line printed as many.
std::string addedFitText(const ConditionalEffect& c, int decimals) {
  return c.addedFit ? printfText("%.*f", std::min(decimals, c.fitDecimals), *c.addedFit) : std::string("?");
}

std::vector<Row> conditionalRows(const SelectionLog& log) {
  std::vector<Row> rows;
  const int decimals = decimalsTellingStepsApart(log);
  for (const ConditionalEffect& c : log.conditional) {
    // P and F with the decimals the print file gives them.
    rows.push_back({labelOf(log, c.number), std::to_string(c.number), addedFitText(c, decimals),
                    optionalValue("%.4f", c.pValue), optionalValue("%.2f", c.fRatio)});
    if (c.untestable) rows.back().p = rows.back().f = kUntestableCell;
  }
  return rows;
}

}  // namespace

SummaryTable marginalTable(const SelectionLog& log) {
  SummaryTable table{{"Variable", "Var.N", "lambda1"}, {}};
  for (auto it = log.marginal.rbegin(); it != log.marginal.rend(); ++it)
    table.rows.push_back({it->label, std::to_string(it->number) + " ", marginalFit(log, it->extraFit) + " "});
  return table;
}

SummaryTable conditionalTable(const SelectionLog& log, bool tests) {
  SummaryTable table{{"Variable", "Var.N", "lambdaA"}, {}};
  if (tests) table.headers.insert(table.headers.end(), {" P", " F"});
  for (const Row& r : conditionalRows(log)) {
    table.rows.push_back({r.label, r.number + " ", r.fit});
    if (tests) table.rows.back().insert(table.rows.back().end(), {r.p, r.f});
  }
  return table;
}

std::string summaryClipboardText(const SelectionLog& log, bool tests) {
  std::string text = "\tMarginal Effects\nVariable\tVar.N\tLambda1\n";
  for (auto it = log.marginal.rbegin(); it != log.marginal.rend(); ++it)
    text += it->label + "\t" + std::to_string(it->number) + "\t" + marginalFit(log, it->extraFit) + "\n";
  text += "\n\tConditional Effects\nVariable\tVar.N\tLambdaA";
  if (tests) text += "\tP\tF";
  text += "\n";
  for (const Row& r : conditionalRows(log)) {
    text += r.label + "\t" + r.number + "\t" + r.fit;
    if (tests) text += "\t" + r.p + "\t" + r.f;
    text += "\n";
  }
  return text;
}

}  // namespace gradwin::run
