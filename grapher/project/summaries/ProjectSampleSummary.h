#pragma once
// The summary of one sample of a project: its values in the species data and in each
// explanatory data set, as the sample summary window shows them.
#include <string>

#include "project/summaries/SampleSummary.h"

namespace grapher {

class ProjectDoc;

struct ProjectSampleSummary {
  std::string label;  // the sample's label in the species data
  SpeciesSummary species;
  SamplePart environmental, supplementary, covariables;
};

// sampleNumber is the sample's 1-based number in the data files.
ProjectSampleSummary SummariseSample(const ProjectDoc& project, int sampleNumber);

}  // namespace grapher
