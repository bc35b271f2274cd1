/*
 * Keeps a project's analysis results, data, groups and graph links in memory and carries them
 * between an analysis on disk, the project file and the open graphs. A new project goes through
 * CreateFromConFile and ReadAnalysis and is saved at once; an existing one goes through Open and
 * OnOpenDocument. Serialize both stores and loads, so the order of its steps is the file format.
 * Long reading and writing runs through the shell's RunBesideWindows, and the path and saved state
 * are settled only after it succeeds. Graphs find variables by id through FindVariable, which
 * follows aliases for ids that were replaced.
 */
#include "project/document/ProjectDoc.h"

#include <algorithm>
#include <optional>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "format/InputFile.h"
#include "project/archive/Archive.h"
#include "project/CannotText.h"
#include "project/numeric/FormatText.h"
#include "project/numeric/TextFields.h"
#include "project/imports/ProjectPaths.h"
#include "project/numeric/ValueScale.h"
#include "project/variables/VarFloat.h"
#include "files/DiskRecord.h"
#include "files/Outcome.h"
#include "files/SafeFileWriter.h"
#include "text/TextCuts.h"

namespace grapher {
namespace {

namespace fs = std::filesystem;

const char kMark[4] = {'@', 'G', '4', '\0'};
// The middle character is the version digit that loading reads back as header[509] - '0', so it
// has to change together with kVersion.
const char kTrailer[4] = {'4', '1', '$', '\0'};
constexpr int kVersion = 1;

// "%d %B %Y, %H:%M" with English month names, whatever the user's locale.
std::string CreationTime(std::time_t when) {
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  std::tm local{};
  // localtime_r fills the caller's own struct instead of a shared one, which matters because
  // Serialize asks for this text while it runs beside the windows.
  localtime_r(&when, &local);
  return Format("%02d %s %d, %02d:%02d", local.tm_mday, kMonths[local.tm_mon], local.tm_year + 1900, local.tm_hour,
                local.tm_min);
}

void IoPairs(Archive& archive, InteractionList& pairs) { pairs.Serialize(archive); }

// The variables the run kept: its biplot rows, less those it left out as collinear, which it
// still correlates with the axes but gives coefficients of 0 on every axis while another
// variable has some (a selection's biplot holds only the variables it took).
std::vector<int> KeptVariables(const CVarCollection& solution, const SolInfo& sol, std::vector<int> biplotRows) {
  // Each variable of the section holds the coefficients of one axis, with one value per row. A row
  // stays marked only while its coefficient is 0 on every axis: with rows 1, 2, 3 and axes (0.4,
  // 0, 0.1) and (0.2, 0, 0), only row 2 stays marked and is taken out.
  std::vector<int> rows;
  if (!solution.GetIndexValues(sol.indexVariablePerItem[SolInfo::kRegr], rows)) return biplotRows;
  std::vector<bool> zero(rows.size(), true);
  for (int id : sol.variablesPerItem[SolInfo::kRegr]) {
    std::vector<float> coefficients;
    solution.GetFloatValues(id, coefficients);
    for (std::size_t i = 0; i < zero.size() && i < coefficients.size(); ++i) zero[i] = zero[i] && coefficients[i] == 0.0f;
  }
  // When all coefficients are 0, or there are no rows, the zeros tell nothing about collinearity,
  // so the biplot rows go back unchanged.
  if (std::all_of(zero.begin(), zero.end(), [](bool z) { return z; })) return biplotRows;
  // The two lists may differ in length and order, so a variable is taken out by its number and not
  // by its position.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (zero[i]) std::erase(biplotRows, rows[i]);
  return biplotRows;
}

}  // namespace

// Opens linked graph files through the shell.
class ProjectDoc::GraphOpener : public LinkOpener {
 public:
  explicit GraphOpener(ProjectShell& shell) : shell_(shell) {}
  bool FileExists(const std::string& path) override { return fs::exists(path); }
  bool FindFile(const std::string& title, const std::string& filter, const std::string& start,
                std::string& chosen) override {
    return shell_.FindFile(title, filter, start, chosen);
  }
  bool AskYesNo(const std::string& text, int helpId) override { return shell_.AskYesNo(text, helpId); }
  void* OpenDocument(const std::string& path) override { return shell_.OpenGraph(path); }
  // The pointer must be one made from a ProjectGraph*, as OpenDocument and the Attach calls here
  // supply; a cast back from void* does not adjust for another base class.
  std::string PathOf(const void* document) override {
    return static_cast<const ProjectGraph*>(document)->GetPathName();
  }

