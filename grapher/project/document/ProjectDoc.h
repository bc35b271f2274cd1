#pragma once
// The graphing program's project: made from a finished analysis (its CON file, SOL file and data
// files), saved as a project file (.gpw), and the source of every graph made from it. It owns
// the analysis settings, the solution, seven variable collections, the project information,
// the data files' sample masks, the groups, the links to its graphs and the activity log.
#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "files/DiskRecord.h"
#include "io/ProjectFiles.h"
#include "project/document/ProjectInfo.h"
#include "project/document/ProjectShell.h"
#include "project/document/UnsavedContents.h"
#include "project/framework/Document.h"
#include "project/imports/ConInfo.h"
#include "project/imports/DataFile.h"
#include "project/imports/SolInfo.h"
#include "project/links/PersistentLink.h"
#include "project/log/LogDoc.h"
#include "project/selections/SamplesGroup.h"
#include "project/selections/SelectionProject.h"
#include "project/selections/SpeciesGroup.h"
#include "project/variables/VarCollection.h"
#include "text/TextSpan.h"

namespace grapher {

class ProjectDoc : public Document, public SelectionProject, public ImportTarget {
 public:
  static constexpr int kHeaderSize = 512;
  static constexpr int kDescriptionLength = 503;

  explicit ProjectDoc(ProjectShell& shell);
  ~ProjectDoc() override;
  ProjectDoc(const ProjectDoc&) = delete;
  ProjectDoc& operator=(const ProjectDoc&) = delete;

  // A new project from the CON file the shell names.
  bool OnNewDocument() override;
  // A new project from a CON file, its SOL file and data files; saved at once under the path
  // the user confirms. False, with the reason shown, when any step fails, and without one when
  // the user cancels the reading or the save.
  bool CreateFromConFile(const std::string& conPath);
  // Reads the whole file; false, with the document to be discarded, when any part is wrong.
  bool OnOpenDocument(const std::string& path) override;
  // Writes a temporary file beside the path and renames it over the old one.
  bool OnSaveDocument(const std::string& path) override;
  std::string SaveRefusal(const std::string& path) const override;
  void OnCloseDocument() override;
  bool SaveModified() override;
  // The kinds of content changed since the project was last saved or opened, as "No discards
  // the project's unsaved classifications, groups and series."; empty when none of them changed.
  std::string UnsavedChangesNote() override;
  // A project read from its file; null when the file cannot be read whole.
  static std::unique_ptr<ProjectDoc> Open(const std::string& path, ProjectShell& shell, bool fromGraph = false);
  // Saves under the path and takes it as the project's path.
  bool Save(const std::string& path);
  void Serialize(Archive& archive);

  VarBase* FindVariable(int id) const;
  bool GetCollection(int kind, CVarCollection*& collection);
  bool GetDescription(std::string& text) const;
  std::string GetAnalysisTypeName() const;
  // The formula; where each name of a variable stands in it goes to `names`, where given.
  bool GetModelFormula(std::string& text, std::vector<platform::TextSpan>* names = nullptr) const;
  bool CreateConstOrderVariables();
  std::string GetConFilePath() const { return conPath_; }
  // The files of the analysis the project was made from, in full and with their roles: its CON
  // file, data files, SOL and permutation files, and what a run of the CON file writes besides.
  std::vector<engine::ProjectFile> AnalysisFiles() const;

  // Graph links.
  void AttachGraph(ProjectGraph& graph);
  void DetachGraph(ProjectGraph& graph);
  // Drops the link of a graph that was never saved, as when it was made only to be discarded.
  void ForgetUnsavedGraph(ProjectGraph& graph);
  void OnGraphRenamed(ProjectGraph& graph, const std::string& newPath);
  void ReattachOpenGraphs();
  bool ReEstablishGraphLinks(bool showDialog);
  // How a link is listed: its path, or for 61 characters and more the first 20, "..." and the last 36.
  static std::string LinkDisplayName(const std::string& path);
  std::vector<std::string> GetGraphLinkPaths() const;
  // Some link names a graph file that is not open.
  bool HasClosedGraphLinks();
  // The open graphs that links are bound to now.
  std::vector<ProjectGraph*> GetOpenLinkedGraphs();

