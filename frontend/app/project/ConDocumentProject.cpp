/*
 * Connects a project document to the windows: it opens the document, runs the setup wizard and the
 * analysis on it, and gathers what the summary shows. The source at the end creates projects on a
 * worker beside the windows and lends each one its message boxes, progress display and reader
 * library, so it must outlive them. Boxes raised during reading are passed to the window's thread.
 * Whether results are current is judged by comparing times with the document's last change, and
 * the data file stamps taken at opening are extended by the wizard and handed to each run.
 */
#include "app/project/ConDocumentProject.h"

#include <QApplication>
#include <filesystem>

#include "runui/Analyze.h"
#include "runui/ProgressWindowBox.h"
#include "run/ProjectOutputs.h"
#include "project/ProjectValidation.h"
#include "run/SolutionFile.h"
#include "wizardui/WizardDialog.h"
#include "wizardui/WizardFiles.h"
#include "wizard/WizardSession.h"
#include "dialogs/WindowThread.h"
#include "dialogs/WorkBesideWindows.h"

namespace gradwin {
namespace {

int count(const auto& list) { return static_cast<int>(list.size()); }

// The SOL file holds results written after the settings last changed.
bool resultsCurrent(const ProjectDocument& doc) {
  // A project without a path or without a solution name has no file to compare, so its results are
  // not current.
  const std::string& name = doc.settings().solFile;
  if (doc.path().empty() || name.empty()) return false;
  const std::filesystem::path sol = besideProject(name, doc.folder());
  std::error_code error;
  const auto written = std::filesystem::last_write_time(sol, error);
  if (error || !run::solutionHasResults(sol)) return false;
  // File times count from their own epoch and are converted to system time before the comparison.
  // A solution written at exactly the project's time does not count as current.
  return std::chrono::file_clock::to_sys(written) > doc.projectTime();
}

}  // namespace

ConDocumentProject::ConDocumentProject(const std::string& path, MessageBoxes& boxes, ProgressBox* progress,
                                       ReaderLibrary* reader, std::function<void(int)> help)
    : boxes_(boxes), doc_(DocumentServices{&boxes_, progress, reader}), help_(std::move(help)) {
  // The path must be set before the document is initialised, since initDoc takes no argument. An
  // empty path makes a new project, which skips the check of outputs below.
  doc_.setPath(path);
  opened_ = doc_.initDoc();
  // An output the run stops on, as read: the project would not run (the CON file's own lines
  // were refused at their line as it was read).
  if (opened_ && !doc_.path().empty()) {
    // The refusals are gathered into one box, one per line, and opened_ is set back to false. The
    // object still exists then, so whoever creates it has to ask opened() before using it.
    if (const auto refused = run::refusedOutputs(doc_.settings(), doc_.folder(), doc_.path()); !refused.empty()) {
      std::string text = "Cannot open " + doc_.path().filename().string() + ": its analysis would stop on its outputs:";
      for (const std::string& line : refused) text += "\r\n" + line;
      boxes_.show(text, kBoxOk | kBoxExclamation, run::kOutputFilesHelp);
      opened_ = false;
    }
  }
  dataFiles_.rememberAll(doc_);
}

std::vector<engine::ProjectFile> ConDocumentProject::ownFiles() const {
  return run::projectFiles(doc_.settings(), doc_.path());
}

// Copies settings into a plain structure, with lists reduced to their lengths, so the summary does
// not need the document. It touches the disk for the solution file's time and contents, so the
// answer can change between calls without any edit.
ProjectSummaryInput ConDocumentProject::summaryInput() const {
  const ProjectSettings& s = doc_.settings();
  ProjectSummaryInput in;
  in.speciesFile = s.speciesFile;
  in.envFile = s.envFile;
  in.covarFile = s.covarFile;
  in.nSpecies = s.nSpecies;
  in.nSamples = s.nSamples;
  in.nEnv = s.nEnv;
  in.nCovar = s.nCovar;
  in.nEnvMissing = s.nEnvMissing;
  in.nDelSamples = count(s.delSamples);
  in.nDelSpecies = count(s.delSpecies);
  in.nDelEnv = count(s.delEnv);
  in.nDelCovar = count(s.delCovar);
  in.nDelSuppl = count(s.delSuppl);
  in.nEnvProducts = count(s.envProducts);
  in.nCovarProducts = count(s.covarProducts);
  in.nSupplProducts = count(s.supplProducts);
  in.nSampleWeights = count(s.sampleWeights);
  in.nSpeciesWeights = count(s.speciesWeights);
  in.analysisType = s.analysisType;
  in.transformation = s.transformation;
  in.scalingCode = s.scalingCode;
  in.detrending = s.detrending;
  in.speciesCentring = s.speciesCentring;
  in.sampleCentring = s.sampleCentring;
  in.downweightRare = s.downweightRare;
  in.forwardSelection = s.forwardSelection;
  in.autoSelection = s.autoSelection;
  in.permutationTest = s.permutationTest;
  in.hasPath = !doc_.path().empty();
  in.resultsCurrent = resultsCurrent(doc_);
  // This rests on a time held in memory and set when analyze succeeds. After a project is reopened
  // it is false until the next run, while resultsCurrent can already be true from the file on
  // disk. An edit after the run moves the project's time past it and makes it false again.
  in.runCurrent = lastSuccessfulRun_ && *lastSuccessfulRun_ > doc_.projectTime();
  // Output names are resolved against the project's folder, so a project without a path lists
  // none.
  if (in.hasPath) in.outputFiles = run::outputLines(run::projectOutputs(s, doc_.folder()), doc_.folder());
  return in;
}

bool ConDocumentProject::saveAs(const std::string& path) { return doc_.saveAs(path); }

// The session is created before the dialog and ended after it, whether the user finished or
// cancelled. The caller learns from FinishedNeedsName that the project still has to be given a
// name.
ProjectPort::WizardEnd ConDocumentProject::runSetupWizard(QWidget* parent, const NameRefusal& refusedSolution) {
  wizard::WizardSession session(doc_, nullptr);
  wizardui::WizardDialog dialog(
      doc_,
      [this, parent, &refusedSolution](int button, const QString& current) {
        return wizardui::chooseWizardFile(parent, button, current, doc_.folder(), refusedSolution);
      },
      wizardui::WizardHelp{help_, help_}, parent);
  const bool finished = dialog.exec() == QDialog::Accepted;
  // The session has to be told of a cancelled wizard as well, so this comes before the early
  // return.
  const bool needsName = session.end(finished);
  if (!finished) return WizardEnd::Cancelled;
  // Just a finished wizard adds files to the stamps; a cancelled one leaves them as they were.
  dataFiles_.rememberNew(doc_);
  return needsName ? WizardEnd::FinishedNeedsName : WizardEnd::Finished;
}

// Checks in order that the settings are complete, that the project file exists and that its
// solution file exists. The first failure shows its own box and ends the check, so the user sees
// one reason at a time.
bool ConDocumentProject::readyForGrapher() {
  // Returns false in every case, so a failed check can show its box and leave in one statement.
  const auto refuse = [this](const char* text, long number, int help) {
    boxes_.showNumbered(text, kBoxOk | kBoxExclamation, number, help);
    return false;
  };
  if (!doc_.validate(false, false)) return refuse("Project file is not complete!", 5211, 3104);
  std::error_code error;
  // The overload with an error code does not throw: a path that cannot be examined gives false and
  // is reported as not accessible.
  if (doc_.path().empty() || !std::filesystem::is_regular_file(doc_.path(), error))
    return refuse("Project file not accessible!", 5212, 3105);
  const std::string& sol = doc_.settings().solFile;
  if (sol.empty() || !std::filesystem::is_regular_file(besideProject(sol, doc_.folder()), error))
    return refuse("Solution file not accessible!", 5213, 3106);
  return true;
}

// Translates the host's callbacks into the services of the run and records the time of a
// successful one. The services refer to the host and to this object's stamps, so both must stay
// alive until the run returns.
RunEnd ConDocumentProject::analyze(const RunHost& host) {
  runui::AnalyzeServices services;
  services.mainWindow = host.parent ? host.parent->window() : nullptr;
  services.showProgressBox = host.showProgressBox;
  services.saveProject = host.save;
  // A host without this callback gives false instead of calling an empty function, which would
  // throw.
  services.appendEngineOutput = [&host](std::string text) {
    return host.appendEngineOutput && host.appendEngineOutput(std::move(text));
  };
  services.logMessage = host.logMessage;
  services.refusedSolutionName = host.refusedName;
  services.dataFileStamps = &dataFiles_;
  services.otherProjectsFiles = host.otherProjectsFiles;
  services.help = {help_, help_};
  // The boxes are shared by the projects of one source, so the log is attached for this run and
  // detached straight after it. Otherwise a later failure in another project would go to this
  // project's log.
  boxes_.logFailuresTo(host.logMessage);
  const RunEnd end = runui::analyzeProject(doc_, services);
  boxes_.logFailuresTo({});
  // A run without result tables still leaves its selection's report.
  if (end == RunEnd::Succeeded || end == RunEnd::SucceededWithoutTables)
    lastSuccessfulRun_ = ProjectDocument::Clock::now();
  return end;
}

// Fills in just the window and the help, and leaves the other services at their defaults, since no
// run is started here.
void ConDocumentProject::showSelectionSummary(QWidget* parent, const std::optional<std::string>& engineReport) {
  runui::AnalyzeServices services;
  services.mainWindow = parent ? parent->window() : nullptr;
  services.help = {help_, help_};
  runui::showSelectionSummary(doc_, engineReport, services);
}

namespace {

// The model's boxes as the program's boxes, shown by the window's thread also while a project is
// read beside the windows.
class AppBoxes : public MessageBoxes {
 public:
  // The callback that shows a box is supplied from outside, so this class only translates between
  // the model's numeric styles and the log's types.
  explicit AppBoxes(std::function<LogAnswer(const LogBox&)> show) : show_(std::move(show)) {}
  int show(const std::string& text, unsigned style, int helpContext) override;

