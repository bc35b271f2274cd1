#pragma once
// Statistics of the samples of the species data: diversities, richness, evenness, counts,
// totals, variances and the counts and shares of a species group, one value per sample.
#include <optional>
#include <string>
#include <vector>

namespace grapher {

class ProjectDoc;

// Codes: the top byte 0x11 (species data), bits 16-23 the statistic, the low bits a group.
inline constexpr int kStatisticGroupCount = 0x110C0000;
inline constexpr int kStatisticGroupShare = 0x110D0000;

// The values of the statistic and the number of samples for which it could not be formed.
// False for an unknown code or group, and for a diversity statistic of fewer than two species,
// which has no meaning.
bool ComputeSampleStatistic(const ProjectDoc& project, int code, std::vector<float>& values, int& degenerate);
// The same for each code, beside the windows (the project's long work: seconds for a large
// table), the statistics that cannot be formed empty; nothing when the user cancels.
struct SampleStatistic {
  bool formed = false;
  std::vector<float> values;
  int degenerate = 0;
};
std::optional<std::vector<SampleStatistic>> ComputeStatisticsBesideWindows(const ProjectDoc& project,
                                                                           const std::vector<int>& codes);

// A statistic kept as a created variable of the project under the name, followed by the index
// variable of its samples; an earlier one of that name goes. False, creating nothing and logging
// why, when the statistic cannot be formed, and creating nothing when the user cancels its
// computing. The id is the new variable's.
bool CreateSampleStatistic(ProjectDoc& project, int code, const std::string& name, int& id);

// A statistic of the data set its code names (top byte 0x11 species, 0x12 environmental, 0x14
// passive data), kept as a created variable named by the code ("%#X") and followed by the index
// variable of the data set's samples. Earlier variables of either name go, except those in
// `kept`, and the project's aliases lead from each removed id to its replacement. Samples
// without a value are counted in the project log. False, creating nothing, when the statistic
// cannot be formed at all or the user cancels its computing.
struct StatisticIds {
  int statistic = -1;
  int index = -1;
};
bool CreateStatisticVariables(ProjectDoc& project, int code, const std::vector<StatisticIds>& kept,
                              StatisticIds& made);

}  // namespace grapher