 private:
  ProjectShell& shell_;
};

ProjectDoc::ProjectDoc(ProjectShell& shell)
    : Document(&shell),
      shell_(shell),
      opener_(std::make_unique<GraphOpener>(shell)),
      log_(std::make_unique<LogDoc>([&shell] {
        // The log takes its time from the shell, the same clock that gives the project its
        // creation time.
        const std::time_t now = shell.Now();
        std::tm local{};
        localtime_r(&now, &local);
        return local;
      })),
      unsaved_(UserContents()) {
  info_.settings = CProjectSettings(shell.GetOptions().legendOption, shell.GetOptions().legendMode);
  solutionVariables_.SetName("Gradix Solution");
  log_->SetProjectDoc(this);
  // A project never saved has nothing saved: what it comes to hold is unsaved.
  unsaved_.MarkSaved();
}

// Pairs a name to show the user with a function that writes that part to an archive. A new member
// the user can change belongs here as well as in Serialize, or the note on unsaved changes will
// not name it. The functions hold `this`, so the project must stay at its address.
std::vector<UnsavedContents::Kind> ProjectDoc::UserContents() {
  return {
      {"classifications", [this](Archive& a) { for (auto& list : info_.classifications) a.IoOwnedList(list); }},
      {"groups",
       [this](Archive& a) {
         a.IoOwnedList(sampleGroups_);
         a.IoOwnedList(speciesGroups_);
       }},
      {"series", [this](Archive& a) { for (auto& list : info_.seriesCollections) a.IoOwnedList(list); }},
      {"created and imported variables",
       [this](Archive& a) {
         createdVariables_.Serialize(a);
         imported_.Serialize(a);
         IoPairs(a, importedPairs_);
       }},
      {"settings",
       [this](Archive& a) {
         info_.settings.Serialize(a);
         info_.nominalEnvironmental.Serialize(a);
         info_.nominalSupplementary.Serialize(a);
         for (int type = 0; type < CProjectInfo::kItemTypes; ++type) {
           info_.suppressed[type].Serialize(a);
           info_.enforced[type].Serialize(a);
         }
       }},
      // As stored: a graph never saved has no path and is not listed yet.
      {"list of graphs",
       [this](Archive& a) {
         for (std::string path : GetGraphLinkPaths())
           if (!path.empty()) a.Io(path);
       }},
  };
}

std::string ProjectDoc::UnsavedChangesNote() {
  std::vector<std::string> changed = unsaved_.Changed();
  // The log counts as unsaved only when the options store it with the project; otherwise saving
  // would not keep it either.
  if (log_ && log_->IsModified() && shell_.GetOptions().saveLogs) changed.push_back("log");
  if (changed.empty()) return std::string();
  return "No discards the project's unsaved " + JoinedNames(changed) + ".";
}

ProjectDoc::~ProjectDoc() = default;

// Usable on a const project, since the log is reached through a pointer.
void ProjectDoc::Log(const std::string& text, LogType type) const {
  if (log_) log_->AddMessage(text, type, true);
}

// The slot order is that of fileGiven, fileNames and masks_: species, environmental, covariables,
// supplementary. GetCollection and GetDataCollection number the same collections differently, so
// their kinds must not be passed here.
CVarCollection* ProjectDoc::CollectionOfSlot(int slot) {
  switch (slot) {
    case 0: return &species_;
    case 1: return &environmental_;
    case 2: return &covariables_;
    case 3: return &supplementary_;
    default: return nullptr;
  }
}

const CVarCollection* ProjectDoc::CollectionOfSlot(int slot) const {
  // The cast is harmless because the other overload changes nothing and the result is const again.
  return const_cast<ProjectDoc*>(this)->CollectionOfSlot(slot);
}

bool ProjectDoc::OnNewDocument() {
  std::string conPath;
  return shell_.ChooseConFile(conPath) && CreateFromConFile(conPath);
}

// Reads the analysis, asks where to save, writes the first log entry and saves. Any step that
// fails or is cancelled returns false, and the caller is then left with a project that has no
// file.
bool ProjectDoc::CreateFromConFile(const std::string& conPath) {
  conPath_ = conPath;
  // Read beside the windows, which take no input meanwhile; the project is theirs only once made.
  bool read = false;
  // Two results are needed: RunBesideWindows tells whether the work ran to its end, and `read`
  // whether the analysis could be read.
  if (!shell_.RunBesideWindows([&](platform::WorkProgress& progress) { read = ReadAnalysis(progress); }) || !read)
    return false;
  SetPathName(fs::path(conPath).replace_extension(".gpw").string());
  std::string path = GetPathName();
  if (!shell_.AskSavePath(*this, path)) return false;

  // The entry names the file the user chose and is made before the first save, so the saved log holds it.
  std::string description;
  std::string line = "Created project \"" + path + "\"\r\n";
  if (GetDescription(description)) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= description.size();) {
      const std::size_t end = description.find("\r\n", start);
      lines.push_back(description.substr(start, end == std::string::npos ? std::string::npos : end - start));
      // The last line has no line break after it, so it ends the loop here once it has been added.
      if (end == std::string::npos) break;
      start = end + 2;
    }
    line += " Method: " + GetAnalysisTypeName() + " ; Gradix project: \"" + conPath_ + "\"";
    if (lines.size() > 2) line += "\r\n " + lines[2];
    if (conInfo_.IsConstrained() && lines.size() > 3) line += "\r\n" + lines[3];
    line += "\r\n";
  }
  Log(line, kLogNote);
  return Save(path);
}

// The order matters: the con file names the other files and says which were given, the solution
// fills the collection that the constant and order variables and the item lists are made from. On
// false the members may be partly filled, so the project is not to be used.
bool ProjectDoc::ReadAnalysis(platform::WorkProgress& progress) {
  progress.report("Reading " + fs::path(conPath_).filename().string(), 0.0);
  if (!conInfo_.ReadConFile(conPath_, shell_)) return false;
  SetModified();
  created_ = shell_.Now();
  solutionVariables_.SetType(CVarCollection::kSolution);
  solutionVariables_.SetRemovalAllowed(false);
  solutionVariables_.SetSecondFlag(false);
  const bool constrained = conInfo_.IsConstrained();
  progress.report("Reading " + GetFileNameFromPath(conInfo_.solFileName), 0.0);
  if (!solution_.Read(conInfo_.solFileName, solutionVariables_, conInfo_.fileGiven[1], conInfo_.fileGiven[3], constrained,
                      shell_))
    return false;
  conInfo_.TakeRunScaling(solution_.runScaling);
  // Slot 2 is the covariables. Without them the T value columns are dropped, and removal is
  // allowed just for that step and locked again, as solution variables are otherwise fixed.
  if (!conInfo_.fileGiven[2]) {
    solutionVariables_.SetRemovalAllowed(true);
    solutionVariables_.SetSecondFlag(true);
    solution_.DropTValueColumns(solutionVariables_);
    solutionVariables_.SetRemovalAllowed(false);
    solutionVariables_.SetSecondFlag(false);
  }
  // In the numbering of GetAnalysisTypeName, types 1 to 3 are PCA, RDA and Hybrid RDA, so this
  // step is for the CA, CCA, DCA and DCCA types.
  if (conInfo_.analysisType > 3) {
    const int code = conInfo_.scalingCode;
    if (code == 6 || code == 9) solution_.AdjustTolerances(true, solutionVariables_);
    if (code == 7 || code == 10) solution_.AdjustTolerances(false, solutionVariables_);
  }
  if (constrained) solution_.SupplementSamE(solutionVariables_);
  // Listed in slot order, with covariables before supplementary data, to match CollectionOfSlot in
  // the loop below.
  const int dataTypes[4] = {CVarCollection::kSpeciesData, CVarCollection::kEnvironmentalData,
                            CVarCollection::kCovariableData, CVarCollection::kSupplementaryData};
  for (int slot = 0; slot < 4; ++slot) {
    CollectionOfSlot(slot)->SetType(dataTypes[slot]);
    CollectionOfSlot(slot)->SetRemovalAllowed(false);
  }
  createdVariables_.SetType(CVarCollection::kCreated);
  imported_.SetType(CVarCollection::kImported);
  // Comes before the data files are read, so a solution without scores is refused before that
  // longer work starts.
  if (!CreateConstOrderVariables()) return false;
  if (!ReadDataFiles(progress)) return false;

  info_.InitItemLists(solution_);
  if (solution_.axesPerItem[12] > 0)
    info_.nominalEnvironmental.Init(solution_.envLabelsId, solution_.indexVariablePerItem[SolInfo::kBipE],
                                    "Select nominal env. variables", "Move nominal env. variables to right list",
                                    "Non-nominal variables", "Nominal variables");
  if (solution_.axesPerItem[20] > 0)
    info_.nominalSupplementary.Init(solution_.passiveLabelsId, solution_.indexVariablePerItem[SolInfo::kPassiveBipE],
                                    "Select nominal pas. variables", "Move nominal pas. variables to right list",
                                    "Non-nominal variables", "Nominal variables");
  return true;
}

