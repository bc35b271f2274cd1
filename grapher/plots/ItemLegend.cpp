#include "plots/ItemLegend.h"

namespace graph::plots {

std::string ItemSectionTitle(int itemKind, bool arrows) {
  switch (itemKind) {
    case 0: return "SPECIES";
    case 1: return "SAMPLES";
    case 2: return arrows ? "ENV. VARIABLES" : "NOMINAL ENV.VARIABLES";
    default: return arrows ? "SUPPL. VARIABLES" : "NOMINAL SUPPL.VARIABLES";
  }
}

}  // namespace graph::plots
