/*
 * Keeps a graph's diagrams and carries them between memory, the graph file, the page and the
 * linked project. Opening runs from OnOpenDocument through ReadFile and Load to the header check
 * and Serialize; saving builds the same bytes, loads them into a scratch graph and only then
 * commits the file. The diagrams are owned here, while the layout and the undo history point at
 * them, so those entries must go before the diagrams do. Edits pass through the command executor,
 * after which the locked objects are counted again. The description text serves both the file
 * header and the project log.
 */
#include "graph/document/GraphDoc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>
#include <set>

#include "graph/drawing/DrawingToolCache.h"
#include "graph/objects/GraphClasses.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/GrObject.h"
#include "graph/services/ShellServices.h"
#include "format/InputFile.h"
#include "files/Outcome.h"
#include "project/CommandIds.h"
#include "project/document/ProjectDoc.h"
#include "project/ProjectLog.h"
#include "files/SafeFileWriter.h"
#include "text/TextCuts.h"

namespace graph {

namespace {

// The header holds the mark in bytes 0 to 3, the description from byte 4 and the trailer in bytes
// 508 to 511. A description of at most 503 bytes ends at byte 506, so byte 507 stays zero and ends
// the text before the trailer.
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kTrailerOffset = 508;
constexpr std::size_t kMaxDescription = 503;
constexpr char kMark[4] = {'$', 'G', '4', '\0'};
constexpr char kTrailer[4] = {'4', '0', '$', '\0'};

// Graph commands the graph enables by itself while its project is open; the other forwarded
// commands follow the project's own rules.
const std::set<int> kEnabledWithProject = {grapher::cmd::kSuppressSpecies, grapher::cmd::kSuppressSpecies + 1, grapher::cmd::kEnforceSpecies,
    grapher::cmd::kEnforceSpecies + 1, grapher::cmd::kGroupsOfSpecies, grapher::cmd::kGroupsOfSamples,
    grapher::cmd::kImportDataFile, grapher::cmd::kSimplePlot};

std::string FormatCreationTime(std::uint32_t t) {
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  // The seconds are turned into local time, so the same graph can show another hour in another
  // time zone. tm_mon counts from 0, which suits the month table, and tm_year counts from 1900. A
  // result looks like "05 March 2020, 09:07".
  const std::time_t time = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&time, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d %s %d, %02d:%02d", tm.tm_mday, kMonths[tm.tm_mon], tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min);
  return buf;
}

// The larger of the stored counter and every id in the diagrams' trees, so new ids are fresh.
std::uint32_t HighestId(const std::vector<std::unique_ptr<CDiagram>>& diagrams, std::uint32_t counter) {
  for (const auto& d : diagrams) {
    if (!d->Root()) continue;
    d->Root()->ForEachLeaf([&](CGrObject& leaf) {
      // Ids of zero or below are skipped, since a negative one cast to unsigned would become a
      // huge counter. With a stored counter of 10 and leaves 7 and 15 the result is 15, and
      // NextObjectId then gives 16.
      if (leaf.GetId() > 0) counter = std::max(counter, static_cast<std::uint32_t>(leaf.GetId()));
    });
  }
  return counter;
}

}  // namespace

// The host is kept as a pointer and used throughout, so it must outlive the graph.
GraphDoc::GraphDoc(ShellServices& host) : host_(&host) { link_.SetOpener(&host_->ProjectOpener()); }
GraphDoc::~GraphDoc() = default;

bool GraphDoc::OnNewDocument(const PlotRequest& request) { return OnNewDocument(request, host_->GlobalSettings()); }

bool GraphDoc::OnNewDocument(const PlotRequest& request, const DiagramSettings& settings) {
  if (!request.sourceProject) {
    host_->ShowMessage("We do not create embedded graphs!");
    return false;
  }
  grapher::ProjectDoc* project = request.sourceProject;
  SetProjectDoc(project);
  // The diagram joins the graph before its plot is built, so that it already has its document
  // while CreatePlot runs.
  if (!AppendDiagram(std::make_unique<CDiagram>()).CreatePlot(request, settings)) return false;
  SetModifiedFlag();
  creationTime_ = static_cast<std::uint32_t>(std::time(nullptr));
  sourceCaption_ = project->GetConFilePath() + " [" + project->GetAnalysisTypeName() + "]";
  return true;
}

grapher::ProjectDoc* GraphDoc::GetProjectDoc() const {
  // Passing false asks only for a project that is already open. The const_cast is there because
  // the link's GetDocument is not const.
  return static_cast<grapher::ProjectDoc*>(const_cast<GraphToProjectLink&>(link_).GetDocument(false));
}

void GraphDoc::SetProjectDoc(grapher::ProjectDoc* project) {
  // The test must come before Attach, because afterwards the link would already report the
  // project. It keeps a graph that is linked already from being registered a second time.
  if (!GetProjectDoc() && project) project->AttachGraph(*this);
  link_.Attach(project);
}

bool GraphDoc::UsesProjectVariable(int id) const {
  for (const auto& diagram : diagrams_)
    for (const PlotRequest::PlottedVariable& plotted : diagram->Request().PlottedVariables())
      if (plotted.id == id) return true;
  return false;
}

void GraphDoc::OnProjectRenamed(const std::string& newPath) {
  // The paths are compared before the link takes the new one; the other way round they would be
  // equal and the graph would not be marked as modified.
  if (newPath != link_.GetPath()) SetModifiedFlag();
  link_.SetPath(newPath);
}

void GraphDoc::OnProjectClosing() { link_.Detach(GetProjectDoc()); }

void GraphDoc::OnCloseDocument() {
  if (grapher::ProjectDoc* project = GetProjectDoc()) {
    // The project was given a reference to this graph when it was attached, so it must drop that
    // before the graph goes away.
    project->DetachGraph(*this);
    link_.Detach(project);
  }
}

CDiagram& GraphDoc::AppendDiagram(std::unique_ptr<CDiagram> diagram) {
  diagram->SetDocument(this);
  WorldRect rect;
  // The layout keeps the raw pointer. It stays good after the move into diagrams_, because moving
  // a unique_ptr does not move the diagram itself.
  layout_.AddDiagram(diagram.get(), rect);
  diagrams_.push_back(std::move(diagram));
  return *diagrams_.back();
}

// The file ------------------------------------------------------------------------------------

void GraphDoc::WriteHeader(Archive& ar) const {
  std::array<char, kHeaderSize> header{};
  std::memcpy(header.data(), kMark, 4);
  std::string description;
  // The cut falls between whole letters, so a multi-byte letter at the limit is dropped rather
  // than split. Without a description the text is empty and its bytes stay zero.
  if (GetDescription(description)) description.resize(platform::wholeLettersWithin(description, kMaxDescription));
  std::memcpy(header.data() + 4, description.data(), description.size());
  std::memcpy(header.data() + kTrailerOffset, kTrailer, 4);
  ar.IoBytes(reinterpret_cast<std::uint8_t*>(header.data()), header.size());
}

void GraphDoc::ReadHeader(Archive& ar) {
  std::array<char, kHeaderSize> header{};
  ar.IoBytes(reinterpret_cast<std::uint8_t*>(header.data()), header.size());
  // Both marks must match; the description between them is not looked at, so its text cannot make
  // a file unreadable.
  if (std::memcmp(header.data(), kMark, 4) != 0 || std::memcmp(header.data() + kTrailerOffset, kTrailer, 4) != 0)
    throw ArchiveError("not a graph file");
}

// One sequence of calls serves both reading and writing, so the order of the fields here is the
// file format. Moving, adding or dropping one makes existing graph files unreadable.
void GraphDoc::Serialize(Archive& ar) {
  // Reading the link may open the project, through the host's opener.
  link_.SetOpener(&host_->ProjectOpener());
  link_.Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteListCount(static_cast<std::uint32_t>(diagrams_.size()));
    for (const auto& d : diagrams_) ar.WriteObject(d.get());
  } else {
    const std::size_t n = ar.ReadListCount(2);
    diagrams_.clear();
    for (std::size_t i = 0; i < n; ++i) {
      auto diagram = ar.ReadOwned<CDiagram>();
      if (!diagram) throw ArchiveError("empty diagram in a graph file");
      diagrams_.push_back(std::move(diagram));
    }
  }
  idsMap_.Serialize(ar);
  ar.Io(objectIdCounter_);
  std::uint32_t layoutCount = static_cast<std::uint32_t>(layout_.GetCount());
  ar.Io(layoutCount);
  // The rectangles carry no diagram id: they follow in the order of diagrams_, one for each, and
  // that order is what pairs them again on loading.
  for (const auto& d : diagrams_) {
    WorldRect rect;
    if (ar.IsStoring()) layout_.Lookup(d.get(), rect);
    rect.Serialize(ar);
    if (ar.IsLoading()) {
      layout_.SetAt(d.get(), rect);
      d->SetDocument(this);
      d->AttachContents();
    }
  }
  if (ar.IsLoading()) {
    CountLockedObjects();
    // A stored counter that lags behind the ids in the trees is raised here, once all trees are
    // loaded, so that NextObjectId cannot hand out an id already in use.
    objectIdCounter_ = HighestId(diagrams_, objectIdCounter_);
  }
  ar.Io(sourceCaption_);
  ar.Io(creationTime_);
}

