#include "WriteConsent.h"

#include <filesystem>
#include <string>

#include "WriteTarget.h"

namespace platform {

bool consentToWrite(UserPrompt& prompt, const std::string& path, const std::string& folder) {
  const WriteTarget target =
      writeTargetOf(path, folder.empty() ? std::filesystem::path(path).parent_path() : std::filesystem::path(folder));
  if (const std::string refusal = writeRefusal(target); !refusal.empty()) {
    prompt.tell(refusal + ".\nNothing is written.", MessageIcon::Warning);
    return false;
  }
  const std::string question = writeQuestion(target);
  return question.empty() || prompt.askYesNoDefaultNo(question, MessageIcon::Warning);
}

}  // namespace platform