  // SelectionProject, DataTableProject and ImportTarget.
  const CVarCollection* GetDataCollection(int kind) const override;
  std::vector<std::uint8_t> GetDataSampleMask(int kind) const override;
  void GetSolutionSamples(std::vector<int>& numbers, std::vector<TaggedLabel>& labels) const override;
  const SolInfo& GetSolInfo() const override { return solution_; }
  const CVarCollection& GetSolution() const override { return solutionVariables_; }
  bool GetItemFits(int itemKind, int axisA, int axisB, std::vector<float>& fitA, std::vector<float>& fitB,
                   std::vector<float>& fitBoth) const override;
  bool UsesLinearCombinations() const override {
    return solution_.constrainedWithEnv && !info_.settings.forceSamp;
  }
  ProjectLogSink& ProjectLog() const override { return *log_; }
  // How the project's commands run their long work: the shell's way.
  LongWork& LongWorkOf() const { return shell_; }
  CVarCollection& GetImportedCollection() override { return imported_; }
  InteractionList& GetImportedPairs() override { return importedPairs_; }
  std::vector<GraphsPlotting> GraphsUsing(const std::vector<int>& variableIds) override;

  ConInfo& GetConInfo() { return conInfo_; }
  const ConInfo& GetConInfo() const { return conInfo_; }
  int GetImportedPairCount() const { return importedPairs_.GetCount(); }
  CProjectInfo& GetInfo() { return info_; }
  const CProjectInfo& GetInfo() const { return info_; }
  LogDoc* GetLogDoc() const { return log_.get(); }
  InteractionList& GetAliases() { return aliases_; }
  std::vector<std::unique_ptr<SamplesGroup>>& GetSampleGroups() { return sampleGroups_; }
  std::vector<std::unique_ptr<SpeciesGroup>>& GetSpeciesGroups() { return speciesGroups_; }
  const std::vector<std::unique_ptr<SpeciesGroup>>& GetSpeciesGroups() const { return speciesGroups_; }
  // The position of the group of species (0) or samples (1) that diagrams are limited to; -1 none.
  int& ChosenGroup(int itemType) { return itemType == 0 ? currentSpeciesGroup_ : currentSampleGroup_; }
  const std::vector<bool>& GetSampleMask(int slot) const { return masks_.at(slot); }
  // The chosen group of species (kind 0) or samples (1); null when none is chosen.
  const ObjectsGroup* GetChosenGroup(int kind) const;
  void ChooseGroup(int kind, int position) { (kind == 0 ? currentSpeciesGroup_ : currentSampleGroup_) = position; }

 private:
  class GraphOpener;
  // The kinds of content the user makes in a project, as the question before closing names them.
  std::vector<UnsavedContents::Kind> UserContents();
  // What an import reads: the CON and SOL files and the data files, each a stage of the progress.
  bool ReadAnalysis(platform::WorkProgress& progress);
  bool ReadDataFiles(platform::WorkProgress& progress);
  CVarCollection* CollectionOfSlot(int slot);
  const CVarCollection* CollectionOfSlot(int slot) const;
  void Log(const std::string& text, LogType type) const;
  std::string DataFileDescription() const;

  ProjectShell& shell_;
  std::unique_ptr<GraphOpener> opener_;
  CProjectInfo info_;
  std::array<std::vector<bool>, 4> masks_;
  std::vector<std::unique_ptr<SamplesGroup>> sampleGroups_;
  std::vector<std::unique_ptr<SpeciesGroup>> speciesGroups_;
  int currentSampleGroup_ = -1;
  int currentSpeciesGroup_ = -1;
  InteractionList importedPairs_;
  std::unique_ptr<LogDoc> log_;
  InteractionList aliases_;
  CVarCollection solutionVariables_;
  CVarCollection species_;
  CVarCollection covariables_;
  CVarCollection environmental_;
  CVarCollection supplementary_;
  CVarCollection createdVariables_;
  CVarCollection imported_;
  SolInfo solution_;
  ConInfo conInfo_;
  std::string conPath_;
  std::time_t created_ = 0;
  std::vector<ProjectToGraphLink> graphLinks_;
  bool openingFromGraph_ = false;
  UnsavedContents unsaved_;
  platform::DiskRecord disk_;  // the file as this project last read or wrote it
};

}  // namespace grapher
