#pragma once
// Whether the layout of a restricted design within blocks fits each block: the engine
// copies the first block's layout to every block when they are the same, and stops at a
// block it does not fit.
#include <optional>
#include <string>

#include "project/GradwinProjectSettings.h"

namespace gradwin {

// "block 2 of 14 samples make no rectangle of 3 rows": the first block (counted from 1
// over the blocks that hold samples) whose layout does not fit it; nullopt when each fits.
std::optional<std::string> blockLayoutMisfit(const ProjectSettings& s);

}  // namespace gradwin
