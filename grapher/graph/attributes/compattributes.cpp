/*
 * Folds the attributes of parts one by one into a summary that keeps the first value met for each
 * attribute and clears its uniform bit when a later part differs.
 */
#include "graph/attributes/compattributes.h"

#include "graph/archive/GraphObject.h"

namespace graph {

void CCompAttributes::Reset() {
  SetDefaults();
  mask = 0;
  uniform = kAllAttributes;
}

void CCompAttributes::Merge(const CAttributes& part) {
  // The values go first: mask must still show what earlier members had, or a first value would be
  // compared with the defaults instead of being copied.
  MergeValues(part);
  mask |= part.mask;
}

void CCompAttributes::MergeComposite(const CCompAttributes& other) {
  MergeValues(other);
  mask |= other.mask;
  uniform &= other.uniform;
}

void CCompAttributes::MergeValues(const CAttributes& part) {
  // Compare as if every attribute applied, then keep only the part's.
  CAttributes self = *this;
  self.mask = kAllAttributes;
  const unsigned equal = self.CompareMasked(part);
  for (unsigned bit : kAttributeOrder) {
    if (!(part.mask & bit) || !(uniform & bit)) continue;
    if (!(mask & bit)) {
      // CopyMasked is given a mask of this one bit for the copy; the caller adds the part's bits
      // to the real mask afterwards.
      const unsigned ownMask = mask;
      mask = bit;
      CopyMasked(part, bit);
      mask = ownMask;
    } else if (!(equal & bit)) {
      uniform &= ~bit;
    }
  }
}

void CCompAttributes::Serialize(Archive& ar) {
  CAttributes::Serialize(ar);
  ar.Io(uniform);
}

}  // namespace graph
