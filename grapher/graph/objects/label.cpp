/*
 * Passes a label's text and then its tag through the archive, an order that stored labels depend
 * on.
 */
#include "label.h"

#include "archive/Archive.h"

namespace graph {

void CLabel::Serialize(CArchive& ar) {
  ar.Io(text);
  ar.Io(tag);
}

}  // namespace graph