std::vector<engine::ProjectFile> ProjectDoc::AnalysisFiles() const {
  using Role = engine::ProjectFileRole;
  std::vector<engine::ProjectFile> files;
  if (conPath_.empty()) return files;
  const std::string project = GetTitle();
  files.push_back({conPath_, Role::ConFile, project});
  // Names in the con file may be relative, so they are resolved beside it; an empty name adds
  // nothing to the list.
  const auto add = [&](const std::string& name, Role role) {
    if (!name.empty()) files.push_back({ResolveBesideProject(name, conPath_), role, project});
  };
  const Role slotRoles[] = {Role::SpeciesData, Role::EnvironmentalData, Role::Covariables, Role::SupplementaryData};
  for (int slot = 0; slot < 4; ++slot)
    if (conInfo_.fileGiven[slot]) add(conInfo_.fileNames[slot], slotRoles[slot]);
  add(conInfo_.solFileName, Role::Solution);
  add(conInfo_.permutationFile, Role::Permutations);
  // The print file and the table go by names every project of the folder may give: one is this
  // project's only while it stands.
  for (const engine::OutputTarget& output : ConInfo::RunOutputsOf(conPath_))
    if (std::error_code error; std::filesystem::exists(output.name, error))
      add(output.name, output.kind == engine::OutputKind::PrintFile ? Role::PrintFile : Role::SpecEnvTable);
  return files;
}

// A file already marked as not present is reported and skipped, while a file that is there but
// cannot be parsed stops the whole reading.
bool ProjectDoc::ReadDataFiles(platform::WorkProgress& progress) {
  static const int kHelp[4] = {665, 666, 667, 668};
  std::size_t longest = 0;
  for (int slot = 0; slot < 4; ++slot) {
    // An empty mask means that the slot has no data, so it is cleared even when no file was given.
    masks_[slot].clear();
    if (!conInfo_.fileGiven[slot]) continue;
    if (!conInfo_.filePresent[slot]) {
      // The project goes on without the file's data; the user and the log learn why.
      const std::string text = "Data file not read:\r\n" + conInfo_.fileNames[slot] + "\r\n" +
                               conInfo_.fileProblems[slot] + "\r\nThe project is made without its data.";
      shell_.Show(text, UserMessages::Icon::Exclamation, kHelp[slot]);
      Log(text + "\r\n", kLogSkipped);
      continue;
    }
    const std::string stage = "Reading " + GetFileNameFromPath(conInfo_.fileNames[slot]);
    progress.report(stage, 0.0);
    DataFile file(shell_);
    if (!file.Open(conInfo_.fileNames[slot], conPath_)) {
      shell_.Show("Error parsing data file:\r\n" + conInfo_.fileNames[slot] + "\r\n" + file.GetMessage(),
                  UserMessages::Icon::Exclamation, kHelp[slot]);
      return false;
    }
    progress.report(stage, 0.5);  // the reader goes through the file twice: its sizes, then its values
    int count = 0;
    if (!file.ReadData(*CollectionOfSlot(slot), masks_[slot], count)) return false;
    longest = std::max(longest, masks_[slot].size());
  }
  // The masks must have one length, which Serialize checks again on loading. With masks of 30 and
  // 28 samples the second gains two false entries; an empty mask stays empty, so that it still
  // means no data.
  for (std::vector<bool>& mask : masks_)
    if (!mask.empty()) mask.resize(longest, false);
  return true;
}

// Gives each kind of item two variables to plot against: zeros under a name such as Samp.Const and
// the item numbers under Samp.Order. Sample and species scores are required; the environmental and
// passive pairs are made only when their file was given and the solution has axes for them.
bool ProjectDoc::CreateConstOrderVariables() {
  struct Made {
    int section;
    const char* prefix;
    bool wanted;
  };
  for (const auto& [section, what] : {std::pair{SolInfo::kSamp, "sample"}, std::pair{SolInfo::kSpec, "species"}}) {
    // No usable axis means there are no scores to plot, so the project is refused with a message
    // that tells unreadable scores from zero ones.
    if (solution_.axesPerItem[section] >= 1) continue;
    shell_.Show("Cannot create the project:\r\nthe SOL file holds no " + std::string(what) + " scores " +
                    (solution_.firstAxisUnreadable[section] ? "(their first axis cannot be read)" : "(all are zero)"),
                UserMessages::Icon::Exclamation, 0);
    return false;
  }
  const Made made[] = {{SolInfo::kSamp, "Samp", true},
                       {SolInfo::kSpec, "Spec", true},
                       {SolInfo::kBipE, "EnvV", conInfo_.fileGiven[1] && solution_.axesPerItem[SolInfo::kBipE] > 0},
                       {SolInfo::kPassiveBipE, "PasV",
                        conInfo_.fileGiven[3] && solution_.axesPerItem[SolInfo::kPassiveBipE] > 0}};
  for (const Made& m : made) {
    if (!m.wanted) continue;
    std::vector<int> numbers;
    solutionVariables_.GetIndexValues(solution_.indexVariablePerItem[m.section], numbers);
    // Both variables have one value per entry of the section's index variable: numbers 1, 3, 4
    // give the constants 0, 0, 0 and the order 1, 3, 4.
    createdVariables_.AddFloatVariable(std::vector<float>(numbers.size(), 0.0f), std::string(m.prefix) + ".Const");
    createdVariables_.AddFloatVariable(std::vector<float>(numbers.begin(), numbers.end()), std::string(m.prefix) + ".Order");
  }
  return true;
}

