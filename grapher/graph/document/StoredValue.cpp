/*
 * Stores the kind first and then just the field it selects, so reading knows which type follows;
 * other kinds carry no value.
 */
#include "graph/document/StoredValue.h"

namespace graph {

void CStoredValue::Serialize(Archive& ar) {
  ar.Io(kind);
  switch (kind) {
    case 1: ar.Io(boolValue); break;
    case 2: ar.Io(text); break;
    case 3: ar.Io(doubleValue); break;
    case 4: ar.Io(intValue); break;
    default: break;
  }
}

std::unique_ptr<CStoredValue> CStoredValue::Clone() const {
  if (kind > 4) return nullptr;
  return std::make_unique<CStoredValue>(*this);
}

}  // namespace graph
