/*
 * Joins an export's own message and the save error into one failure text.
 */
#include "graph/export/ExportResult.h"

#include "project/CannotText.h"

namespace graph {

ExportResult SaveFailure(const std::string& message, const std::string& path, const std::string& reason) {
  return ExportFailure(message + "\r\n" + grapher::CannotText("save", path, reason));
}

}  // namespace graph
