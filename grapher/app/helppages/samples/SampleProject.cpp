/*
 * Builds the example the dialog samples run on and removes it again. The constructor copies a CCA
 * run into a folder, makes a project from its CON file, then makes a graph of the samples, saves
 * it in that folder and draws it once into a recording context. The project must come first, since
 * the graph's request points to it. The destructor goes backwards: kept models, graph, project,
 * and the folder last.
 */
#include "app/helppages/samples/SampleProject.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "app/views/GraphPrinting.h"
#include "draw/qt/QtTextMeasurer.h"
#include "draw/RecordingContext.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ExampleSelections.h"

namespace gradplot::helppages {

SampleProject::SampleProject()
    : folder_(testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca})),
      project_(std::make_unique<grapher::ProjectDoc>(shell_)) {
  if (folder_.empty() || !project_->CreateFromConFile((folder_ / "GRADIX.CON").string()) ||
      !AddExampleSelections(*project_, traitsFile().string(), shell_))
    throw std::runtime_error("the example project cannot be made");
  graph::PlotRequest request;
  request.sourceProject = project_.get();
  request.itemMask = 0xC;  // the samples
  graph_ = std::make_unique<graph::GraphDoc>(graph::StubShell());
  std::string error;
  if (!graph_->OnNewDocument(request) || !graph_->OnSaveDocument((folder_ / kGraphFile).string(), error))
    throw std::runtime_error("the example graph cannot be made");
  // Its window lays it on the default printer's page and draws it once, and so places its
  // objects, before anything is exported.
  EnsurePageSetup(*graph_);
  const draw::QtTextMeasurer measurer;
  draw::RecordingContext window{draw::DeviceProfile{}, measurer};
  graph::DrawingToolCache cache;
  graph_->Draw(window, 0, 0, graph_->page.printableWidth, graph_->page.printableHeight, cache);
}

SampleProject::~SampleProject() {
  // A model may point to one kept before it.
  while (!kept_.empty()) kept_.pop_back();
  graph_.reset();
  project_.reset();
  // With an error code remove_all reports a file it cannot delete there, where the other overload
  // would throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path SampleProject::traitsFile() {
  return std::filesystem::path(GRADIX_SOURCE_DIR) / "examples" / "valley_traits.txt";
}

}  // namespace gradplot::helppages
