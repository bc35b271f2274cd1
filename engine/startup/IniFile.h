#pragma once
// The initialization file: a paragraph between "*GRADIX" and "*ENDGRADIX" lines whose 32
// value lines replace the engine's defaults. Looked for as "GRADIX.INI" in the current
// folder, then as the file that GRADIXINI names, then as /etc/gradix/gradix.ini.
#include <string>
#include <vector>

#include "core/EngineSettings.h"

namespace engine {

struct IniResult {
  std::string path;   // the file that was read; empty when none opened or it had no paragraph
  int errorLine = 0;  // 0, or the value line (1-32) at which reading stopped
  // Each name tried that is there but cannot be read (no permission, a folder, a FIFO, a link
  // to nothing), with the reason: the next name is tried.
  struct Unreadable {
    std::string name;
    std::string reason;
    bool operator==(const Unreadable&) const = default;
  };
  std::vector<Unreadable> unreadable;
};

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
