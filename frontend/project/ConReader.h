#pragma once
// Opening a project: its CON file (written by the front-end, or recorded by the engine from
// typed answers, short or long dialogue) read back into the project record, the data files
// loaded for what the CON file does not hold, and the result validated.
#include "project/ProjectDocument.h"

namespace gradwin {

// Every parse error is shown in a numbered box. True when the file was parsed, the data
// files were read and validation passed.
bool readConFile(ProjectDocument& doc);

}  // namespace gradwin
