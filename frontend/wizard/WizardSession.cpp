/*
 * Snapshots the settings on construction; end either restores them or stamps the project and marks
 * it changed, and only then validates it.
 */
#include "wizard/WizardSession.h"

namespace gradwin::wizard {

WizardSession::WizardSession(ProjectDocument& doc, ProjectLog* log) : doc_(doc), log_(log) { doc_.backupSettings(); }

bool WizardSession::end(bool finished) {
  if (!finished) {
    doc_.restoreSettings();
    if (log_) log_->logMessage("Settings change cancelled\n");
    return false;
  }
  doc_.stampTime();
  doc_.setDirty();
  if (log_) log_->logMessage("Settings changed\n");
  return doc_.validate(true, false) && doc_.path().empty();
}

}  // namespace gradwin::wizard
