#pragma once
// The project as the engine's answer file: every answer the engine's dialogue will ask for,
// one a line, in the order in which it asks.
#include <string>

#include "project/GradwinProjectSettings.h"

namespace gradwin {

// The whole CON file. Writing settles two things in the record: a restricted design
// without covariable blocks has one block, and an automatic selection keeps the number of
// steps it wrote. A file's lines kept from its selection steps on (stepLinesAsRead) are written
// as read while the project writes without them what it wrote when it was read.
std::string conFileText(ProjectSettings& s);
// The file the project writes of its own, without the selection's lines kept as read.
std::string conFileTextWithoutStepLines(const ProjectSettings& s);

}  // namespace gradwin
