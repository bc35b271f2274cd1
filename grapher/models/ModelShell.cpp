/*
 * Plays the user's part in option sheets: a call records its caption even when the answer is no,
 * and overwrites the caller's options only when sheetAnswer is true. Without a message target,
 * boxes go to the silent one.
 */
#include "models/ModelShell.h"

#include "graph/plotbase/Model.h"

namespace models {

grapher::UserMessages& StubModelShell::Messages() { return messages ? *messages : graph::SilentModelMessages(); }

bool StubModelShell::EditGlmOptions(graph::GlmOptions& options, const std::string& caption) {
  sheetCaptions.push_back(caption);
  if (sheetAnswer) options = sheetValues;
  return sheetAnswer;
}

bool StubModelShell::EditGamOptions(graph::GamOptions& options, const std::string& caption) {
  sheetCaptions.push_back(caption);
  if (sheetAnswer) options = gamSheetValues;
  return sheetAnswer;
}

bool StubModelShell::EditLoessOptions(graph::LoessOptions& options, const std::string& caption) {
  sheetCaptions.push_back(caption);
  if (sheetAnswer) options = loessSheetValues;
  return sheetAnswer;
}

}  // namespace models
