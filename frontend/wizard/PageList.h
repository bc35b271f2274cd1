/*
 * Gives each wizard page its numeric id and its title. The enum supplies names for code that
 * navigates or compares pages, and the table pairs the same ids with titles in display order. A
 * new page needs an entry in both, and the array size must grow with them.
 */
#pragma once
// The setup wizard's 33 pages, known everywhere by their dialog ids, in the sheet's order.
#include <array>

namespace gradwin::wizard {

// The numbers do not follow the page order: kEditChoices is 11, yet the page after it,
// kDeleteSamples, is 10. Compare ids for equality only and take the order from kPageList. No page
// uses 0, so GlobalTestPage can pass 0 to nextEditingPage as a page that is not in the list.
enum PageId : int {
  kAvailData = 1,
  kDataFiles = 14,
  kAnalysisType = 2,
  kCanonAxes = 3,
  kDetrending = 9,
  kUnimodalScaling = 7,
  kLinearScaling = 6,
  kTransform = 8,
  kCentering = 5,
  kEditChoices = 11,
  kDeleteSamples = 10,
  kDeleteSpecies = 15,
  kSupplSamples = 39,
  kSupplSpecies = 40,
  kDeleteEnv = 16,
  kDeleteCovar = 17,
  kDeleteSuppl = 35,
  kWeightSamples = 12,
  kWeightSpecies = 18,
  kEnvProducts = 4,
  kCovarProducts = 19,
  kSupplProducts = 37,
  kForwardSelection = 21,
  kGlobalTest = 22,
  kPermType = 23,
  kBlockDef = 24,
  kPermRestrict = 25,
  kGridSize = 27,
  kSplitPlot1 = 28,
  kSplitPlot2 = 29,
  kWholePlotGrid = 32,
  kSplitPlotGrid = 34,
  kFinish = 20,
};

// The title points to a string literal, which lives as long as the program, so entries can be
// copied freely.
struct PageInfo {
  int id;
  const char* title;
};

// The size is written out: too many entries fail to compile, but too few would leave trailing ones
// with id 0 and a null title.
inline constexpr std::array<PageInfo, 33> kPageList{{
    {kAvailData, "Available Data"},
    {kDataFiles, "Data Files"},
    {kAnalysisType, "Type of Analysis"},
    {kCanonAxes, "Canonical Axes"},
    {kDetrending, "Detrending Method"},
    {kUnimodalScaling, "Scaling: Unimodal Methods"},
    {kLinearScaling, "Scaling: Linear Methods"},
    {kTransform, "Transformation of Species Data"},
    {kCentering, "Centering and Standardization"},
    {kEditChoices, "Data Editing Choices"},
    {kDeleteSamples, "Delete Samples"},
    {kDeleteSpecies, "Delete Species"},
    {kSupplSamples, "Supplementary Samples"},
    {kSupplSpecies, "Supplementary Species"},
    {kDeleteEnv, "Delete Environmental Variables"},
    {kDeleteCovar, "Delete Covariables"},
    {kDeleteSuppl, "Delete Supplementary Environmental Variables"},
    {kWeightSamples, "Set Weight for Samples"},
    {kWeightSpecies, "Set Weight for Species"},
    {kEnvProducts, "Interactions of Environmental Variables"},
    {kCovarProducts, "Interactions of Covariables"},
    {kSupplProducts, "Interactions of Supplementary Variables"},
    {kForwardSelection, "Forward Selection of Environmental Variables"},
    {kGlobalTest, "Global Permutation Test"},
    {kPermType, "Permutation Type"},
    {kBlockDef, "Definition of Blocks"},
    {kPermRestrict, "Permutation Restrictions"},
    {kGridSize, "Grid Dimensions"},
    {kSplitPlot1, "Split-Plot Design - I"},
    {kSplitPlot2, "Split-Plot Design - II"},
    {kWholePlotGrid, "Grid Dimensions for Whole-Plots"},
    {kSplitPlotGrid, "Grid Dimensions for Split-Plots"},
    {kFinish, "Finish Options"},
}};

}  // namespace gradwin::wizard
