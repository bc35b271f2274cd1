#pragma once
// Every command of the graphing program, named once: the menus, tool bars, accelerators and
// popups offer these ids, and the command handlers of the documents and views test for them.
// The numbers are the ones the program's stored settings and help contexts were made with.

namespace grapher::cmd {

// Application and main frame.
inline constexpr int kTipOfDay = 105;
inline constexpr int kViewGraphTools = 183;  // also the graph-tools tool bar's id
inline constexpr int kNewProject = 32772;
inline constexpr int kOpenProject = 32874;
inline constexpr int kOpenGraph = 32872;
inline constexpr int kCloseAll = 32802;
inline constexpr int kLoadDiagramSettings = 32879;
inline constexpr int kSaveDiagramSettings = 32881;
inline constexpr int kDiagramSettings = 32886;
inline constexpr int kVisualAttributes = 32815;
inline constexpr int kWorkspaceSettings = 32885;
inline constexpr int kPropertiesSheet = 32796;
inline constexpr int kZoom = 32803;
inline constexpr int kZoomBox = 32808;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintDirect = 57608;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kUndo = 57643;
inline constexpr int kRedo = 57644;
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kHelpTopics = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
inline constexpr int kViewMainToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

// The project's own commands.
inline constexpr int kProjectDetails = 32771;
inline constexpr int kProjectSettings = 32801;
inline constexpr int kCloseProjectGraphs = 32868;
inline constexpr int kManageGraphs = 32889;

// The project's diagrams: the ordination diagrams run on from kOrdinationSpecies in this order.
inline constexpr int kOrdinationSpecies = 32773;
inline constexpr int kOrdinationSamples = 32774;
inline constexpr int kOrdinationEnvironmental = 32775;
inline constexpr int kOrdinationSupplementary = 32776;
inline constexpr int kOrdinationSpeciesSamples = 32777;
inline constexpr int kOrdinationSpeciesEnvironmental = 32778;
inline constexpr int kOrdinationSamplesEnvironmental = 32779;
inline constexpr int kOrdinationSpeciesSupplementary = 32780;
inline constexpr int kOrdinationSamplesSupplementary = 32781;
inline constexpr int kOrdinationEnvironmentalSupplementary = 32782;
inline constexpr int kTriplotEnvironmental = 32783;
inline constexpr int kTriplotSupplementary = 32784;
inline constexpr int kTriplotBoth = 32785;
inline constexpr int kDataAttributePlot = 32811;
inline constexpr int kResultsAttributePlot = 32812;
inline constexpr int kXYPlot = 32832;
inline constexpr int kSpeciesResponse = 32838;
inline constexpr int kTValueBiplot = 32856;
inline constexpr int kTValueBiplotSupplementary = 32858;
inline constexpr int kRegressionBiplot = 32867;
inline constexpr int kSimplePlot = 32887;

// The project's data: the four item types (species, samples, environmental, supplementary)
// run on from each first id in that order.
inline constexpr int kNominalEnvironmental = 32794;
inline constexpr int kNominalSupplementary = 32795;
inline constexpr int kSuppressSpecies = 32817;
inline constexpr int kSuppressSupplementary = 32820;
inline constexpr int kEnforceSpecies = 32824;
inline constexpr int kEnforceSupplementary = 32827;
inline constexpr int kClassifySpecies = 32828;
inline constexpr int kClassifySupplementary = 32831;
inline constexpr int kGroupsOfSpecies = 32836;
inline constexpr int kGroupsOfSamples = 32837;
inline constexpr int kSeriesOfSpecies = 32863;
inline constexpr int kSeriesOfSupplementary = 32866;
inline constexpr int kImportClipboard = 32876;
inline constexpr int kImportDataFile = 32877;
inline constexpr int kDeleteImported = 32878;
inline constexpr int kSetupPRC = 32884;
inline constexpr int kExportStatistics = 32891;

// The graph document and its views.
inline constexpr int kTreeView = 32810;
inline constexpr int kRecreateGraph = 32870;
inline constexpr int kRangeOfAxes = 32859;
inline constexpr int kResidualPlots = 32860;
inline constexpr int kDescribeContents = 32862;
inline constexpr int kLockLegend = 32892;
inline constexpr int kUnlockLegend = 32871;
inline constexpr int kOpenGraphProject = 32888;
inline constexpr int kExportIllustrator = 32861;
inline constexpr int kExportMetafile = 32833;
inline constexpr int kExportBitmap = 32834;
inline constexpr int kExportPng = 32873;
inline constexpr int kCopyLabels = 32903;

// Graph tools.
inline constexpr int kToolSelection = 32839;
inline constexpr int kToolArrow = 32840;
inline constexpr int kToolLine = 32841;
inline constexpr int kToolLabel = 32842;

// Objects of a graph.
inline constexpr int kSelectSuchlike = 32798;
inline constexpr int kSelectSimilar = 32799;
inline constexpr int kDelete = 32800;
inline constexpr int kLockSelected = 32804;
inline constexpr int kUnlockAll = 32805;
inline constexpr int kVariableSummary = 32813;
inline constexpr int kSampleSummary = 32814;
inline constexpr int kChangeText = 32835;
inline constexpr int kAttributeSymbolPlot = 32848;
inline constexpr int kAttributeLoessPlot = 32849;
inline constexpr int kAttributeGlmPlot = 32850;
inline constexpr int kAttributeGamPlot = 32851;
inline constexpr int kMakeLabelVertical = 32869;
inline constexpr int kSelectObjectsLabel = 32893;
inline constexpr int kSelectLabelledObject = 32894;

// The graph tree view's groups.
inline constexpr int kMoveGroupToTop = 32895;
inline constexpr int kMoveGroupToBottom = 32896;
inline constexpr int kMoveGroupUp = 32897;
inline constexpr int kMoveGroupDown = 32898;

}  // namespace grapher::cmd
