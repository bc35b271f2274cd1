/*
 * Collects pairs of variable numbers whose products become extra columns. Each accepted pair goes
 * into selection.products and its new column, numbered after the nvar existing ones, into
 * selection.columns; both hold positions from 0 while the dialogue shows numbers from 1. A pair of
 * zeros ends the entry, as does going beyond either limit at the terminal.
 */
#include "dialogue/ConDialogue.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "input/VariableSelection.h"

namespace engine {
namespace {

constexpr std::size_t kMaxProducts = 1000;

}  // namespace

void askProducts(Engine& engine, const VariableMessages& messages, VariableSelection& selection, int nvar,
                 long long capacity) {
  const std::string& word = messages.word();
  engine.console.text(
      fmtio::write("(/' *** Interactions of ',A,'variables ***'//' Enter pairs of numbers of ',A,"
                   "'variables',' to define product variables'/' Press RETURN to continue')",
                   {word, word}));
  for (;;) {
    int a = 0, b = 0;
    constexpr auto& question = answers::kProduct;
    requireAnswer(engine, engine.dialogue.askInt(question.lo, a, nvar, question.second.lo, b, nvar), question.status,
                  question.refusal);
    engine.console.log(singleLine(fmtio::write(question.answerLine, {a, b, word})));
    if (a == 0 && b == 0) break;
    // A pair with a single zero is passed over and the question comes again.
    if (a == 0 || b == 0) continue;
    // Checked before the pair is stored, so 1000 products fit and the next pair is refused.
    if (selection.products.size() >= kMaxProducts) {
      if (engine.console.library()) {
        const std::string message = singleLine(fmtio::write("('Error:Number of interaction terms exceeds maximum')"));
        engine.console.line(message);
        engine.fail(68, message);
      }
      engine.console.text(fmtio::write(
          "(' *** Number of interaction terms exceeds maximum',' ***'/' *** Last entry ignored',26X,'***'//)"));
      break;
    }
    // Columns already in the selection count towards the capacity, not just the products.
    if (static_cast<long long>(selection.columns.size()) >= capacity) {
      if (engine.console.library()) messages.tooManyVariables(capacity, 69);
      showAndPrint(engine, messages.tooManyVariablesLines(capacity));
      break;
    }
    if (selection.products.empty()) engine.print(" *** Interaction terms ***");
    selection.products.push_back({a - 1, b - 1});
    // Relies on the push above: with nvar 10, a first pair 2 and 3 is stored as {1, 2}, shown as
    // variable 11 and entered as column 10.
    const int column = nvar + static_cast<int>(selection.products.size());
    selection.columns.push_back(column - 1);
    showAndPrint(engine, fmtio::write("(' Variable ',I5,' = variable ',I5,' * variable ',I5)", {column, a, b}));
  }
  if (selection.products.empty()) engine.printText(fmtio::write("(/' No interaction terms defined'//)"));
}

}  // namespace engine
