#pragma once
// What the project model needs of the application; a null message-box service means there
// is no main window, a null reader that the reader library could not be loaded.
#include "MessageBoxes.h"
#include "ProgressBox.h"

namespace gradwin {

class ReaderLibrary;

struct DocumentServices {
  MessageBoxes* boxes = nullptr;
  ProgressBox* progress = nullptr;
  ReaderLibrary* reader = nullptr;
};

}  // namespace gradwin
