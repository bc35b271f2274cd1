// The entries of libgrx10_64.so and its callback word; nothing else is exported.
#include <sys/types.h>

#include <iostream>
#include <type_traits>

#include "dll/BridgeCaller.h"
#include "dll/CallerMessage.h"
#include "entries/CallerText.h"
#include "dll/LibraryRun.h"
#include "files/WritePlace.h"
#include "dll/gradix_api.h"
#include "gxbridge.h"

// Callers look the entry up through the pointer type; it must match the prototype.
static_assert(std::is_same_v<decltype(&gradix), GradixEntry>);
static_assert(std::is_same_v<decltype(&gradix_agree_output), GradixAgreeOutput>);

extern "C" {

const EngineCallbacks* _func_ptr = nullptr;

int gradix(char* message, const char* conPath, const int* permutations, int messageLength, int pathLength) {
  try {
    GX_INIT(&_func_ptr);
    engine::BridgeCaller caller(permutations ? *permutations : 0,
                                _func_ptr != nullptr && _func_ptr->selectionStep != nullptr);
    const engine::LibraryOutcome outcome =
        engine::runLibrary(readerentry::callerFileName(conPath, pathLength), caller, std::cout);
    if (outcome.status != 0) engine::putCallerMessage(message, messageLength, outcome.message);
    return outcome.status;
  } catch (...) {
    // Not even an allocation failure may unwind into a C caller.
    engine::putCallerMessage(message, messageLength, "Unexpected error in GRADIX");
    return engine::kNoCodeStatus;
  }
}

int gradix_agree_output(const char* name, const char* target, unsigned long long folderDevice,
                        unsigned long long folderInode) {
  if (!name || !target) return -1;
  try {
    platform::rememberAgreedPlace(name, {target, static_cast<dev_t>(folderDevice), static_cast<ino_t>(folderInode)});
    return 0;
  } catch (...) {
    return -1;
  }
}

}  // extern "C"
