/*
 * Gets one permutation from the file or the random generator, and keeps fetching it apart from
 * reporting a bad record. nextPermutation joins the two halves for callers that want the message
 * at once.
 */
#include "permutation/NextPermutation.h"

#include "input/InputAbort.h"

namespace engine {

RecordRead takePermutation(Engine& e, std::span<int> pi) {
  PermutationState& s = e.permutation;
  if (s.design.fromFile()) return s.file.next(pi);
  // The mirroring setting is passed by reference, so a draw from a grid without mirror images can
  // change it for later draws.
  drawPermutation(s.design, {s.random, e.settings.independentMirroring}, pi, s.work);
  return RecordRead::Permutation;
}

void reportRecord(Engine& e, RecordRead read) {
  switch (read) {
    case RecordRead::Permutation: return;
    case RecordRead::ReadError:
      // The library build fails with status 110; otherwise the message is printed and the return
      // lets the caller go on with the values still in pi.
      if (e.console.library()) {
        showAndPrint(e, "Error reading permutation file\n");
        e.fail(110, "Error reading permutation file");
      }
      showAndPrint(e, " **** ERROR reading new permutation\n **** Previous permutation repeated\n");
      return;
    case RecordRead::Unreadable: {
      // Repeating the previous permutation would run every one left on a file that cannot be read.
      const std::string lines = "Error reading permutation file " + e.permutation.file.failure() + "\n";
      stopInput(e, lines, 110, singleLine(lines));
    }
    case RecordRead::NotPermutation:
      if (e.console.library()) e.fail(109, "Invalid line in permutation file");
      stopInput(e, " **** ERROR: values read for next permutation do not form a permutation\n **** Please check and rerun\n",
                109, "");
  }
}

void nextPermutation(Engine& e, std::span<int> pi) { reportRecord(e, takePermutation(e, pi)); }

}  // namespace engine