 private:
  int showHere(const std::string& text, unsigned style, int helpContext);

  std::function<LogAnswer(const LogBox&)> show_;
};

// The reader's progress: a stage of the open's work beside the windows while a project is read
// there, else the window thread's box, shown at once (the setup wizard's and a run's checks).
class ReadingProgress : public ProgressBox {
 public:
  void open(const std::string& heading, const std::string& text) override {
    // The work's progress takes a single line, so the heading is used when there is no file text.
    // The fraction stays at 0.0, as the reader gives no measure of how far it is.
    if (work_) work_->report(text.empty() ? heading : "Reading " + text, 0.0);
    else box_.open(heading, text);
  }
  void close() override {
    if (!work_) box_.close();
  }
  // The open's progress while it reads; null afterwards.
  void readFor(platform::WorkProgress* work) { work_ = work; }

 private:
  // Decides where progress goes: set while a project is read beside the windows, null when the box
  // below is to be used.
  platform::WorkProgress* work_ = nullptr;
  runui::ProgressWindowBox box_;
};

class ConDocumentSource : public ProjectSource {
 public:
  ConDocumentSource(std::function<LogAnswer(const LogBox&)> show, std::function<void(int)> help)
      : boxes_(std::move(show)), help_(std::move(help)) {}
  // The CON file and its data files are read beside the windows, which take no input meanwhile;
  // a reading the user cancels opens nothing and says nothing.
  std::unique_ptr<ProjectPort> open(const std::string& path) override {
    // Declared outside the work so that the project outlives the lambda that creates it.
    std::unique_ptr<ConDocumentProject> project;
    const bool read = platform::runWithProgress(QApplication::activeWindow(), QStringLiteral("Gradix"),
                                                [&](platform::WorkProgress& work) {
                                                  // The pointer is set inside the work because the
                                                  // progress object is first available there.
                                                  progress_.readFor(&work);
                                                  work.report("Reading " + std::filesystem::path(path).filename().string(), 0.0);
                                                  project = std::make_unique<ConDocumentProject>(path, boxes_, &progress_,
                                                                                                 &reader_, help_);
                                                });
    // The work's progress is no longer valid once the call has returned. Clearing the pointer also
    // sends the later checks of the wizard and of a run to the ordinary box.
    progress_.readFor(nullptr);
    // A cancelled reading is tested first, since the project may then be null. One that was read
    // but refused is destroyed here.
    if (!read || !project->opened()) return nullptr;
    return project;
  }

