#include "DiagramVariables.h"

#include "archive/Archive.h"

namespace graph {

void CDiagramVariables::Serialize(CArchive& ar) {
  ar.Io(type);
  ar.Io(nextSerial);
  ar.IoBool(removalAllowed);
  ar.IoBool(secondFlag);
  ar.Io(name);
  int variables = 0, entries = 0, floats = 0, order = 0;
  for (int* count : {&variables, &entries, &floats, &order}) {
    ar.Io(*count);
    if (ar.IsLoading() && *count != 0) throw ArchiveError("diagram variables are not supported yet");
  }
}

}  // namespace graph
