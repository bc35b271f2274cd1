// The graphing program importing an analysis: the input holds a CON file, then (after a line
// "@@@@") the SOL file it names as run.sol. The SOL file is read as each kind of analysis.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "Reach.h"
#include "project/imports/ConInfo.h"
#include "project/imports/SolInfo.h"
#include "project/UserMessages.h"
#include "project/variables/VarCollection.h"

namespace {

struct Silent : grapher::UserMessages {
  void Show(const std::string&, Icon, int) override {}
  bool AskYesNo(const std::string&, int) override { return false; }
  bool AskYesNoDefaultNo(const std::string&, int) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> files = fuzzing::parts(std::string_view(reinterpret_cast<const char*>(data), size));
  fuzzing::freshFolder();
  fuzzing::writeFile("run.con", files[0]);
  fuzzing::writeFile("run.sol", files.size() > 1 ? files[1] : std::string_view());
  Silent messages;
  grapher::ConInfo con;
  const bool conRead = con.ReadConFile("run.con", messages);
  for (const bool constrained : {false, true}) {
    grapher::CVarCollection solution;
    solution.SetType(grapher::CVarCollection::kSolution);
    grapher::SolInfo sol;
    if (!sol.Read("run.sol", solution, constrained, constrained, constrained, messages)) continue;
    sol.CheckVariables(solution);
    if (conRead) fuzzing::markReached();
  }
  return 0;
}
