#include "WriteConsent.h"

#include <string>

#include "WriteTarget.h"

namespace platform {

bool consentToWrite(UserPrompt& prompt, const std::string& path) {
  const WriteTarget target = writeTargetOf(path);
  if (const std::string refusal = writeRefusal(target); !refusal.empty()) {
    prompt.tell(refusal + ".\nNothing is written.", MessageIcon::Warning);
    return false;
  }
  const std::string question = writeQuestion(target);
  return question.empty() || prompt.askYesNoDefaultNo(question, MessageIcon::Warning);
}

}  // namespace platform
