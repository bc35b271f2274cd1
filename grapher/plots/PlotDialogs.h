#pragma once
// The dialogs plot contents open while a diagram is built; the graphing program gives its forms
// to the plots' host, tests script them. Without them no dialog is shown and the contents go on
// as after OK with nothing changed.
#include <string>
#include <vector>

#include "project/scores/ScoresBag.h"

namespace grapher {
class EditFloatDlg;
}  // namespace grapher
namespace models {
class BinomialTotalDlg;
class ContourLevelsDlg;
}  // namespace models

namespace graph {
class PlotContents;
}  // namespace graph

namespace graph::plots {

class PlotDialogs {
 public:
  virtual ~PlotDialogs() = default;
  // Labels and transformations of the values (each may be null); true after OK.
  virtual bool LabelsAndTransformations(PlotContents& contents, bool horizontal, bool vertical,
                                        const std::string& attributeName, std::vector<float>* x,
                                        std::vector<float>* y, std::vector<float>* attribute, bool noJitter) = 0;
  // The rescaling of species, sample and explanatory-variable scores; true after OK.
  virtual bool ApproveRescaling(grapher::ScoresBag& species, grapher::ScoresBag& samples,
                                grapher::ScoresBag& explanatory) = 0;
  // The "Edit Value" prompt on its data (the banking ratio of XY diagrams); true after OK.
  virtual bool EditValue(grapher::EditFloatDlg&) { return true; }
  // "Binomial Total Selection" on its data; true after OK.
  virtual bool ChooseBinomialTotal(models::BinomialTotalDlg&) { return true; }
  // "Values of Contour Levels" on its data, which change the caller's levels on OK.
  virtual void ApproveContourLevels(models::ContourLevelsDlg&) {}
};

}  // namespace graph::plots