std::vector<std::uint8_t> GraphDoc::SaveBytes() {
  Archive ar;
  WriteHeader(ar);
  Serialize(ar);
  return ar.Bytes();
}

void GraphDoc::LoadBytes(const std::vector<std::uint8_t>& bytes) {
  Archive ar(bytes, &GraphClasses());
  Load(ar);
}

void GraphDoc::Load(Archive& ar) {
  // The header comes first so that a file of another kind throws while the present diagrams and
  // history are still whole.
  ReadHeader(ar);
  // The history's commands and the layout's entries point at the diagrams about to go.
  executor_.Clear();
  for (const auto& d : diagrams_) layout_.RemoveDiagram(d.get());
  diagrams_.clear();
  Serialize(ar);
}

bool GraphDoc::OnOpenDocument(const std::string& path, std::string& error) {
  // What a save that was killed left beside the graph goes.
  platform::SafeFileWriter::removeStaleTemporaries(path);
  // The name, the modified flag and the disk record change only after a successful read.
  if (!ReadFile(path, error)) return false;
  pathName_ = path;
  modified_ = false;
  disk_.remember(path);
  // The project is looked for only among the open ones, by the path the link has just read. When
  // there is none the graph opens unlinked and GetProjectDoc stays null.
  if (grapher::ProjectDoc* project = host_->FindOpenProject(link_.GetPath())) {
    project->AttachGraph(*this);
    link_.Attach(project);
  }
  return true;
}

