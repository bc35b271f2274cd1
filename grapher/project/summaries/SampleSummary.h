#pragma once
// The texts of the sample summary: for one sample, its positive species values with the sample's
// N2 and Shannon diversity, and its values in each explanatory data set.

#include <string>
#include <vector>

namespace grapher {

// The source, count and caption lines of one data set and its list ("name\tvalue").
struct SamplePart {
  std::string source, count, caption;
  std::vector<std::string> lines;
  bool listEnabled = false;
};

inline constexpr int kSampleListLimit = 500;

// Species with a positive value, the first 500 listed; N2 and Shannon diversity are " N.A." when
// any value is negative.
struct SpeciesSummary {
  SamplePart part;
  std::string n2, shannon;
};
SpeciesSummary SummariseSpecies(const std::string& fileName, const std::vector<std::string>& names,
                                const std::vector<float>& values);
// Every variable not excluded by the analysis, in order, the first 500 listed.
SamplePart SummariseVariables(const std::string& fileName, const std::vector<std::string>& names,
                              const std::vector<float>& values, const std::vector<bool>& excluded);
// A data set without the sample: "Such data were not used", "File was not imported", or
// "Sample absent in this file".
SamplePart AbsentPart(const std::string& reason);

}  // namespace grapher
