/*
 * Joins the sample lists, all made from one shared project, into a single list ordered by dialog
 * number.
 */
#include "app/helppages/samples/DialogSamples.h"

#include <algorithm>
#include <iterator>

#include "app/helppages/samples/SampleLists.h"
#include "app/helppages/samples/SampleProject.h"

namespace gradplot::helppages {

struct DialogSamples::Data {
  SampleProject project;
};

DialogSamples::DialogSamples() : data_(std::make_unique<Data>()) {
  for (auto* list : {SelectionSamples, ProjectSamples, PlotSamples, ModelSamples, ProgramSamples}) {
    std::vector<DialogSample> samples = list(data_->project);
    std::move(samples.begin(), samples.end(), std::back_inserter(samples_));
  }
  // Stable, so samples with the same number stay in the order of the lists above.
  std::stable_sort(samples_.begin(), samples_.end(),
                   [](const DialogSample& a, const DialogSample& b) { return a.number < b.number; });
}

// Defined here because unique_ptr needs the complete Data to delete it.
DialogSamples::~DialogSamples() = default;

}  // namespace gradplot::helppages