bool GraphDoc::ReadFile(const std::string& path, std::string& error) {
  // Only a regular file is read: a folder or a device is refused, not read until memory runs out.
  fmtio::InputFileReader file;
  std::string problem;
  if (!file.open(path, problem)) {
    error = "Cannot read the file " + path + ": " + problem;
    return false;
  }
  try {
    // The archive pulls its bytes from the reader as it needs them, instead of taking a whole
    // buffer as LoadBytes does.
    Archive ar([&file](std::uint8_t* data, std::size_t size) { return file.read(data, size); }, file.size(),
               &GraphClasses());
    Load(ar);
  } catch (const ArchiveError& e) {
    // A read that fails midway also surfaces as an archive error. The reader's own reason is
    // therefore asked for first, and the file is called invalid only when the reader has none.
    const std::string reason = file.failureAtEnd();
    error = !reason.empty() ? "Cannot read the file " + path + ": " + reason
                            : "The file " + path + " is not a valid graph file: " + e.what();
    return false;
  } catch (const std::bad_alloc&) {
    error = "The file " + path + " cannot be loaded: not enough memory";
    return false;
  }
  return true;
}

bool GraphDoc::OnSaveDocument(const std::string& path, std::string& error) {
  grapher::ProjectDoc* project = GetProjectDoc();
  const std::vector<std::uint8_t> bytes = SaveBytes();
  // A graph file is small, so what would be written is read back first: a graph the program
  // could not open again never replaces the file on disk.
  try {
    GraphDoc(Host()).LoadBytes(bytes);
  } catch (const ArchiveError& e) {
    error = "Cannot save the graph file " + path + ": the graph would be written in a form that cannot be read back (" +
            e.what() + ")";
    return false;
  }
  platform::SafeFileWriter file(path);
  file.write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Commit is the step that can still fail after all bytes are handed over. A failure returns
  // before the name, the modified flag and the disk record change, so the graph still counts as
  // unsaved.
  if (const platform::Outcome saved = file.commit(); !saved) {
    error = "Cannot save the graph file " + path + ": " + saved.reason();
    return false;
  }
  grapher::AddToProjectLog(Host().ProjectLog(),
                           "Saved graph file \"" + path + "\" containing:\r\n  " + DescriptionSummary() + "\r\n",
                           grapher::kLogGraph, true);
  pathName_ = path;
  modified_ = false;
  disk_.remember(path);
  // The project learns the path last, once the graph carries it itself; a graph whose project is
  // closed skips this.
  if (project) project->OnGraphRenamed(*this, path);
  return true;
}

