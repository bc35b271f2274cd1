#pragma once
// One run of the setup wizard on a project: a snapshot before it, and at its end the
// changes kept (Finish) or the snapshot restored (Cancel), each logged.
#include "project/ProjectDocument.h"
#include "services/GradwinProjectLog.h"

namespace gradwin::wizard {

class WizardSession {
 public:
  WizardSession(ProjectDocument& doc, ProjectLog* log);

  // True when the kept project is consistent but has no file yet: the caller asks for one.
  bool end(bool finished);

 private:
  ProjectDocument& doc_;
  ProjectLog* log_;
};

}  // namespace gradwin::wizard