// Looks for the id itself in all seven collections first and turns to the aliases only when that
// fails, so an alias cannot hide a variable that still exists. The result is null when neither
// leads anywhere.
VarBase* ProjectDoc::FindVariable(int id) const {
  const CVarCollection* order[] = {&solutionVariables_, &species_, &environmental_, &supplementary_,
                                   &covariables_,       &imported_, &createdVariables_};
  auto find = [&order](int key) -> VarBase* {
    for (const CVarCollection* c : order)
      if (VarBase* v = c->GetVariable(key)) return v;
    return nullptr;
  };
  if (VarBase* found = find(id)) return found;
  // The first alias of the id decides, and its target is looked up directly and not through
  // further aliases. This is why SampleStatistics redirects older aliases whenever it replaces a
  // variable.
  for (int i = 0; i < aliases_.GetCount(); ++i)
    if (aliases_.GetAt(i).first == id) return find(aliases_.GetAt(i).second);
  return nullptr;
}

// Kinds run from 1 to 6 here, in the order of the array, with 5 for imported and 6 for created
// variables. For another kind the result is false and the caller's pointer is left as it was.
bool ProjectDoc::GetCollection(int kind, CVarCollection*& collection) {
  CVarCollection* const kinds[] = {&species_, &environmental_, &covariables_, &supplementary_, &imported_,
                                   &createdVariables_};
  if (kind < 1 || kind > 6) return false;
  collection = kinds[kind - 1];
  return true;
}

// Types count from 1, so type 5 is CCA. "Partial" is put in front only when covariables were given
// and at least one numeric variable was read: the same type then reads "Partial CCA".
std::string ProjectDoc::GetAnalysisTypeName() const {
  static const char* const kNames[] = {"PCA", "RDA", "Hybrid RDA", "CA", "CCA", "Hybrid CCA", "DCA", "DCCA", "Hybrid DCCA"};
  const int type = conInfo_.analysisType;
  const bool partial = conInfo_.fileGiven[2] && covariables_.GetFloatCount() > 0;
  return std::string(partial ? "Partial " : "") + (type >= 1 && type <= 9 ? kNames[type - 1] : "Invalid");
}

// The return value tells whether the text is a real formula: an unconstrained analysis gives
// "Indirect method" and false. GetDescription relies on this to leave the line out.
bool ProjectDoc::GetModelFormula(std::string& text, std::vector<platform::TextSpan>* termNames) const {
  if (!conInfo_.IsConstrained()) {
    text = "Indirect method";
    return false;
  }
  auto names = [](const CVarCollection& c) {
    std::vector<std::string> labels;
    int id = 0;
    std::string name;
    for (int n = 0; c.GetVariableAt(n, id, name); ++n)
      if (c.GetVariableType(id) == VarBase::kFloat) labels.push_back(name);
    return labels;
  };
  std::vector<std::string> env = names(environmental_);
  bool detailed = true;
  // Without environmental data the names come from the labels in the solution, and BuildModelTerms
  // is told that they are not detailed.
  if (env.empty()) {
    std::vector<TaggedLabel> labels;
    solutionVariables_.GetLabels(solution_.envLabelsId, labels);
    for (const TaggedLabel& l : labels) env.push_back(l.GetText());
    detailed = false;
  }
  const std::vector<std::string> covariables = conInfo_.fileGiven[2] ? names(covariables_) : std::vector<std::string>();
  std::vector<int> kept;
  const bool keptKnown = solutionVariables_.GetIndexValues(solution_.indexVariablePerItem[SolInfo::kBipE], kept);
  // Only when the biplot rows are known can collinear variables be left out; otherwise a null
  // pointer is passed on instead of a list.
  if (keptKnown) kept = KeptVariables(solutionVariables_, solution_, std::move(kept));
  const std::string response = "PrimaryData ~ ";
  std::vector<platform::TextSpan> terms;
  text = response + conInfo_.BuildModelTerms(env, detailed, covariables, keptKnown ? &kept : nullptr, &terms);
  // The spans count from the start of the model terms, so they are moved by the 14 characters of
  // "PrimaryData ~ ": a term at 0 lies at 14 in the text. They are added to what the caller's list
  // already holds.
  if (termNames)
    for (const platform::TextSpan& term : terms) termNames->push_back({response.size() + term.from, term.length});
  // Covariables were given but their names are not available, so a placeholder shows that the
  // model is partial.
  if (conInfo_.fileGiven[2] && covariables.empty()) text += " | [covariables]";
  return true;
}

// The species part is always written, as UNKNOWN without a file; the other parts carry their own
// leading comma and appear only when given.
std::string ProjectDoc::DataFileDescription() const {
  static const char* const kParts[4] = {"Species data: ", ", Env. data: ", ", Covar. data: ", ", Suppl. data: "};
  std::string text = kParts[0] + (conInfo_.fileGiven[0] ? GetFileNameFromPath(conInfo_.fileNames[0]) : "UNKNOWN");
  for (int slot = 1; slot < 4; ++slot)
    if (conInfo_.fileGiven[slot]) text += kParts[slot] + GetFileNameFromPath(conInfo_.fileNames[slot]);
  return text;
}

