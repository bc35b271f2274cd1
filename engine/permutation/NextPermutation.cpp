#include "NextPermutation.h"

#include "InputAbort.h"

namespace engine {

void nextPermutation(Engine& e, std::span<int> pi) {
  PermutationState& s = e.permutation;
  if (!s.design.fromFile()) {
    drawPermutation(s.design, {s.random, e.settings.independentMirroring}, pi, s.work);
    return;
  }
  switch (s.file.next(pi)) {
    case RecordRead::Permutation: return;
    case RecordRead::ReadError:
      if (e.console.library()) {
        showAndPrint(e, "Error reading permutation file\n");
        e.fail(110, "Error reading permutation file");
      }
      showAndPrint(e, " **** ERROR reading new permutation\n **** Previous permutation repeated\n");
      return;
    case RecordRead::NotPermutation:
      if (e.console.library()) e.fail(109, "Invalid line in permutation file");
      stopInput(e, " **** ERROR: values read for next permutation do not form a permutation\n **** Please check and rerun\n",
                109, "");
  }
}

}  // namespace engine