// Queries over the diagrams -------------------------------------------------------------------

void GraphDoc::CollectColors(std::vector<draw::ColorRef>& colours) const {
  for (const auto& d : diagrams_)
    if (d->Root()) d->Root()->CollectColors(colours);
}

WorldRect GraphDoc::GetBoundingRect() const {
  // The optional lets the first tree's rectangle start the union. Starting from (0, 0, 0, 0) would
  // pull the origin in: a single tree spanning 2 to 5 would come out as 0 to 5. That zero
  // rectangle is returned only when no diagram has a tree.
  std::optional<WorldRect> r;
  for (const auto& d : diagrams_)
    if (d->Root()) {
      const WorldRect own = d->Root()->GetBoundingRect();
      if (r)
        r->Union(own);
      else
        r = own;
    }
  return r.value_or(WorldRect(0, 0, 0, 0));
}

CGrObject* GraphDoc::HitTest(draw::Point point) const {
  // The diagrams are tried in their stored order and the first hit wins, even if a later diagram
  // also lies under the point.
  for (const auto& d : diagrams_)
    if (CGrObject* hit = d->Root() ? d->Root()->FindHit(point) : nullptr) return hit;
  return nullptr;
}

void GraphDoc::SelectInRect(const draw::Rect& rect, int& count, std::vector<CGrObject*>& selection) const {
  layout_.SelectInRect(rect, count, selection);
}

void GraphDoc::SelectSimilar(const CGrObject& object, std::vector<CGrObject*>& selection) const {
  // All diagrams add to the same selection, so it can span several of them.
  for (const auto& d : diagrams_)
    if (d->Root()) d->Root()->FindSameClass(object, selection);
}

void GraphDoc::SelectSuchlike(const CGrObject& object, std::vector<CGrObject*>& selection) const {
  for (const auto& d : diagrams_)
    if (d->Root()) d->Root()->FindSimilar(object, selection);
}

void GraphDoc::CountLockedObjects() {
  // CountLocked is handed the member itself and adds to it tree by tree, so the count must start
  // again from zero on each call.
  lockedCount_ = 0;
  for (const auto& d : diagrams_)
    if (d->Root()) d->Root()->CountLocked(lockedCount_);
}

void GraphDoc::UnlockAll() {
  for (const auto& d : diagrams_)
    if (d->Root()) d->Root()->UnlockAll();
  lockedCount_ = 0;
}

// Undo and redo --------------------------------------------------------------------------------

// Every edit may lock, unlock, add or remove locked objects: the count follows each.
bool GraphDoc::Execute(std::unique_ptr<Command> command) {
  const bool done = executor_.Execute(std::move(command));
  // A command that reports failure does not mark the graph as modified, yet the locked objects are
  // counted either way.
  if (done) SetModifiedFlag();
  CountLockedObjects();
  return done;
}

bool GraphDoc::OnEditUndo() {
  const bool done = executor_.Undo();
  // Undo sets the flag and never clears it, so stepping back to the saved state still leaves the
  // graph marked as modified.
  SetModifiedFlag();
  CountLockedObjects();
  return done;
}

bool GraphDoc::OnEditRedo() {
  const bool done = executor_.Redo();
  SetModifiedFlag();
  CountLockedObjects();
  return done;
}

