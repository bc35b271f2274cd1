#include "models/ModelShell.h"

namespace models {

namespace {
ModelShell* installed = nullptr;
}  // namespace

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

StubModelShell& StubModels() {
  static StubModelShell stub;
  return stub;
}

ModelShell& Models() { return installed ? *installed : StubModels(); }

void SetModelShell(ModelShell* shell) { installed = shell; }

}  // namespace models