// CreateFromConFile takes lines of this text by position, and Serialize stores its beginning in
// the file header.
bool ProjectDoc::GetDescription(std::string& text) const {
  text = "Created " + CreationTime(created_) + " from Gradix project file (" + GetAnalysisTypeName() + "):\r\n" +
         conPath_ + "\r\n" + DataFileDescription();
  std::string formula;
  if (GetModelFormula(formula)) text += "\r\n" + formula;
  return true;
}

// Kind 0 asks for the species group and any other kind for the sample group. Position -1 means
// none chosen, and a position past the end of the list gives null as well.
const ObjectsGroup* ProjectDoc::GetChosenGroup(int kind) const {
  const int position = kind == 0 ? currentSpeciesGroup_ : currentSampleGroup_;
  if (position < 0) return nullptr;
  if (kind == 0) return position < static_cast<int>(speciesGroups_.size()) ? speciesGroups_[position].get() : nullptr;
  return position < static_cast<int>(sampleGroups_.size()) ? sampleGroups_[position].get() : nullptr;
}

// Derives the fit by axis A alone, axis B alone and both together from values that accumulate over
// the axes. Species start from cumulative fits and samples from the squared residual length left
// after each axis, so samples also need their total squared length. Axes count from 0, and false
// means that an axis or the lengths are missing.
bool ProjectDoc::GetItemFits(int itemKind, int axisA, int axisB, std::vector<float>& fitA, std::vector<float>& fitB,
                              std::vector<float>& fitBoth) const {
  const bool speciesSide = itemKind == 1;
  const int section = speciesSide ? SolInfo::kCFit : SolInfo::kSqRL;
  const std::vector<int>& axesIds = solution_.variablesPerItem[section];
  if (axisA < 0 || axisB < 0 || std::max(axisA, axisB) >= static_cast<int>(axesIds.size())) return false;
  std::vector<float> total;
  if (!speciesSide) {
    if (solution_.variablesPerItem[30].empty() ||
        !solutionVariables_.GetFloatValues(solution_.variablesPerItem[30].front(), total))
      return false;
  }
  auto axis = [&](int k) {
    std::vector<float> values;
    solutionVariables_.GetFloatValues(axesIds[k], values);
    return values;
  };
  const std::size_t n = axis(0).size();
  // For species this makes every total 0, so the same formulas below give plain differences:
  // cumulative fits of 0.3 and 0.5 yield 0.3, 0.2 and together 0.5.
  total.resize(n, 0.0f);
  const std::vector<float> fa = axis(axisA);
  const std::vector<float> faPrevious = axisA > 0 ? axis(axisA - 1) : std::vector<float>(n, 0.0f);
  const std::vector<float> fb = axis(axisB);
  // When B directly follows A, the values before B are those of A, which are already at hand.
  const std::vector<float> fbPrevious = axisB == axisA + 1 ? fa : (axisB > 0 ? axis(axisB - 1) : std::vector<float>(n, 0.0f));
  if (fa.size() != n || fb.size() != n) return false;
  fitA.assign(n, 0.0f);
  fitB.assign(n, 0.0f);
  fitBoth.assign(n, 0.0f);
  // A sample whose squared length is rounding of the largest has nothing to fit.
  const double largestTotal = LargestMagnitude(total);
  // For a sample with squared length 10 and residuals 6 and 5 after the first two axes, the
  // residuals become 6 for A, 10 + 5 - 6 = 9 for B and 9 + 6 - 10 = 5 for both. Dividing by 10 and
  // taking from 1 gives fits of 0.4, 0.1 and 0.5.
  for (std::size_t r = 0; r < n; ++r) {
    fitA[r] = axisA == 0 ? fa[r] : total[r] + fa[r] - faPrevious[r];
    fitB[r] = total[r] + fb[r] - fbPrevious[r];
    fitBoth[r] = fitB[r] + fitA[r] - total[r];
    if (speciesSide) continue;
    if (NegligibleSpread(total[r], largestTotal)) {
      fitA[r] = fitB[r] = fitBoth[r] = 0;
      continue;
    }
    // Rounding can leave a residual slightly larger than the total, so a negative fit is raised to
    // 0.
    for (float* v : {&fitA[r], &fitB[r], &fitBoth[r]}) *v = std::max(0.0f, 1 - *v / total[r]);
  }
  return true;
}

// These kinds are neither slots nor the kinds of GetCollection: 0 is species, 2 environmental, 3
// supplementary and 4 covariables, while 1 has no collection.
const CVarCollection* ProjectDoc::GetDataCollection(int kind) const {
  switch (kind) {
    case 0: return &species_;
    case 2: return &environmental_;
    case 3: return &supplementary_;
    case 4: return &covariables_;
    default: return nullptr;
  }
}

std::vector<std::uint8_t> ProjectDoc::GetDataSampleMask(int kind) const {
  // Covariables and supplementary data change places between the two numberings: kind 3 is slot 3,
  // but kind 4 is slot 2.
  const int slot = kind == 0 ? 0 : kind == 2 ? 1 : kind == 3 ? 3 : kind == 4 ? 2 : -1;
  if (slot < 0) return {};
  return std::vector<std::uint8_t>(masks_[slot].begin(), masks_[slot].end());
}

void ProjectDoc::GetSolutionSamples(std::vector<int>& numbers, std::vector<TaggedLabel>& labels) const {
  solutionVariables_.GetIndexValues(solution_.indexVariablePerItem[SolInfo::kSamp], numbers);
  solutionVariables_.GetLabels(solution_.sampleLabelsId, labels);
}

// Looks first for a link with the graph's path, then for one that already holds this graph, and
// only then adds a new link. Only the last case marks the project as modified.
void ProjectDoc::AttachGraph(ProjectGraph& graph) {
  const std::string path = graph.GetPathName();
  for (ProjectToGraphLink& link : graphLinks_) {
    // A graph the project lists already: opening it changes nothing the project file holds.
    if (!path.empty() && link.GetPath() == path) {
      link.Attach(&graph);
      return;
    }
  }
  // GetDocument(false) is used throughout to ask for the graph that is open now, without opening
  // one.
  for (ProjectToGraphLink& link : graphLinks_)
    if (link.GetDocument(false) == &graph) return;
  graphLinks_.emplace_back();
  graphLinks_.back().SetOpener(opener_.get());
  graphLinks_.back().Attach(&graph);
  SetModified();
}

