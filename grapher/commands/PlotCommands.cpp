/*
 * Turns menu commands and requests from graph views into graphs: a method fills a PlotRequest from
 * the project settings or a dialog, and MakeGraph builds a GraphDoc from it. Execute tests
 * IsEnabled and then dispatches; most paths end in NewGraph, which hands the graph to the shell or
 * reports the failure. The axis pair and label modes are read from the project settings at the
 * moment a request is filled. cancelled_ carries the outcome of the last MakeGraph to ShowFailure,
 * so the two have to run in that order. RecreateGraph may build a graph merely to initialise an
 * undoable command on the old one and then discard it.
 */
#include "commands/PlotCommands.h"

#include <algorithm>
#include <cstdio>

#include "commands/AttrPlotOptionsDlg.h"
#include "commands/SimpleSetupDlg.h"
#include "commands/SpecRespDlg.h"
#include "commands/TBiplotOptionsDlg.h"
#include "commands/XYDiagramDlg.h"
#include "graph/commands/CmdAxesRange.h"
#include "graph/document/GraphDoc.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/GlobalSettings.h"
#include "plots/PlotHost.h"
#include "plots/xy/components/ResponseModel.h"
#include "project/document/ProjectDoc.h"
#include "project/variables/VarCollection.h"

namespace grapher {

namespace {

using Icon = UserMessages::Icon;

// Section of the solution whose axes each item kind needs: species, samples, environmental and
// supplementary variables.
constexpr int kKindSections[4] = {SolInfo::kSpec, SolInfo::kSamp, SolInfo::kBipE, SolInfo::kPassiveBipE};
// Further indexes into axesPerItem, tested in pairs by IsEnabled: the first two for the plain
// T-value biplot, the last two for the supplementary one.
constexpr int kStBi = 8, kEtBi = 9, kPassiveStBi = 16, kPassiveEtBi = 17;

// Indexed by command id minus kOrdinationSpecies, so the entries must keep the order of the ids up
// to kTriplotBoth, which must stay consecutive. Each entry is a set of kind bits: 5 is 1 + 4,
// species with environmental variables.
constexpr int kOrdinationKinds[] = {1, 2, 4, 8, 3, 5, 6, 9, 10, 12, 7, 11, 15};

// The id selects the text and is also passed to UserMessages as the message's number. An id
// without a case gives an empty text.
const char* MessageText(int id) {
  switch (id) {
    case 672: return "Creation of ordination diagram failed!";
    case 673: return "Cannot create the ordination diagram!";
    case 675: return "Creation of data attribute plot cancelled!";
    case 676: return "Failure while creating data attribute plot!";
    case 677: return "Creation of results attribute plot cancelled!";
    case 678: return "Failure while creating results attribute plot!";
    case 679: return "XY(Z) Diagram cannot be created!";
    case 680: return "Creation of XY(Z) diagram cancelled!";
    case 681: return "Failure while creating the species response curves diagram!";
    case 682: return "Creation of species responses diagram cancelled!";
    case 683: return "Cannot create the attribute plot!";
    case 684: return "Creation of T-value biplot was cancelled!";
    case 685: return "Failure while creating the T-value biplot diagram!";
    case 691: return "Cannot re-create this diagram!";
    case 692: return "Failure while creating the residual plot!";
    case 693: return "Failed to create the regression biplot diagram!";
    default: return "";
  }
}

// Axis numbers in the settings are zero-based, so axis 0 is titled "Axis 1".
std::string AxisTitle(int axis) { return "Axis " + std::to_string(axis + 1); }

// Objects the user added to a graph are lost when it is rebuilt.
bool HasAddedObjects(const graph::GraphDoc& graph) {
  // Only the tail composite of each diagram is looked at, and it counts only when it carries the
  // expected name and holds at least one item. A diagram without a root is passed over.
  for (const auto& diagram : graph.Diagrams()) {
    if (!diagram->Root()) continue;
    const graph::CDiagrComposite* tail = diagram->Root()->GetTailComposite();
    if (tail && tail->GetName() == "AddedObjects" && tail->GetCount() > 0) return true;
  }
  return false;
}

// The imported variables a request plots that the project no longer holds (deleted since the
// diagram was made), each named by its title in the request, with what it showed.
std::string DeletedVariablesText(const graph::PlotRequest& request, const ProjectDoc& project) {
  // Stays empty when nothing is missing, which is how RecreateGraph tells that it may go on.
  std::string text;
  for (const graph::PlotRequest::PlottedVariable& plotted : request.PlottedVariables()) {
    // Clearing the low 24 bits leaves the top byte, which tells the kind of variable. Variables of
    // other kinds are skipped here even if the project cannot find them.
    const bool imported = (plotted.id & ~0xFFFFFF) == CVarCollection::kImported;
    if (!imported || project.FindVariable(plotted.id)) continue;
    text += "\r\nThe variable " + (plotted.title.empty() ? std::string() : "\"" + plotted.title + "\" ") + "of its " +
            plotted.role + " was deleted from the project's imported variables.";
  }
  return text;
}

// The settings a one-diagram graph is rebuilt with: the diagram's own layout, and no model or
// contour settings asked for again.
graph::DiagramSettings RebuildSettings(const graph::GraphDoc& graph, const graph::DiagramSettings& defaults) {
  graph::DiagramSettings settings = defaults;
  // With no diagram or several there is no single layout to carry over, so the defaults are
  // returned whole, including their two approval flags.
  if (graph.Diagrams().size() != 1) return settings;
  if (const graph::PlotContents* contents = graph.Diagrams().front()->Contents()) {
    settings.plotArea = contents->plotArea;
    settings.vertAxisSpace = contents->verticalAxisSpace;
    settings.horzAxisSpace = contents->horizontalAxisSpace;
    settings.allTicksLabelled = contents->labelAllTickmarks;
  }
  settings.approveModelSettings = false;
  settings.approveContourLevels = false;
  return settings;
}

// The default-options sheet of a response model kind (2 loess, 3 GLM, 4 GAM), shown through a
// model made for it; false for another kind or on Cancel.
bool EditModelDefaults(int kind, models::ModelShell& shell) {
  const std::unique_ptr<graph::CModel> model = graph::plots::MakeResponseModel(kind, shell);
  return model && model->EditDefaultOptions();
}

// Closes a graph that was made only to be discarded: its project keeps no trace of it.
void DiscardGraph(std::unique_ptr<graph::GraphDoc> graph, ProjectDoc& project, bool projectModified) {
  // The project must forget the graph while the object still exists. The modified flag is put back
  // last, so that whatever the two calls before it do to the flag is undone; the caller has to
  // read it before the graph is built.
  project.ForgetUnsavedGraph(*graph);
  graph->OnCloseDocument();
  project.SetModified(projectModified);
}

}  // namespace

std::unique_ptr<graph::GraphDoc> PlotCommands::MakeGraph(const graph::PlotRequest& request,
                                                           const graph::DiagramSettings* settings) const {
  graph::ShellServices& host = shell_.GraphHost();
  // Read before the graph is made, so that DiscardGraph can restore the flag as it was.
  const bool modified = project_.IsModified();
  // Held until the method returns, so the host's command spans the building of the graph and is
  // still open when its cancellation is queried.
  const std::unique_ptr<LongWork::Command> command = host.BeginCommand();
  auto graph = std::make_unique<graph::GraphDoc>(host);
  const bool made = graph->OnNewDocument(request, settings ? *settings : host.GlobalSettings());
  // Stored on success as well, so that a cancellation of an earlier graph cannot silence the
  // message of a later failure.
  cancelled_ = host.CommandCancelled();
  // A graph that was made is still discarded if the user cancelled, because being made does not
  // tell whether the command ran to its end.
  if (made && !cancelled_) return graph;
  DiscardGraph(std::move(graph), project_, modified);
  return nullptr;
}

// Relies on the flag left by the last MakeGraph, so no other graph may be made between the failure
// and this call.
void PlotCommands::ShowFailure(int message) const {
  if (!cancelled_) messages_.Show(MessageText(message), Icon::Exclamation, message);
}

PlotCommands::PlotCommands(ProjectDoc& project, PlotCommandShell& shell, UserMessages& messages)
    : project_(project), shell_(shell), messages_(messages) {}

// The range test guards the table index. The fifth command of the range, for example, has index 4
// and gives 3, species with samples.
int PlotCommands::OrdinationKinds(int command) {
  const bool ordination = command >= cmd::kOrdinationSpecies && command <= cmd::kTriplotBoth;
  return ordination ? kOrdinationKinds[command - cmd::kOrdinationSpecies] : 0;
}

bool PlotCommands::Handles(int command) {
  switch (command) {
    case cmd::kDataAttributePlot:
    case cmd::kResultsAttributePlot:
    case cmd::kXYPlot:
    case cmd::kSpeciesResponse:
    case cmd::kTValueBiplot:
    case cmd::kTValueBiplotSupplementary:
    case cmd::kRegressionBiplot:
    case cmd::kSimplePlot:
      return true;
    // This works because no entry of the kinds table is 0, the value kept for commands outside the
    // range.
    default: return OrdinationKinds(command) != 0;
  }
}

// The axes are zero-based, so the section must have more axes than the larger index: for axes 0
// and 2 it needs at least three.
bool PlotCommands::HasAxes(int section) const {
  const CProjectSettings& s = project_.GetInfo().settings;
  return project_.GetSolInfo().axesPerItem[section] > std::max(s.horizontalAxis, s.verticalAxis);
}

bool PlotCommands::IsEnabled(int command) const {
  if (const int kinds = OrdinationKinds(command)) {
    // One requested kind without the current axes disables the whole command. Kinds 5, for
    // example, tests the species and the environmental sections and ignores the other two.
    for (int kind = 0; kind < 4; ++kind)
      if ((kinds & (1 << kind)) && !HasAxes(kKindSections[kind])) return false;
    return true;
  }
  switch (command) {
    case cmd::kSimplePlot:
    case cmd::kXYPlot: return true;
    case cmd::kDataAttributePlot:
      // One numeric variable in one of these collections is enough; a collection the project does
      // not have is skipped.
      for (int kind : {0, 2, 3, 4}) {
        const CVarCollection* data = project_.GetDataCollection(kind);
        if (data && data->GetFloatCount() > 0) return true;
      }
      return false;
    case cmd::kResultsAttributePlot: return project_.GetSolution().GetFloatCount() > 0;
    case cmd::kSpeciesResponse: {
      const CVarCollection* species = project_.GetDataCollection(0);
      // At least two species are needed, the same minimum with which SpecRespDlg fills its species
      // list.
      return species && species->GetFloatCount() > 1;
    }
    case cmd::kTValueBiplot: return HasAxes(kStBi) && HasAxes(kEtBi);
    case cmd::kTValueBiplotSupplementary: return HasAxes(kPassiveStBi) && HasAxes(kPassiveEtBi);
    case cmd::kRegressionBiplot: return HasAxes(SolInfo::kRegr) && HasAxes(SolInfo::kSpec);
    default: return false;
  }
}

// Returns false for a disabled command as well as for a cancelled or failed one. The check comes
// first because the biplot methods do not test for themselves that their sections have the current
// axes.
bool PlotCommands::Execute(int command) {
  if (!IsEnabled(command)) return false;
  if (OrdinationKinds(command)) return OrdinationDiagram(command);
  switch (command) {
    case cmd::kSimplePlot: return SimplePlot();
    case cmd::kDataAttributePlot: return AttributePlot(true);
    case cmd::kResultsAttributePlot: return AttributePlot(false);
    case cmd::kXYPlot: return XYPlot();
    case cmd::kSpeciesResponse: return SpeciesResponse();
    case cmd::kTValueBiplot: return TValueBiplot(false);
    case cmd::kTValueBiplotSupplementary: return TValueBiplot(true);
    case cmd::kRegressionBiplot: return RegressionBiplot();
    default: return false;
  }
}

// Packs two bits of label mode per kind, kind k at bit 2k. With kinds 5, species mode 2 and
// environmental mode 3 the mask is 2 | 3 << 4 = 50. A mode of 0 leaves the same bits as a kind
// that was not asked for.
std::uint32_t PlotCommands::OrdinationMask(int kinds) const {
  const CProjectSettings& s = project_.GetInfo().settings;
  const int modes[4] = {s.speciesLabels, s.sampleLabels, s.envLabels, s.supplLabels};
  std::uint32_t mask = 0;
  for (int kind = 0; kind < 4; ++kind)
    if (kinds & (1 << kind)) mask |= static_cast<std::uint32_t>(modes[kind] & 3) << (2 * kind);
  return mask;
}

// Takes the axis pair from the settings when called, which is why SimplePlot changes the settings
// before calling it.
void PlotCommands::AxisTitles(graph::PlotRequest& request) const {
  const CProjectSettings& s = project_.GetInfo().settings;
  request.horizontalTitle = AxisTitle(s.horizontalAxis);
  request.verticalTitles = {AxisTitle(s.verticalAxis)};
}

bool PlotCommands::NewGraph(const graph::PlotRequest& request, int failureMessage) const {
  std::unique_ptr<graph::GraphDoc> graph = MakeGraph(request);
  if (!graph) {
    ShowFailure(failureMessage);
    return false;
  }
  // Ownership passes to the shell here, so the graph must not be used through this pointer
  // afterwards.
  shell_.ShowGraph(std::move(graph));
  return true;
}

bool PlotCommands::OrdinationDiagram(int command) {
  graph::PlotRequest request;
  request.diagramType = 0;
  request.itemMask = OrdinationMask(OrdinationKinds(command));
  request.sourceProject = &project_;
  AxisTitles(request);
  request.fixedAxesRange = false;
  return NewGraph(request, 672);
}

bool PlotCommands::SimplePlot() {
  CProjectSettings& s = project_.GetInfo().settings;
  // The project's own axis pair is remembered because the settings are changed below for this one
  // graph.
  const int horizontal = s.horizontalAxis, vertical = s.verticalAxis;
  SimpleSetupDlg dialog(project_);
  if (!shell_.RunSimpleSetup(dialog)) return false;
  // GetSelection leaves these untouched when it returns 0 for a missing choice, so they start as
  // the first two axes.
  int first = 0, second = 1;
  const std::uint32_t mask = dialog.GetSelection(first, second);
  graph::PlotRequest request;
  request.diagramType = 0;
  request.itemMask = mask;
  request.sourceProject = &project_;
  // The request filled here names the chosen axes only in its titles, so the pair is put into the
  // project settings until the graph has been made.
  s.horizontalAxis = first;
  s.verticalAxis = second;
  AxisTitles(request);
  const bool made = NewGraph(request, 673);
  // Restored whether or not the graph was made, so later commands use the project's own pair
  // again.
  s.horizontalAxis = horizontal;
  s.verticalAxis = vertical;
  return made;
}

bool PlotCommands::TValueBiplot(bool supplementary) {
  const CProjectSettings& s = project_.GetInfo().settings;
  graph::PlotRequest request;
  request.diagramType = 0;
  const std::uint32_t other = static_cast<std::uint32_t>((supplementary ? s.supplLabels : s.envLabels) & 3);
  // Species take the lower two bits and the other variables the next two, and the pair is shifted
  // to its place. Species mode 1 with other mode 2 gives 2 << 2 | 1 = 9, that is 0x900 for
  // environmental and 0x90000 for supplementary variables.
  request.itemMask = (other << 2 | static_cast<std::uint32_t>(s.speciesLabels & 3)) << (supplementary ? 16 : 8);
  request.sourceProject = &project_;
  AxisTitles(request);
  request.explanatoryAsSymbols = true;
  // The dialog works on this request, so the fields above are set before it is constructed, and
  // Apply runs only after it has been accepted.
  TBiplotOptionsDlg dialog(project_, request);
  if (!shell_.RunTBiplotOptions(dialog)) {
    messages_.Show(MessageText(684), Icon::Exclamation, 684);
    return false;
  }
  dialog.Apply();
  request.fixedAxesRange = false;
  return NewGraph(request, 685);
}

bool PlotCommands::RegressionBiplot() {
  const CProjectSettings& s = project_.GetInfo().settings;
  graph::PlotRequest request;
  request.diagramType = 0;
  // Environmental variables go to bits 12 and 13 here, not to bits 4 and 5 as in an ordination
  // diagram; modes 3 and 1 give 0x3001.
  request.itemMask = static_cast<std::uint32_t>(s.envLabels & 3) << 12 | static_cast<std::uint32_t>(s.speciesLabels & 3);
  request.sourceProject = &project_;
  AxisTitles(request);
  request.fixedAxesRange = false;
  return NewGraph(request, 693);
}

bool PlotCommands::SpeciesResponse() {
  graph::PlotRequest request;
  SpecRespDlg dialog(project_, request);
  if (!shell_.RunSpeciesResponse(dialog)) {
    messages_.Show(MessageText(682), Icon::Information, 682);
    return false;
  }
  // SpecRespDlg::Apply gives every curve the same model kind, so the first one stands for all. An
  // empty list or a cancelled options sheet ends the command without a message.
  if (request.responseModels.empty() || !EditModelDefaults(request.responseModels.front(), shell_.Plots().Models()))
    return false;
  // The curves share the defaults just approved; no curve asks again.
  graph::DiagramSettings settings = shell_.GraphHost().GlobalSettings();
  settings.approveModelSettings = false;
  // MakeGraph is called directly because NewGraph has no way to pass settings.
  std::unique_ptr<graph::GraphDoc> graph = MakeGraph(request, &settings);
  if (!graph) {
    ShowFailure(681);
    return false;
  }
  shell_.ShowGraph(std::move(graph));
  return true;
}

bool PlotCommands::AttributePlot(bool data) {
  graph::PlotRequest request;
  AttrPlotOptionsDlg dialog(project_, data);
  AttrPlotOptionsDlg::Selection chosen;
  // GetSelection may create a project variable, so it runs only once the dialog has been accepted.
  // A choice it cannot deliver is reported like a cancellation.
  if (!shell_.RunAttributePlotOptions(dialog) || !dialog.GetSelection(chosen)) {
    const int cancelled = data ? 675 : 677;
    messages_.Show(MessageText(cancelled), Icon::Information, cancelled);
    return false;
  }
  request.SetAttributePlot(data ? 1 : 2, chosen.id, chosen.labelling, chosen.method, chosen.itemMask);
  // The same field of the choice has two meanings: a data collection in data mode, an item kind in
  // results mode.
  if (data) {
    request.attributeDataSource = chosen.kind;
  } else {
    request.attributeItemKind = chosen.kind;
    request.explanatoryOrItemIndex = chosen.indexVariable;
  }
  request.sourceProject = &project_;
  request.binomialTotalVariable = -1;
  request.constantBinomialTotal = -1.0f;
  AxisTitles(request);
  // Looked up only after GetSelection, since a sample statistic becomes a project variable there.
  // The dialog's name serves when the project does not find the id.
  const VarBase* variable = project_.FindVariable(chosen.id);
  request.attributeName = variable ? variable->GetName() : dialog.SelectedName();
  return NewGraph(request, data ? 676 : 678);
}

bool PlotCommands::XYPlot() {
  graph::PlotRequest request;
  XYDiagramDlg dialog(project_, request, messages_);
  if (!shell_.RunXYDiagram(dialog)) {
    messages_.Show(MessageText(680), Icon::Information, 680);
    return false;
  }
  // The dialog closes with OK also when a chosen statistic could not be created.
  if (!dialog.Filled()) {
    messages_.Show(MessageText(679), Icon::Exclamation, 679);
    return false;
  }
  // Cleared after the dialog has worked on the request, so no ordination item kinds are left in
  // it.
  request.itemMask = 0;
  return NewGraph(request, 679);
}

bool PlotCommands::RecreateGraph(graph::GraphDoc& graph, bool recreate, const graph::PlotRequest& plot) {
  // Tested before the user is asked anything or a graph is built, since the request cannot be met
  // without its variables.
  if (const std::string deleted = DeletedVariablesText(plot, project_); !deleted.empty()) {
    messages_.Show(MessageText(691) + deleted, Icon::Exclamation, 691);
    return false;
  }
  const graph::DiagramSettings& defaults = shell_.GraphHost().GlobalSettings();
  bool replace = !defaults.cloneOnReplot;
  // Asked only when the old graph would be replaced. Answering no does not stop the command; the
  // result opens as a new graph and the old one stays.
  if (replace && HasAddedObjects(graph)) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "Document \"%s\" has added graph items\r\n(like labels or arrows) which will be lost\r\non "
                  "replace - continue with graph removal?",
                  shell_.GraphTitle(graph).c_str());
    replace = messages_.AskYesNo(text, 690);
  }
  graph::PlotRequest request = plot;
  request.sourceProject = &project_;
  // Only ordination diagrams, type 0, take over the current label modes, in the order species,
  // samples, environmental, supplementary. Other requests keep what the view filled in.
  if (recreate && request.diagramType == 0) {
    const CProjectSettings& s = project_.GetInfo().settings;
    const int modes[4] = {s.speciesLabels, s.sampleLabels, s.envLabels, s.supplLabels};
    request.ApplyLabelSettings(modes);
  }
  // MakeGraph restores the flag only when it fails. Here a graph made successfully may be
  // discarded later, so the flag is read separately beforehand.
  const bool modified = project_.IsModified();
  const graph::DiagramSettings settings = RebuildSettings(graph, defaults);
  std::unique_ptr<graph::GraphDoc> made = MakeGraph(request, &settings);
  if (!made) {
    ShowFailure(691);
    return false;
  }
  if (!replace) {
    shell_.ShowGraph(std::move(made));
    return true;
  }
  // Init needs both graphs, so it comes before the discard. Since the new graph is destroyed
  // before Execute, the command must not refer to it after Init.
  auto command = std::make_unique<graph::CmdAxesRange>();
  const bool ready = command->Init(&graph, made.get());
  DiscardGraph(std::move(made), project_, modified);
  // The old graph's executor takes ownership of the command.
  if (!ready || !graph.Executor().Execute(std::move(command))) {
    messages_.Show(MessageText(691), Icon::Exclamation, 691);
    return false;
  }
  graph.SetModifiedFlag();
  shell_.UpdateGraphViews(graph);
  return true;
}

