/*
 * Learns which files a library run will write by going through its opening dialogue on a throwaway
 * engine in dry-run mode, then collecting the names that the engine holds as opened.
 */
#include "startup/RunOutputs.h"

#include <sstream>

#include "Engine.h"
#include "core/EngineStop.h"
#include "startup/OpeningDialogue.h"

namespace engine {

RunOutputs libraryRunOutputs(const std::string& conFile) {
  std::istringstream noKeyboard;
  std::ostringstream unseen;
  Engine engine(EngineBuild::Library, noKeyboard, unseen);
  // Must be set before startDlg, which opens the outputs as it goes.
  engine.console.setDryRun(true);
  try {
    startDlg(engine, conFile);
  } catch (const EngineStop&) {
    // The run stops at the same answer: what it opened before that is all it writes.
  }
  RunOutputs outputs;
  outputs.iniFile = engine.ini.path;
  const std::pair<const OpenedFile&, OutputKind> opened[] = {{engine.files.print, OutputKind::PrintFile},
                                                             {engine.files.sol, OutputKind::Solution},
                                                             {engine.files.specEnv, OutputKind::SpecEnvTable}};
  // An output that the dialogue never reached, or could not open, is left out.
  for (const auto& [file, kind] : opened)
    if (file.opened) outputs.files.push_back(OutputTarget{file.name, kind});
  return outputs;
}

}  // namespace engine
