#include "dialogs/WriteConsent.h"

#include <string>

#include "files/WritePlace.h"
#include "files/WriteTarget.h"

namespace platform {

bool consentToWrite(UserPrompt& prompt, const std::string& path, const ExistingFileText& existing) {
  // Where the write lands as the question is asked: a link re-pointed while it is open is not
  // followed by the save (WritePlace.h).
  const WritePlace place = writePlaceOf(path);
  const WriteTarget target = writeTargetOf(path);
  if (const std::string refusal = writeRefusal(target); !refusal.empty()) {
    prompt.tell(refusal + ".\nNothing is written.", MessageIcon::Warning);
    return false;
  }
  const bool replaces = target.reach == WriteReach::File;
  const std::string question = writeQuestion(target, replaces && existing ? existing(target.reached) : std::string());
  if (!question.empty() && !prompt.askYesNoDefaultNo(question, MessageIcon::Warning)) return false;
  rememberAgreedPlace(path, place);
  return true;
}

}  // namespace platform
