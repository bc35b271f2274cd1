#pragma once
// What the project model needs of the application; a null message-box service means there
// is no main window; a reader library that could not be loaded, or none, fails each reading
// with the reason.
#include "services/MessageBoxes.h"
#include "services/ProgressBox.h"

namespace gradwin {

class ReaderLibrary;

struct DocumentServices {
  MessageBoxes* boxes = nullptr;
  ProgressBox* progress = nullptr;
  ReaderLibrary* reader = nullptr;
};

}  // namespace gradwin