 private:
  AppBoxes boxes_;
  ReadingProgress progress_;
  std::function<void(int)> help_;
  ReaderLibrary reader_;  // a missing library fails each reading with the loader's reason
};

}  // namespace

std::unique_ptr<ProjectSource> makeProjectSource(std::function<LogAnswer(const LogBox&)> show,
                                                 std::function<void(int)> help) {
  return std::make_unique<ConDocumentSource>(std::move(show), std::move(help));
}

// May be called from the reading thread. The answer is captured by reference, so the call has to
// finish on the window's thread before it can be returned.
int AppBoxes::show(const std::string& text, unsigned style, int helpContext) {
  int answer = 0;
  platform::onWindowThread([&] { answer = showHere(text, style, helpContext); });
  return answer;
}

// The style packs the buttons in its lowest four bits and the icon in the next four, with the
// default answer as a separate flag. kBoxYesNo | kBoxQuestion | kBoxDefaultNo gives Yes and No
// buttons, a question icon and No as the default. Values without a case keep the OK button and the
// information icon set at the start.
int AppBoxes::showHere(const std::string& text, unsigned style, int helpContext) {
  LogBox box{text, LogButtons::Ok, LogIcon::Information, 0, helpContext};
  switch (style & 0xF) {
    case kBoxOkCancel: box.buttons = LogButtons::OkCancel; break;
    case kBoxYesNoCancel: box.buttons = LogButtons::YesNoCancel; break;
    case kBoxYesNo: box.buttons = LogButtons::YesNo; break;
    default: break;
  }
  switch (style & 0xF0) {
    case kBoxQuestion: box.icon = LogIcon::Question; break;
    case kBoxExclamation: box.icon = LogIcon::Exclamation; break;
    default: break;
  }
  box.noByDefault = (style & kBoxDefaultNo) != 0;
  // The log's answer is turned back into the button code that the model's callers compare with.
  switch (show_(box)) {
    case LogAnswer::Yes: return kButtonYes;
    case LogAnswer::No: return kButtonNo;
    case LogAnswer::Cancel: return kButtonCancel;
    case LogAnswer::Ok: break;
  }
  return kButtonOk;
}

}  // namespace gradwin