std::string GraphDoc::UndoMenuText(bool& enabled) const {
  std::string description;
  enabled = executor_.GetUndoDescription(description);
  // The tab parts the menu text from its shortcut. An executor without a step to undo gives the
  // plain text and enabled set to false.
  return enabled ? "Undo " + description + "\tCtrl+Z" : "Can't undo";
}

std::string GraphDoc::RedoMenuText(bool& enabled) const {
  std::string description;
  enabled = executor_.GetRedoDescription(description);
  return enabled ? "Redo " + description + "\tCtrl+Y" : "Can't redo";
}

std::unique_ptr<GraphDoc::Memento> GraphDoc::CreateMemento() {
  auto memento = std::make_unique<Memento>();
  memento->link = link_;
  for (const auto& d : diagrams_) {
    auto copy = std::make_unique<CDiagram>();
    // TakeOver moves the object tree out of the live diagram, so taking a snapshot leaves the
    // graph's diagrams without trees until they are rebuilt or SetMemento brings the trees back.
    // That is why this method is not const.
    copy->TakeOver(*d);
    WorldRect rect;
    layout_.Lookup(d.get(), rect);
    // Rectangles and diagrams are pushed together, since SetMemento pairs them by index.
    memento->rectangles.push_back(rect);
    memento->diagrams.push_back(std::move(copy));
  }
  memento->objectIdCounter = objectIdCounter_;
  memento->treeViewOpen = treeViewOpen;
  memento->idsMap = idsMap_;
  memento->creationTime = creationTime_;
  memento->sourceCaption = sourceCaption_;
  return memento;
}

bool GraphDoc::SetMemento(Memento& memento) {
  link_ = memento.link;
  // The layout points at the diagrams, so its entries go before the diagrams are destroyed.
  for (const auto& d : diagrams_) layout_.RemoveDiagram(d.get());
  diagrams_.clear();
  for (std::size_t i = 0; i < memento.diagrams.size(); ++i) {
    auto diagram = std::make_unique<CDiagram>();
    // The trees are moved out of the memento as well, so a memento can restore a graph with its
    // trees only once.
    diagram->TakeOver(*memento.diagrams[i]);
    CDiagram& added = AppendDiagram(std::move(diagram));
    // AppendDiagram gives the diagram a default place; the saved rectangle then replaces it. The
    // path name, the modified flag and the undo history are not part of a snapshot and stay as
    // they are.
    layout_.SetAt(&added, memento.rectangles[i]);
  }
  objectIdCounter_ = memento.objectIdCounter;
  idsMap_ = memento.idsMap;
  treeViewOpen = memento.treeViewOpen;
  sourceCaption_ = memento.sourceCaption;
  creationTime_ = memento.creationTime;
  CountLockedObjects();
  return true;
}

// Drawing and description ---------------------------------------------------------------------

void GraphDoc::Draw(draw::DeviceContext& dc, int left, int top, int right, int bottom, DrawingToolCache& cache) {
  cache.Reset();
  cache.InitBkModeColor(dc);
  try {
    // An exception from any object ends the whole pass with one message, so part of the graph may
    // already be drawn on the device.
    layout_.Draw(dc, left, top, right, bottom, cache);
  } catch (const std::exception&) {
    host_->ShowMessage("Cannot render the graph on the output device!");
  }
}

std::string GraphDoc::DescriptionSummary() const {
  std::string description;
  GetDescription(description);
  const std::size_t first = description.find("\r\n");
  const std::string line1 = description.substr(0, first);
  std::string line2;
  // The second line runs from just after the first break to the next one; if there is no next
  // break, substr stops at the end of the text. With no description at all both lines are empty
  // and the result is "; ".
  if (first != std::string::npos) line2 = description.substr(first + 2, description.find("\r\n", first + 2) - first - 2);
  return line1 + "; " + line2;
}

