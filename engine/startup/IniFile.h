#pragma once
// The initialization file: a paragraph between "*GRADIX" and "*ENDGRADIX" lines whose 32
// value lines replace the engine's defaults. Looked for as "GRADIX.INI" in the current
// folder, then as the file that GRADIXINI names, then as /etc/gradix/gradix.ini.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EngineSettings.h"
#include "dialogue/ConDialogue.h"

namespace engine {

struct IniResult {
  std::string path;   // the file that was read; empty when none opened or it had no paragraph
  int errorLine = 0;  // 0, or the value line (1-32) at which reading stopped
  std::string errorReason;  // why that line was refused, where more than its place needs telling
  // Each name tried that is there but cannot be read (no permission, a folder, a FIFO, a link
  // to nothing), with the reason: the next name is tried.
  struct Unreadable {
    std::string name;
    std::string reason;
    bool operator==(const Unreadable&) const = default;
  };
  std::vector<Unreadable> unreadable;
};

// The value lines that give answers of the dialogue their defaults (counted from 1), and the range
// the file holds each in: the answer's own from the dialogue's table, or the narrower form the
// file offers (a selection on or off, B of ln(Ay+B) as 0 or 1, no non-standard analysis and 0
// for none, the rescaling threshold 100 times, whole).
struct IniAnswerLine {
  int line;
  const char* what;
  answers::Range<int> range;
};
inline constexpr IniAnswerLine kIniAnswerLines[] = {
    {7, "linear scaling", answers::kScaling},
    {8, "unimodal scaling", answers::kScaling},
    {9, "biplot axes", answers::kBiplotAxes},
    {10, "segments", answers::kSegments},
    {11, "rescaling", answers::kRescaling},
    {12, "rescaling threshold",
     {static_cast<int>(answers::kRescalingThreshold.lo), static_cast<int>(answers::kRescalingThreshold.hi), 0}},
    {13, "downweighting", answers::kDownweighting},
    {14, "species centring", answers::kSpeciesCentring},
    {15, "sample centring", answers::kSampleCentring},
    {16, "long dialogue", answers::kLongDialogue},
    {17, "forward selection", {0, 1, 0}},
    {18, "diagnostics", answers::kDiagnostics},
    {19, "correlations", answers::kCorrelations},
    {22, "transformation", answers::kTransformation},
    {23, "B of ln(Ay+B)", {0, 1, 0}},
    {24, "analysis", {0, answers::kLastStandardAnalysis, 0}},
};
// The range of one of those lines.
constexpr const answers::Range<int>& iniAnswerRange(int line) {
  for (const IniAnswerLine& answer : kIniAnswerLines)
    if (answer.line == line) return answer.range;
  throw std::out_of_range("no answer's default on that line");
}

// The value lines that name the run's output files.
inline constexpr int kIniPrintFileLine = 29;
inline constexpr int kIniSolFileLine = 30;
inline constexpr int kIniTableLine = 31;

// Whether value line `line` was read: the lines before a failing one stay in force.
inline bool namedByIni(const IniResult& ini, int line) { return ini.errorLine == 0 || ini.errorLine > line; }

// The names tried, in order; relative ones from `currentFolder` (empty: the current folder),
// for a caller that looks ahead at a run in another folder.
std::vector<std::string> iniCandidates(const std::string& currentFolder = {});

// Reads the first candidate that opens into the settings; a device or a FIFO is not read. Values read before a failing
// line stay in force.
IniResult readIni(EngineSettings& settings, const std::vector<std::string>& candidates = iniCandidates());

// What a reader of CON files tells of a candidate it could not read, naming the file in full.
std::string unreadableIniText(const IniResult::Unreadable& file);

}  // namespace engine
