/*
 * Turns the select/omit dialogue into an ordered list of 0-based columns. Answer 1 collects
 * columns in the order typed, -1 strikes columns out and keeps the rest in file order, and any
 * other accepted answer keeps them all. Both kinds of list run through one question loop, which
 * hands each number to a callback.
 */
#include "input/VariableSelection.h"

#include "dialogue/ConDialogue.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"

namespace engine {
namespace {

// Asks column numbers until a 0; each non-zero answer goes to `take`.
template <typename Take>
void askColumns(Engine& engine, const VariableMessages& messages, int nvar, const char* action, int failStatus,
                const char* failWhat, Take take) {
  engine.console.text(
      fmtio::write("(1X,'Enter numbers (not names) of ',A,'variables',' to be ',A/1X,'One at a "
                   "time, ending list with a zero')",
                   {messages.word(), action}));
  for (;;) {
    int column = 0;
    constexpr auto& question = answers::kVariableNumber;
    // The column count is passed as the upper bound because the callbacks use column - 1 as an
    // index without a test of their own. The status and wording come from the caller, so a failure
    // tells selecting from omitting.
    requireAnswer(engine, engine.dialogue.askInt(question.lo, column, nvar), failStatus,
                  question.refusal + messages.word() + failWhat);
    // Logged before the test for zero, so that the log also holds the zero that ends the list when
    // it is replayed.
    engine.console.log(singleLine(fmtio::write(question.answerLine, {column, messages.word(), action})));
    if (column == 0) break;
    take(column);
    engine.console.text(fmtio::write("(1X,A,'variable',I6,'  to be ',A)", {messages.word(), column, action}));
  }
  engine.console.text(fmtio::write("(1X,22X,I6)", {0}));
}

}  // namespace

// Leaves the products empty; askProducts adds them afterwards. Numbers typed count from 1, so an
// answer of 3 is stored as column 2.
VariableSelection selectVariables(Engine& engine, const VariableMessages& messages, VariableKind kind, int nvar,
                                  long long capacity) {
  engine.console.text(
      fmtio::write("(' *** Select/omit: ',A,'variables ***'/' Type -1 to omit    particular "
                   "variables'/'       1 to select     ,,        ,,    '/' Press RETURN to select "
                   "all variables'/)",
                   {messages.word()}));
  if (kind == VariableKind::Covariables)
    engine.console.text(
        fmtio::write("(' Notice: If you later wish to carry out Monte ','Carlo permutations tests'/'         within "
                     "blocks, select covariables',' that define blocks first.'/'         If you wish to include all "
                     "covariables,',' still choose select'/'         if block variables are not the first ones',' "
                     "in the data file,'/'         and then select the block variables first.'/)"));
  // Neither branch below matches 0, so this starting value stands for keeping every column.
  int mode = 0;
  constexpr auto& question = answers::kVariableChoice;
  requireAnswer(engine, engine.dialogue.askInt(question.lo, mode, question.hi), question.status,
                question.refusal + messages.word() + "variables");
  engine.console.log(singleLine(fmtio::write(question.answerLine, {mode, messages.word()})));

  VariableSelection selection;
  if (mode == 1) {
    // The test comes before the push: with a capacity of 3, the fourth number is refused at once.
    // The typed order becomes the order of the variables, which is how block covariables can be
    // put first.
    askColumns(engine, messages, nvar, "selected", 130, "variable to select", [&](int column) {
      if (static_cast<long long>(selection.columns.size()) >= capacity) messages.tooManyVariables(capacity, 66);
      selection.columns.push_back(column - 1);
    });
    return selection;
  }
  // Flags keep the column numbers fixed while the user omits, and omitting a column twice changes
  // nothing. With 5 columns, omitting 2 and 4 leaves 0, 2 and 4 in the selection.
  std::vector<char> kept(static_cast<std::size_t>(nvar), 1);
  if (mode == -1) {
    askColumns(engine, messages, nvar, "omitted", 65, "variable to delete",
               [&](int column) { kept[static_cast<std::size_t>(column) - 1] = 0; });
  }
  for (int c = 0; c < nvar; ++c)
    if (kept[static_cast<std::size_t>(c)]) selection.columns.push_back(c);
  // The number left is known only once the list has ended. When all columns are kept, the check is
  // left to readVars, which runs it after the products are added.
  if (mode == -1 && static_cast<long long>(selection.columns.size()) > capacity)
    messages.tooManyVariables(capacity, 66);
  return selection;
}

}  // namespace engine