void ProjectDoc::DetachGraph(ProjectGraph& graph) {
  for (ProjectToGraphLink& link : graphLinks_)
    if (link.GetDocument(false) == &graph) link.Detach(&graph);
  // A graph closed without ever being saved leaves nothing to open again.
  std::erase_if(graphLinks_, [](ProjectToGraphLink& link) { return link.GetPath().empty() && !link.GetDocument(false); });
}

// Drops the link of a graph that is still open but has no path. The project is not marked as
// modified, because Serialize does not store links without a path.
void ProjectDoc::ForgetUnsavedGraph(ProjectGraph& graph) {
  std::erase_if(graphLinks_, [&graph](ProjectToGraphLink& link) {
    return link.GetPath().empty() && link.GetDocument(false) == &graph;
  });
}

void ProjectDoc::OnGraphRenamed(ProjectGraph& graph, const std::string& newPath) {
  for (ProjectToGraphLink& link : graphLinks_) {
    if (link.GetDocument(false) != &graph) continue;
    // Compared before the path is replaced, so saving a graph under its present name leaves the
    // project unmodified.
    if (link.GetPath() != newPath) SetModified();
    link.SetPath(newPath);
  }
}

// Joins links to graphs that are already open under the same path. Both sides are told, as the
// link needs the graph and the graph needs its project.
void ProjectDoc::ReattachOpenGraphs() {
  for (ProjectToGraphLink& link : graphLinks_) {
    if (link.GetPath().empty() || link.GetDocument(false)) continue;
    for (ProjectGraph* graph : shell_.OpenGraphs()) {
      if (graph->GetPathName() != link.GetPath()) continue;
      link.Attach(graph);
      graph->SetProjectDoc(this);
      break;
    }
  }
}

// Shortens long paths for the dialog while keeping both ends readable. A path of 100 plain ASCII
// characters becomes 20 + 3 + 36 = 59, and the cuts fall between whole letters so that no
// multi-byte character is split.
std::string ProjectDoc::LinkDisplayName(const std::string& path) {
  if (path.size() < 61) return path;
  return path.substr(0, platform::wholeLettersWithin(path, 20)) + "..." +
         path.substr(platform::lastWholeLettersFrom(path, 36));
}

bool ProjectDoc::ReEstablishGraphLinks(bool showDialog) {
  ReattachOpenGraphs();
  // Row k of the dialog stands for link listed[k], since links that are open or have no path are
  // not shown.
  std::vector<int> listed;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < graphLinks_.size(); ++i) {
    if (graphLinks_[i].GetPath().empty() || graphLinks_[i].GetDocument(false)) continue;
    listed.push_back(static_cast<int>(i));
    names.push_back(LinkDisplayName(graphLinks_[i].GetPath()));
  }
  // Graphs that are open have been joined by now even when no dialog is wanted; false means only
  // that the user was not asked or had nothing to choose.
  if (listed.empty() || !showDialog) return false;
  std::vector<bool> open(listed.size(), false);
  std::vector<bool> remove(listed.size(), false);
  if (!shell_.ManageDependentGraphs(names, open, remove)) return false;
  for (std::size_t k = 0; k < listed.size(); ++k) {
    // The shell gets the vectors by reference and may return them shorter, so a missing entry
    // counts as not chosen.
    if (k >= open.size() || !open[k]) continue;
    if (ProjectGraph* graph = shell_.OpenGraph(graphLinks_[listed[k]].GetPath())) {
      graphLinks_[listed[k]].Attach(graph);
      graph->SetProjectDoc(this);
    }
  }
  // Only graphs taken off the list change the project; opening them does not.
  for (std::size_t k = listed.size(); k-- > 0;)
    if (k < remove.size() && remove[k]) {
      // The loop runs from the last row to the first, so an erased link does not shift those still
      // to come: with links 1 and 3 chosen, 3 goes first and 1 keeps its position.
      graphLinks_.erase(graphLinks_.begin() + listed[k]);
      SetModified();
    }
  return true;
}

// One path per link, in order, with an empty string for a graph that was never saved.
std::vector<std::string> ProjectDoc::GetGraphLinkPaths() const {
  std::vector<std::string> paths;
  for (const ProjectToGraphLink& link : graphLinks_) paths.push_back(link.GetPath());
  return paths;
}

bool ProjectDoc::HasClosedGraphLinks() {
  return std::any_of(graphLinks_.begin(), graphLinks_.end(),
                     [](ProjectToGraphLink& link) { return !link.GetPath().empty() && !link.GetDocument(false); });
}

std::vector<ProjectGraph*> ProjectDoc::GetOpenLinkedGraphs() {
  std::vector<ProjectGraph*> graphs;
  for (ProjectToGraphLink& link : graphLinks_)
    if (auto* graph = static_cast<ProjectGraph*>(link.GetDocument(false))) graphs.push_back(graph);
  return graphs;
}

// Returns one entry per id in the order asked. An open graph is asked directly and not through its
// file, which may lack its latest changes.
std::vector<ImportTarget::GraphsPlotting> ProjectDoc::GraphsUsing(const std::vector<int>& variableIds) {
  std::vector<GraphsPlotting> graphs(variableIds.size());
  if (variableIds.empty()) return graphs;
  for (ProjectToGraphLink& link : graphLinks_) {
    if (auto* graph = static_cast<ProjectGraph*>(link.GetDocument(false))) {
      for (std::size_t v = 0; v < variableIds.size(); ++v)
        if (graph->UsesProjectVariable(variableIds[v])) graphs[v].open.push_back(shell_.GraphTitle(*graph));
      continue;
    }
    // A closed graph says in its file what it plots: its Recreate would fail as well.
    if (link.GetPath().empty()) continue;
    const std::optional<std::vector<int>> plotted = shell_.VariablesPlottedInGraphFile(link.GetPath());
    if (plotted) {
      for (std::size_t v = 0; v < variableIds.size(); ++v)
        if (std::find(plotted->begin(), plotted->end(), variableIds[v]) != plotted->end())
          graphs[v].closed.push_back(link.GetPath());
    } else if (std::error_code gone; std::filesystem::exists(link.GetPath(), gone)) {
      // A file that cannot be read may plot them; one that is gone has nothing left to re-create.
      for (GraphsPlotting& variable : graphs) variable.unread.push_back(link.GetPath());
    }
  }
  return graphs;
}