bool PlotCommands::ResidualPlot(const graph::PlotRequest& plot) {
  graph::PlotRequest request = plot;
  request.sourceProject = &project_;
  return NewGraph(request, 692);
}

// Finds the index variable or data collection that belongs to the variable, in a way that depends
// on the kind of its id. False means that the variable is unknown or has no such partner; then no
// graph is tried and no message shown.
bool PlotCommands::CreateAttributePlot(int variableId, int model) {
  const VarBase* variable = project_.FindVariable(variableId);
  if (!variable) return false;
  int indexVariable = 0;
  int dataCollection = 0;
  // The top byte of the id tells the kind of variable.
  switch (static_cast<unsigned>(variableId) >> 24) {
    case 1: {
      const SolInfo& sol = project_.GetSolInfo();
      indexVariable = -1;
      // A solution variable takes the index variable of the first section that lists it; the
      // search stops as soon as one is found.
      for (int item = 0; item < SolInfo::kItems && indexVariable < 0; ++item) {
        const std::vector<int>& ids = sol.variablesPerItem[item];
        if (std::find(ids.begin(), ids.end(), variableId) != ids.end()) indexVariable = sol.indexVariablePerItem[item];
      }
      if (indexVariable < 0) return false;
      break;
    }
    // The collection is held in bits 16 to 19, so id 0x02030005 belongs to collection 3.
    case 2: dataCollection = (variableId >> 16) & 0xF; break;
    // For this kind the index variable has the id directly after the variable's own.
    case 3: indexVariable = variableId + 1; break;
    case 4: {
      const InteractionList& pairs = project_.GetImportedPairs();
      indexVariable = -1;
      // An imported variable is the first member of a pair whose second member is its index
      // variable; without a pair it cannot be plotted.
      for (int p = 0; p < pairs.GetCount() && indexVariable < 0; ++p)
        if (pairs.GetAt(p).first == variableId) indexVariable = pairs.GetAt(p).second;
      if (indexVariable < 0) return false;
      break;
    }
    default: return false;
  }
  graph::PlotRequest request;
  // A nonzero collection makes this a data plot, 1; otherwise it is a results plot, 2. Labelling 4
  // shows values, and the mask 0 adds no item kinds.
  request.SetAttributePlot(dataCollection ? 1 : 2, variableId, 4, model, 0);
  request.explanatoryOrItemIndex = indexVariable;
  request.attributeDataSource = dataCollection;
  request.attributeItemKind = 1;
  request.sourceProject = &project_;
  request.binomialTotalVariable = -1;
  request.constantBinomialTotal = -1.0f;
  AxisTitles(request);
  request.attributeName = variable->GetName();
  // The outcome is not passed on: NewGraph reports a failure itself, and true tells only that the
  // variable could be asked for.
  NewGraph(request, 683);
  return true;
}

}  // namespace grapher
