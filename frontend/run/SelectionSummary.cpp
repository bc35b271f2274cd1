#include "run/SelectionSummary.h"

#include "run/PrintfText.h"

namespace gradwin::run {
namespace {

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

std::vector<Row> conditionalRows(const SelectionLog& log) {
  std::vector<Row> rows;
  for (const ConditionalEffect& c : log.conditional) {
    rows.push_back({labelOf(log, c.number), std::to_string(c.number), printfText("%.2f", c.addedFit),
                    optionalValue("%.3f", c.pValue), optionalValue("%.2f", c.fRatio)});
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
