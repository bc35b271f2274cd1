#include "models/ModelShell.h"

#include "graph/plot/Model.h"

namespace models {

grapher::UserMessages& StubModelShell::Messages() { return messages ? *messages : graph::SilentModelMessages(); }

bool StubModelShell::EditGlmOptions(graph::CGlmOptions& options, const std::string& caption) {
  sheetCaptions.push_back(caption);
  if (sheetAnswer) options = sheetValues;
  return sheetAnswer;
}

bool StubModelShell::EditGamOptions(graph::CGamOptions& options, const std::string& caption) {
  sheetCaptions.push_back(caption);
  if (sheetAnswer) options = gamSheetValues;
  return sheetAnswer;
}

bool StubModelShell::EditLoessOptions(graph::CLoessOptions& options, const std::string& caption) {
  sheetCaptions.push_back(caption);
  if (sheetAnswer) options = loessSheetValues;
  return sheetAnswer;
}

}  // namespace models
