/*
 * Compares the proposed output with the inputs in the order given, so the first match decides
 * which role the message names.
 */
#include "common/OutputRefusal.h"

#include "files/SameFile.h"
#include "io/KnownFiles.h"

namespace tools {

std::string outputRefusal(const std::string& output, const std::vector<RunInput>& inputs) {
  for (const RunInput& input : inputs)
    if (platform::namesSameFile(output, input.path))
      return "Cannot write the output to\r\n" + output + "\r\nwhich is " + input.role +
             ": the output would replace it.\r\nChoose another name.";
  // Asked last, once no input matched.
  return engine::initializationFileRefusal(output);
}

}  // namespace tools