// Runs the same steps for storing and loading, so moving one changes the file format. Saving calls
// it twice, first only to count the length, so storing must not alter the project and must write
// the same data both times.
void ProjectDoc::Serialize(Archive& archive) {
  std::uint8_t header[kHeaderSize] = {};
  int version = kVersion;
  if (archive.IsStoring()) {
    std::memcpy(header, kMark, 4);
    std::string description;
    GetDescription(description);
    // The description is cut at a whole letter so that the header holds no broken character. It
    // starts at byte 4 and must end before the trailer at byte 508; the bytes between stay 0.
    description.resize(platform::wholeLettersWithin(description, kDescriptionLength));
    std::memcpy(header + 4, description.data(), description.size());
    std::memcpy(header + 508, kTrailer, 4);
    archive.IoBytes(header, kHeaderSize);
  } else {
    archive.IoBytes(header, kHeaderSize);
    // Byte 509 is left out of this comparison because it holds the version, which is read and
    // checked just after.
    if (std::memcmp(header, kMark, 4) != 0 || header[508] != '4' || header[510] != '$')
      throw ArchiveError(ArchiveError::Kind::EndOfFile, "Not a project file");
    version = header[509] - '0';
    // A later version may hold members this program cannot read.
    if (version < 0 || version > kVersion) throw ArchiveError(ArchiveError::Kind::BadSchema, "Unknown project file version");
  }
  conInfo_.Serialize(archive);
  solution_.Serialize(archive);
  // Covariables come before environmental data here, unlike in the slot order; files already saved
  // depend on this order.
  for (CVarCollection* c : {&solutionVariables_, &species_, &covariables_, &environmental_, &supplementary_,
                            &createdVariables_, &imported_})
    c->Serialize(archive);
  // Can run only after the collections are loaded, as it checks the solution against its
  // variables.
  if (archive.IsLoading()) solution_.CheckVariables(solutionVariables_);
  info_.Serialize(archive);
  for (std::vector<bool>& mask : masks_) {
    // A vector of bool packs its values and has no byte array to hand over, so each mask goes
    // through a copy in bytes.
    std::vector<std::uint8_t> bytes(mask.begin(), mask.end());
    CAvailability::SerializeMask(archive, bytes);
    mask.assign(bytes.begin(), bytes.end());
  }
  archive.Io(conPath_);
  if (archive.IsStoring()) {
    // The count must follow the same rule as the loop that writes the links, or loading would read
    // too many or too few.
    const auto withPath = std::count_if(graphLinks_.begin(), graphLinks_.end(),
                                        [](const ProjectToGraphLink& l) { return !l.GetPath().empty(); });
    archive.Write<std::int32_t>(static_cast<std::int32_t>(withPath));
    for (ProjectToGraphLink& link : graphLinks_)
      if (!link.GetPath().empty()) link.Serialize(archive);
  } else {
    std::int32_t links = 0;
    archive.IoCount(links, 1);
    graphLinks_.clear();
    for (std::int32_t i = 0; i < links; ++i) {
      graphLinks_.emplace_back();
      graphLinks_.back().SetOpener(opener_.get());
      // Set before the link reads itself, so that it already applies during loading.
      graphLinks_.back().SetLocateOnLoad(false);
      graphLinks_.back().Serialize(archive);
    }
  }
  archive.IoOwnedList(sampleGroups_);
  archive.IoOwnedList(speciesGroups_);
  // Stored as 64 bits, so the file does not depend on the size of time_t.
  std::int64_t created = created_;
  archive.IoTime(created);
  created_ = static_cast<std::time_t>(created);
  IoPairs(archive, importedPairs_);
  IoPairs(archive, aliases_);
  // A version 0 file has no chosen groups, so the present values stay. When storing, the version
  // is kVersion and both are written.
  if (version > 0) {
    std::int32_t samples = currentSampleGroup_, species = currentSpeciesGroup_;
    archive.Io(samples);
    archive.Io(species);
    currentSampleGroup_ = samples;
    currentSpeciesGroup_ = species;
  }
  // Starts as the user's option, which is what gets stored; on loading, the value in the file
  // replaces it, so a stored log is read whatever the option says now.
  bool withLog = shell_.GetOptions().saveLogs;
  archive.Io(withLog);
  if (archive.IsLoading()) {
    // These checks wait until everything they compare has been read. Each mask that is not empty
    // must be as long as the species mask, because samples are matched by position.
    for (int slot = 0; slot < 4; ++slot)
      if (!masks_[slot].empty() && masks_[slot].size() != masks_[0].size() && !masks_[0].empty())
        throw ArchiveError(ArchiveError::Kind::BadCount, "Sample masks of different lengths");
    // A position of -1 is allowed and means that no group is chosen.
    if (currentSampleGroup_ < -1 || currentSampleGroup_ >= static_cast<int>(sampleGroups_.size()) ||
        currentSpeciesGroup_ < -1 || currentSpeciesGroup_ >= static_cast<int>(speciesGroups_.size()))
      throw ArchiveError(ArchiveError::Kind::BadIndex, "Current group out of range");
  }
  if (withLog && log_) log_->SerializeLog(archive);
}

// An empty string means that nothing stands in the way of saving; otherwise the reason is worked
// into a full message.
std::string ProjectDoc::SaveRefusal(const std::string& path) const {
  const std::string refusal = disk_.saveRefusal(path);
  return refusal.empty() ? refusal : CannotText("save", path, refusal);
}

