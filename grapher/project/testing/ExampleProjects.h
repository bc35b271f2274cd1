#pragma once
// Projects made from runs of the console engine, as "Import Gradix Project" makes them.
#include <filesystem>
#include <memory>
#include <string>

#include "project/testing/ExampleRun.h"

namespace grapher {
class ProjectDoc;
class ProjectShell;
}  // namespace grapher

namespace testfiles {

// The project of a CON file; null when it cannot be made.
std::unique_ptr<grapher::ProjectDoc> ProjectFromCon(const std::filesystem::path& con, grapher::ProjectShell& shell);

// The project file made beside a copy of the example's run; empty when the run or the project
// failed.
std::string ProjectFileOfRun(const ExampleRun& run = {});

}  // namespace testfiles
