/*
 * Leads the user from the banner to the opened output files. startDlg first lets the
 * initialization file change the settings, then fixes where answers come from, then asks its
 * questions in a set order, which a replayed CON file has to follow. A setting holds a question's
 * default before it is asked and the answer afterwards, so the defaults offered depend on the
 * steps before. A problem that the terminal user can put right is asked about again or passed
 * over, while the library build and automated mode mostly end the run with a status.
 */
#include "startup/OpeningDialogue.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/EngineStop.h"
#include "dialogue/AnswerNumbers.h"
#include "dialogue/ConDialogue.h"
#include "dialogue/SizeFit.h"
#include "format/FormatWriter.h"
#include "format/TerminalText.h"
#include "GradixVersion.h"
#include "startup/IniFile.h"
#include "io/ListingHead.h"
#include "io/OutputPermission.h"
#include "io/OutputTarget.h"
#include "io/RunFileRoles.h"

namespace engine {
namespace {

// Gives the lines instead of writing them, because they are needed twice: on the screen at the
// start, and in the print file once its name has been asked and it is open.
std::vector<std::string> banner() {
  std::vector<std::string> lines{std::string(kBannerVersionLine) + gradix::kVersion};
  lines.insert(lines.end(), kBannerLines.begin(), kBannerLines.end());
  return lines;
}

void showBanner(Engine& e) {
  for (const std::string& line : banner()) e.console.line(line);
}

void showDimensions(Engine& e) {
  const MaxDimensions& d = e.dims;
  for (std::string_view line : kDimensionsHeading) e.console.line(line);
  const struct {
    const char* symbol;
    long long value;
    const char* meaning;
  } rows[] = {{kSamplesSymbol.data(), d.mmax, " - samples"},
              {" NMAX   = ", d.nmax, " - species"},
              {" NAMAX  = ", d.namax, " - covariables"},
              {" NZMAX  = ", d.nzmax, " - environmental variables"},
              {" IDMAX  = ", d.idmax, " - presences in the species data"},
              {" NADAT  = ", d.nadat, " - values of covariables"},
              {" NZDAT  = ", d.nzdat, " - environmental values"}};
  // The number is set right in seven places, so 25000 reads " MMAX   =   25000 - samples". The
  // formatted record already ends its line, hence text() and not line().
  for (const auto& r : rows) e.console.text(fmtio::write("(A,I7,A)", {r.symbol, r.value, r.meaning}));
  e.console.line("");
}

std::vector<std::string> iniWarning(const Engine& e) {
  std::vector<std::string> lines{
      "",
      " *** WARNING ***",
      " *** Error detected when reading defaults from file",
      " *** " + fmtio::terminalSafeName(e.ini.path),
      fmtio::formatRecords(fmtio::Format::compile("(' *** on line ',I3,' of the *GRADIX paragraph')"),
                           std::vector<fmtio::OutItem>{static_cast<long long>(e.ini.errorLine)})[0]};
  if (!e.ini.errorReason.empty()) lines.push_back(" *** " + e.ini.errorReason);
  lines.insert(lines.end(), {" *** GRADIX proceeds; Defaults read before this line have changed", ""});
  return lines;
}

// Writes an answer to the log in the layout of its question, with the items in the order of the
// format's fields. The format must give one record, since just the final line end is taken off.
void logLine(Engine& e, std::string_view format, std::initializer_list<fmtio::OutItem> items) {
  std::string line = fmtio::write(format, items);
  line.pop_back();  // the log adds its own line end
  e.console.log(line);
}

// Steps 5-7: the answer source and where the answers are logged.
void settleAnswerSource(Engine& e, const std::string& conFile) {
  Console& c = e.console;
  // 1 means replaying a file, and this stays so without a question when the caller named a CON
  // file.
  int source = 1;
  if (conFile.empty()) {
    source = 0;
    c.line(" Type 0 for input from the screen");
    c.line("      1 for input from answer file (2) is reserved for automated input from file");
    c.line(" Press RETURN for the default indicated by [] ");
    e.dialogue.askInt(0, source, 2);
  }
  // Answers 0 and 2 are treated alike here: input goes on from where it is, and a new answer log
  // is started. An empty name from startAnswerLog leaves nothing to announce.
  if (source != 1) {
    if (const std::string log = e.dialogue.startAnswerLog(e.settings.conFile); !log.empty()) {
      c.line(" Answers are written to file " + fmtio::terminalSafeName(log));
      c.line("");
    }
    return;
  }
  std::string name = conFile;
  if (name.empty()) {
    c.line(" Type name of file with answers to the questions");
    c.line(" " + fmtio::terminalSafeName(e.settings.answerFile));
    std::string answer;
    // A line of blanks trims to nothing and so counts as RETURN: it takes the default shown above,
    // as does a failed read.
    name = c.readAnswer(answer) ? trimmed(answer) : std::string();
    if (name.empty()) name = e.settings.answerFile;
    c.line(" Answers are read from file " + fmtio::terminalSafeName(name));
    c.line("");
  }
  c.logToScreen();
  // A device such as /dev/zero is no file of answers.
  OpenedFile answers = openForReading(c, name, true);
  // The library build ends here with status 33, while the console build carries on without a
  // replay.
  if (!answers.opened) {
    if (c.library()) e.fail(33, "Cannot open specified .CON file:" + fmtio::terminalSafeName(name));
    return;  // skipped: the answers come from the keyboard
  }
  c.replayFrom(answers.name);
  // The first line marks the file as a CON file and is no answer. It has to be consumed here, or
  // the long dialogue question would take it as its reply.
  std::string first;
  if (!c.readAnswer(first) || !isConFirstLine(first)) {
    const std::string refusal = c.atAnswerPlace(" Invalid first line");
    if (c.library()) e.fail(kGeneralFailure, refusal);
    c.stopMsg(refusal, kConsoleOnlyStatus);
  }
  c.line(" First line of file " + fmtio::terminalSafeName(answers.name) + " skipped");
}

// Step 9: new maximum sizes, until the user keeps them.
void changeSizes(Engine& e) {
  Console& c = e.console;
  MaxDimensions& d = e.dims;
  // Each round asks, logs and applies a full set of sizes, then shows the result and asks again. A
  // CON file with one change therefore holds a 1, the lines of sizes, and a 0 that ends the loop.
  for (;;) {
    int change = 0;
    c.line(" Type 1 for changing maximum data sizes");
    constexpr auto& question = answers::kChangeSizes;
    if (!e.dialogue.askInt(question.lo, change, question.hi))
      e.fail(question.status, c.atAnswersEnd(question.refusal));
    logLine(e, question.answerLine, {static_cast<long long>(change)});
    if (change == 0) return;

    // npas4 holds four times the number of passive samples, and mmax counts active and passive
    // together. With mmax 25000 and npas4 400 the defaults offered are 24900 active and 100
    // passive.
    int active = static_cast<int>(d.mmax - d.npas4 / 4), passive = static_cast<int>(d.npas4 / 4);
    c.line(" Type the number of active samples and the number of passive samples");
    constexpr auto& samples = answers::kSampleSizes;
    e.dialogue.askInt(samples.lo, active, samples.hi, samples.second.lo, passive, samples.second.hi);
    logLine(e, samples.answerLine, {static_cast<long long>(active), static_cast<long long>(passive)});
    int species = static_cast<int>(d.nmax);
    c.line(" Type number of species");
    e.dialogue.askInt(answers::kSpeciesSize.lo, species, answers::kSpeciesSize.hi);
    logLine(e, answers::kSpeciesSize.answerLine, {static_cast<long long>(species)});
    int covariables = static_cast<int>(d.namax), environmental = static_cast<int>(d.nzmax);
    c.line(" Type number of covariables and the number of environmental variables");
    c.line(" Note: In forward selection, the number of covariables");
    c.line("       should exceed the number selected variables.");
    c.line("       Detrending-by-polynomials requires 12 extra covariables.");
    c.line("        To get full output the number of environmental variables");
    c.line("        should be 8 higher than the number actually analysed.");
    constexpr auto& variables = answers::kVariableSizes;
    e.dialogue.askInt(variables.lo, covariables, variables.hi, variables.second.lo, environmental, variables.second.hi);
    // Taken straight after the last of the size answers is read, so that it marks that answer; a
    // further round replaces it.
    e.sizesPlace = c.answerPlace();
    logLine(e, variables.answerLine,
            {static_cast<long long>(covariables), static_cast<long long>(environmental)});

    // A result of 10 is refused and 11 accepted. Automated mode and the library build stop on a
    // refusal, since replayed answers cannot be reconsidered; at the terminal the loop offers the
    // question again.
    if (d.resize(active, passive, species, covariables, environmental) <= 10) {
      if (c.automated()) c.stopMsg(" No room for species data-quitting", kConsoleOnlyStatus);
      if (c.library()) {
        c.line(std::string("Error: ") + kNoRoomForSpecies);
        e.fail(40, kNoRoomForSpecies);
      }
      c.line(" **** WARNING ****");
      c.line(" **** No room for species data");
      c.line(" **** Please try again with smaller dimensions");
      // The dimensions shown next then give 1 for the presences, whatever resize left there.
      d.idmax = 1;
    }
    showDimensions(e);
  }
}

// A name that must not be skipped: asked again at the terminal, a stop otherwise.
void askRequiredFile(Engine& e, FileUse use, std::string& name, const char* prompt, int readStatus,
                     const char* readMessage, int missingStatus, const char* missingMessage, OpenedFile* opened,
                     const std::string& defaultFrom) {
  // A failed read and an empty name are different cases with their own statuses: the first ends
  // the run at once, the second only where nobody can be asked again.
  for (;;) {
    if (!e.dialogue.askFile(use, name, prompt, opened, true, defaultFrom))
      e.fail(readStatus, e.dialogue.fileFailure(readMessage));
    if (!name.empty()) return;
    if (e.console.library()) e.fail(missingStatus, missingMessage);
    if (e.console.automated()) e.console.stopMsg(missingMessage, kConsoleOnlyStatus);
    e.console.line(" **** ERROR *** : File name required, please try again");
  }
}

// The initialization file, when the name of its value line is in force.
std::string iniNaming(const Engine& e, int line) {
  return namedByIni(e.ini, line) ? e.ini.path : std::string();
}

// The print file names each file that the initialization file made the run write (the
// screen named every output file before it was opened); `iniName` gave `defaultName`.
void printIniOutput(Engine& e, const OpenedFile& file, OutputKind kind, const std::string& defaultName,
                    const std::string& iniName) {
  // Comparing with the default tells whether the user kept the file's name or typed another. The
  // print file must be open by now, as the announcement goes there.
  if (file.opened && !iniName.empty() && file.name == defaultName)
    e.print(outputAnnouncement(file.name, OutputRequest{kind, false, iniName}));
}

// The prompt offers skipping when there is a name to keep.
std::string explanatoryPrompt(const char* base, const std::string& current) {
  return std::string(base) + (current.empty() ? "" : " (S to Skip)");
}

}  // namespace

void startDlg(Engine& e, const std::string& conFile) {
  Console& c = e.console;
  e.dims.settle();
  showBanner(e);
  showDimensions(e);

  // Has to come before the questions, because the values read become the defaults they offer.
  e.ini = readIni(e.settings);
  for (const IniResult::Unreadable& file : e.ini.unreadable)
    c.line(" " + unreadableIniText(file));
  if (!e.ini.path.empty()) c.line(" Initialization file: " + fmtio::terminalSafeName(fullName(e.ini.path, ".")));
  // Copied after readIni, so that it follows the settings as the initialization file left them.
  c.defaultLogName = e.settings.conFile;
  if (e.ini.errorLine != 0)
    for (const std::string& line : iniWarning(e)) c.line(line);

  settleAnswerSource(e, conFile);

  c.line(" Type 1 for long dialogue ");
  constexpr auto& longDialogue = answers::kLongDialogue;
  if (!e.dialogue.askInt(longDialogue.lo, e.settings.longDialogue, longDialogue.hi))
    e.fail(longDialogue.status, c.atAnswersEnd(longDialogue.refusal));
  logLine(e, longDialogue.answerLine, {static_cast<long long>(e.settings.longDialogue)});
  // In the short dialogue the sizes stay as settled at the start.
  if (e.settings.longDialogue == 1) changeSizes(e);

  EngineSettings& s = e.settings;
  // The null pointer asks for the name alone: the species file is not opened here, unlike the
  // print file below.
  askRequiredFile(e, FileUse::Species, s.speciesFile, " Type name of file with species data", 41,
                  "Error reading primary data file name", 42, "Missing species file name", nullptr, {});

  c.line("");
  c.line(" If you wish to eliminate effects of external variables from the ordination");
  c.line(" (e.g. blocks in experiments, seasons, salinity or other background variables),");
  // Covariables are optional, so an empty name is accepted and only a failed read stops the run.
  // The environmental data below work the same way.
  if (!e.dialogue.askFile(FileUse::Explanatory, s.covariableFile,
                          explanatoryPrompt(" type name of file with covariables", s.covariableFile)))
    e.fail(43, e.dialogue.fileFailure("Error reading covariables file name"));

  c.line("");
  c.line(" If you wish to relate the ordination axes to external variables,");
  if (!e.dialogue.askFile(FileUse::Explanatory, s.environmentalFile,
                          explanatoryPrompt(" type name of file with environmental data", s.environmentalFile)))
    e.fail(44, e.dialogue.fileFailure("Error reading env. variables file name"));

  // Kept before the questions overwrite the settings; printIniOutput needs the old names to see
  // whether a default was accepted.
  const std::string defaultPrint = s.printFile, defaultSol = s.solFile;
  askRequiredFile(e, FileUse::Print, s.printFile, " Type name of print file ", 45, "Error reading print file name", 46,
                  "Missing print file name", &e.files.print, iniNaming(e, kIniPrintFileLine));
  for (const std::string& line : banner()) e.print(line);
  for (std::string_view line : kManualLines) e.print(line);
  if (e.ini.errorLine != 0)
    for (const std::string& line : iniWarning(e)) e.print(line);
  printIniOutput(e, e.files.print, OutputKind::PrintFile, defaultPrint, iniNaming(e, kIniPrintFileLine));

  if (!e.dialogue.askFile(FileUse::Solution, s.solFile, " Type name of solution file for GradPlot or other program",
                          &e.files.sol, false, iniNaming(e, kIniSolFileLine)))
    e.fail(47, e.dialogue.fileFailure("Error reading SOL file name"));
  printIniOutput(e, e.files.sol, OutputKind::Solution, defaultSol, iniNaming(e, kIniSolFileLine));
  // Without a SOL file both settings drop to 0, which also rules out the table below, written only
  // at level 2.
  if (s.solFile.empty()) {
    s.solLevel = 0;
    s.solLayout = 0;
  }
  if (s.solLevel == 2) {
    // The table has no question of its own: a name that the run already uses gets no table.
    if (const std::string role = e.roleOfFile(s.specEnvFile); !role.empty()) {
      c.line(" " + inUseText(fmtio::terminalSafeName(s.specEnvFile), role) +
             ": no environment-by-species table is written");
      // Level 1 gives up the table but keeps the SOL file. Returning here skips nothing else, as
      // the table is the last step.
      s.solLevel = 1;
      return;
    }
    const std::string iniName = iniNaming(e, kIniTableLine);
    e.files.specEnv = openForWriting(c, s.specEnvFile, OutputRequest{OutputKind::SpecEnvTable, false, iniName});
    // Only the library build stops when the table cannot be opened; otherwise the run goes on
    // without it.
    if (!e.files.specEnv.opened && c.library())
      e.fail(48, "Error opening PUN file: " + fmtio::terminalSafeName(s.specEnvFile) +
                     (e.files.specEnv.failure.empty() ? "" : ": " + e.files.specEnv.failure));
    printIniOutput(e, e.files.specEnv, OutputKind::SpecEnvTable, s.specEnvFile, iniName);
  }
}

}  // namespace engine
