/*
 * Folds the attributes of parts into one summary: mask gathers the bits that apply to some part,
 * and uniform loses a bit once two parts differ in it. Both merges call MergeValues before they
 * extend mask, because a bit still clear there marks the first part with that attribute, whose
 * value is copied instead of compared.
 */
#include "graph/attributes/CompAttributes.h"

#include "graph/archive/GraphObject.h"

namespace graph {

void CompAttributes::Reset() {
  SetDefaults();
  mask = 0;
  uniform = kAllAttributes;
}

void CompAttributes::Merge(const ObjectAttributes& part) {
  MergeValues(part);
  mask |= part.mask;
}

void CompAttributes::MergeComposite(const CompAttributes& other) {
  MergeValues(other);
  mask |= other.mask;
  uniform &= other.uniform;
}

void CompAttributes::MergeValues(const ObjectAttributes& part) {
  // Compare as if every attribute applied, then keep only the part's.
  ObjectAttributes self = *this;
  self.mask = kAllAttributes;
  const unsigned equal = self.CompareMasked(part);
  for (unsigned bit : kAttributeOrder) {
    if (!(part.mask & bit) || !(uniform & bit)) continue;
    if (!(mask & bit)) {
      const unsigned ownMask = mask;
      mask = bit;
      CopyMasked(part, bit);
      mask = ownMask;
    } else if (!(equal & bit)) {
      // Merging does not set this bit again, and later parts skip the attribute.
      uniform &= ~bit;
    }
  }
}

void CompAttributes::Serialize(Archive& ar) {
  ObjectAttributes::Serialize(ar);
  ar.Io(uniform);
}

}  // namespace graph