bool GraphDoc::GetDescription(std::string& text) const {
  std::vector<PlotCompInfo> infos;
  // Only a graph with exactly one diagram is described; otherwise text is left untouched and false
  // is returned.
  if (diagrams_.size() != 1 || !diagrams_.front()->GetComponentsInfo(infos)) return false;
  const PlotContents& contents = *diagrams_.front()->Contents();
  if (!contents.IsXY()) {
    text = "Ordination diagram [" + contents.horizontalTitle + " x " + contents.verticalTitle + "]\r\nwith";
    const PlotCompInfo* special = nullptr;
    for (const PlotCompInfo& info : infos) {
      // The first component whose display code has 4 in its low four bits is named ahead of the
      // others, and the list below then leaves it out.
      if ((info.displayCode & 0xF) == 4) {
        special = &info;
        text += " " + info.component->GetName();
        break;
      }
    }
    if (std::any_of(infos.begin(), infos.end(), [](const PlotCompInfo& i) { return i.itemKind == 4; })) {
      text += " T-value biplot";
    } else {
      bool first = !special;
      std::set<std::string> written;
      for (const PlotCompInfo& info : infos) {
        if (&info == special) continue;
        const std::string separator = first ? " " : ", ";
        first = false;
        // A centroid component is worded as kind 3, whatever its own item kind.
        const int kind = info.component && info.component->IsCentroid() ? 3 : info.itemKind;
        std::string word;
        if (kind == 1) word = "species";
        if (kind == 2) word = "samples";
        if (kind == 3 || kind == 7) word = info.passive ? "suppl. variables" : "env. variables";
        // Each word is written once, however many components share it: kinds 1, 2 and 1 without a
        // special component give " species, samples". Kinds other than 1, 2, 3 and 7 have no word
        // and add nothing.
        if (!word.empty() && written.insert(word).second) text += separator + word;
      }
    }
  } else {
    text = "XY diagram [" + contents.verticalTitle + " ~ " + contents.horizontalTitle + "]\r\n";
    int count = 0;
    const CModel* last = nullptr;
    for (const PlotCompInfo& info : infos) {
      if (const CModel* model = info.component ? info.component->GetModel() : nullptr) {
        ++count;
        last = model;
      }
    }
    if (count == 0) {
      const std::string symbols = infos.front().component ? infos.front().component->SymbolPlotText() : "";
      text += symbols.empty() ? " scatter diagram" : " symbol plot for " + symbols;
    } else if (count == 1) {
      text += last->GetDescription();
    } else {
      const std::string description = last->GetDescription();
      // Several models are summed up by their number and the first word of the last one's
      // description. Three models, the last described as "Linear fit", give "3 Linear models".
      text += std::to_string(count) + " " + description.substr(0, description.find(' ')) + " models";
    }
  }
  // The break before "Created" ends the second line, which is what keeps the date and source out
  // of DescriptionSummary.
  text += "\r\nCreated " + FormatCreationTime(creationTime_) + " from Gradix project:\r\n " + sourceCaption_;
  return true;
}

// Forwarded project commands -------------------------------------------------------------------

bool GraphDoc::IsProjectCommandEnabled(int commandId) {
  grapher::ProjectDoc* project = GetProjectDoc();
  // Opening the project works the other way round from the rest: it is enabled only while the
  // project is closed.
  if (commandId == grapher::cmd::kOpenGraphProject) return project == nullptr;
  if (!project) return false;
  return kEnabledWithProject.count(commandId) != 0 || host_->IsProjectCommandEnabled(*project, commandId);
}

bool GraphDoc::ForwardProjectCommand(int commandId) {
  grapher::ProjectDoc* project = GetProjectDoc();
  // The enabled test is repeated here, so a caller need not make it first. The command that opens
  // the project never gets past this line, as it is enabled only without a project;
  // OnOpenGraphProject does that work.
  if (!project || !IsProjectCommandEnabled(commandId)) return false;
  host_->ExecuteProjectCommand(*project, commandId);
  return true;
}

bool GraphDoc::OnOpenGraphProject() {
  // Passing true lets the link open the project through the host's opener, unlike GetProjectDoc.
  // Null means it was not opened, and the graph stays as it was registered before.
  auto* project = static_cast<grapher::ProjectDoc*>(link_.GetDocument(true));
  if (!project) return false;
  project->AttachGraph(*this);
  project->ReattachOpenGraphs();
  return true;
}

}  // namespace graph
