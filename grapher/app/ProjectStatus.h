#pragma once
// What the project's summary window shows of each source data set: the data sets that took
// part in the analysis, and for one of them its file, its samples, variables and format.
#include <string>
#include <vector>

namespace grapher {
class ProjectDoc;
}

namespace gradplot {

struct DataSetFacts {
  int slot = 0;  // 0 species, 1 environmental, 2 covariable, 3 passive data
  bool read = false;
  std::vector<bool> sampleMask;
  int variables = 0;
  int format = 0;  // 1 condensed, 2 full, 3 free, 4 a SOL file
  std::string fileName;
};

struct DataSetTexts {
  bool accessible = false;
  std::string samples;
  std::string variables;
  std::string format;
  std::string file;
};

// "Species data", "Environmental variables", "Covariables", "Passive variables".
const char* dataSetName(int slot);
DataSetTexts dataSetTexts(const DataSetFacts& facts);

// The data sets of the project in the list's order: species data always, the others when
// their file took part in the analysis.
std::vector<DataSetFacts> projectDataSets(const grapher::ProjectDoc& project);

}  // namespace gradplot