// Writes the project to the path but leaves the document's own path and modified flag to Save.
// False covers a refusal, a cancelled save and a failed write; the first and last of these are
// shown to the user.
bool ProjectDoc::OnSaveDocument(const std::string& path) {
  if (const std::string refusal = SaveRefusal(path); !refusal.empty()) {
    shell_.Show(refusal, UserMessages::Icon::Exclamation, 0);
    return false;
  }
  // Another window or program saved over the file since: its state is not lost to a hasty Return.
  if (disk_.changedSince(path) && !shell_.AskYesNoDefaultNo(platform::changedOnDiskQuestion(path), 0)) return false;
  std::string failure;
  // Beside the windows, which take no input meanwhile, so the project stays as it is stored; a
  // cancelled save leaves the last good file in place and the project unsaved.
  const std::string stage = "Saving " + fs::path(path).filename().string();
  const bool ran = shell_.RunBesideWindows([&](platform::WorkProgress& progress) {
    progress.report(stage, 0.0);
    // A failed write leaves the last good file in place.
    platform::SafeFileWriter file(path);
    // The error is turned into text inside the work, so that it can be shown once the work has
    // ended and no ArchiveError leaves the callback.
    try {
      // Written in pieces as it is made, so the project is never held twice in memory.
      Archive archive([&file](const std::uint8_t* data, std::size_t size) {
        file.write(std::string_view(reinterpret_cast<const char*>(data), size));
      });
      // A pass that stores nothing gives the length, so the box can tell how far the save is.
      Archive counting = Archive::Counting();
      Serialize(counting);
      archive.SetProgress([&](std::uint64_t done, std::uint64_t total) {
        progress.report(stage, total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total));
      }, counting.Size());
      Serialize(archive);
      archive.Finish();
      // Reached only when Serialize and Finish went through without an ArchiveError, so an
      // incomplete file is not put in place of the old one.
      if (const platform::Outcome saved = file.commit(); !saved) failure = CannotText("save", path, saved.reason());
    } catch (const ArchiveError& error) {
      failure = CannotText("save", path, error.what());
    }
  });
  // A cancelled save ends here without a message, since the user asked for it.
  if (!ran) return false;
  if (!failure.empty()) {
    shell_.Show(failure, UserMessages::Icon::Exclamation, 0);
    return false;
  }
  unsaved_.MarkSaved();
  // The next save compares the file with this state to tell whether another program has changed
  // it.
  disk_.remember(path);
  // The open graphs learn the project's path only once the file is there.
  for (ProjectToGraphLink& link : graphLinks_)
    if (auto* graph = static_cast<ProjectGraph*>(link.GetDocument(false))) graph->OnProjectRenamed(path);
  return true;
}

bool ProjectDoc::Save(const std::string& path) {
  if (!OnSaveDocument(path)) return false;
  // The new path is taken only after the file is written, so a failed save under another name
  // leaves the project with its old one.
  SetPathName(path);
  SetModified(false);
  return true;
}

// Fills this project from the file. After a failed or cancelled read the members may be partly
// loaded, so the object should be discarded, as Open does.
bool ProjectDoc::OnOpenDocument(const std::string& path) {
  // What a save that was killed left beside the project goes.
  platform::SafeFileWriter::removeStaleTemporaries(path);
  std::string failure;
  // Beside the windows, which take no input meanwhile; a cancelled open leaves no project.
  const std::string stage = "Opening " + fs::path(path).filename().string();
  const bool ran = shell_.RunBesideWindows([&](platform::WorkProgress& progress) {
    progress.report(stage, 0.0);
    // Only a regular file is read: a folder or a device is refused, not read until memory runs out.
    fmtio::InputFileReader file;
    std::string problem;
    if (!file.open(path, problem)) {
      failure = problem;
      return;
    }
    // Loaded as it is read, so the file is never held beside the values made of it, and a file
    // that is no project is refused by its header before the rest is read.
    SerialClassRegistry registry;
    Archive archive([&file](std::uint8_t* data, std::size_t size) { return file.read(data, size); }, file.size(),
                    &registry);
    archive.SetProgress([&](std::uint64_t done, std::uint64_t total) {
      progress.report(stage, total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total));
    }, file.size());
    try {
      Serialize(archive);
    } catch (const ArchiveError& error) {
      // When the file itself failed to read, the archive sees only data that ends too soon, so the
      // file's own reason is preferred.
      const std::string reason = file.failureAtEnd();
      failure = !reason.empty() ? reason : error.what();
    } catch (const std::bad_alloc&) {
      // Caught here so that a project too large for memory ends in a message and not in the end of
      // the program.
      failure = "Not enough memory";
    }
  });
  if (!ran) return false;
  if (!failure.empty()) {
    shell_.Show("Failed to open document.\r\n" + path + "\r\n" + failure, UserMessages::Icon::Exclamation, 0);
    return false;
  }
  SetPathName(path);
  // Cleared before the graph links are handled, because taking graphs off the list there marks the
  // project as modified and that mark must stay.
  SetModified(false);
  unsaved_.MarkSaved();
  disk_.remember(path);
  // When a graph opens its own project, neither the joining of other graphs nor the dialog is
  // wanted.
  if (!openingFromGraph_) ReEstablishGraphLinks(shell_.GetOptions().reopenGraphsWithProject);
  Log("Opened project \"" + path + "\"\r\n", kLogNote);
  return true;
}

std::unique_ptr<ProjectDoc> ProjectDoc::Open(const std::string& path, ProjectShell& shell, bool fromGraph) {
  auto project = std::make_unique<ProjectDoc>(shell);
  // Must be set before OnOpenDocument, which reads it once the file is loaded.
  project->openingFromGraph_ = fromGraph;
  if (!project->OnOpenDocument(path)) return nullptr;
  return project;
}

bool ProjectDoc::SaveModified() {
  // New log entries do not by themselves mark the project as modified, so this is done here when
  // logs are saved; the base class then asks about saving.
  if (log_ && log_->IsModified() && shell_.GetOptions().saveLogs) SetModified();
  return Document::SaveModified();
}

// Each open graph is told first and detached afterwards, so that it stops using the project's
// variables before the project goes away.
void ProjectDoc::OnCloseDocument() {
  for (ProjectToGraphLink& link : graphLinks_) {
    if (auto* graph = static_cast<ProjectGraph*>(link.GetDocument(false))) {
      graph->OnProjectClosing();
      link.Detach(graph);
    }
  }
}

}  // namespace grapher
