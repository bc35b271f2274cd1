#pragma once
// "Multiple Species Response Curves": a response model, a predictor (an ordination axis or an
// environmental variable) and the species whose curves an XY diagram shows.
#include <string>
#include <vector>

namespace graph {
class PlotRequest;
}

namespace grapher {

class ProjectDoc;

class SpecRespDlg {
 public:
  enum Model { kLoess, kGlm, kGam };
  enum Predictor { kAxis, kEnvironmental };
  struct Entry {
    std::string text;
    int data;
  };

  SpecRespDlg(const ProjectDoc& project, graph::PlotRequest& request);

  const std::vector<Entry>& EnvironmentalVariables() const { return env_; }
  const std::vector<Entry>& Axes() const { return axes_; }
  const std::vector<Entry>& Species() const { return species_; }
  const std::vector<Entry>& Groups() const { return groups_; }  // "NOT USED" first
  bool HasEnvironmentalVariables() const { return !env_.empty(); }

  // Switching the predictor drops the other list's choice and takes this one's.
  void SetPredictor(int predictor);
  void SelectAxis(int row);
  void SelectEnvironmental(int row);
  void SelectSpecies(const std::vector<int>& rows);
  // A group selects exactly its member species; "NOT USED" changes nothing.
  void SelectGroup(int row);

  int Predictor() const { return predictor_; }
  int AxisRow() const { return axisRow_; }
  int EnvironmentalRow() const { return envRow_; }
  const std::vector<int>& SpeciesRows() const { return speciesRows_; }
  bool CanAccept() const { return predictorId_ != 0 && !speciesRows_.empty(); }
  // Fills the request for an XY diagram of the chosen species' response curves.
  void Apply();

  int model = kGlm;

 private:
  int DataOf(const std::vector<Entry>& list, int row) const;

  const ProjectDoc& project_;
  graph::PlotRequest& request_;
  std::vector<Entry> env_, axes_, species_, groups_;
  int predictor_ = kAxis;
  int axisRow_ = -1;
  int envRow_ = -1;
  std::vector<int> speciesRows_;
  int predictorId_ = 0;
};

}  // namespace grapher
