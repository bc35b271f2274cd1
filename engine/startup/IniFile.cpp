#include "startup/IniFile.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>

#include "dialogue/ConDialogue.h"
#include "io/FileIdentity.h"
#include "format/FieldParse.h"
#include "io/KnownFiles.h"
#include "format/InputList.h"
#include "format/LineSource.h"
#include "format/ListReader.h"
#include "io/OpenFile.h"
#include "io/OutputTarget.h"
#include "format/TerminalText.h"

namespace engine {
namespace {

constexpr std::size_t kNameLineColumns = 256;

bool startsWith(const std::string& line, std::string_view prefix) { return line.compare(0, prefix.size(), prefix) == 0; }

bool isEndMarker(const std::string& line) { return startsWith(line, "*ENDGRADIX") || startsWith(line, "*endgradix"); }

bool isStartMarker(std::string line) {
  line.resize(std::min<std::size_t>(line.size(), 80));
  return startsWith(line, "*GRADIX") || startsWith(line, "*gradix");
}

// Reads the value lines one after another; each returns false on failure and leaves its
// setting unchanged.
class ValueLines {
 public:
  explicit ValueLines(fmtio::LineSource& source) : source_(source) {}

  bool integer(int lo, int& value, int hi) {
    int v = 0;
    fmtio::InputList items;
    items.integers(&v);
    if (fmtio::readList(source_, items) != fmtio::ReadStatus::Ok || v < lo || v > hi) return false;
    value = v;
    return true;
  }
  // A default of a dialogue answer: the answer's own range.
  bool integer(const answers::Range<int>& range, int& value) { return integer(range.lo, value, range.hi); }
  bool character(char& c) {
    std::string line;
    if (!source_.next(line)) return false;
    c = line.size() > 1 ? line[1] : ' ';
    return true;
  }
  // The field separator or label quote: a character that stands in numbers would split the
  // scores the SOL file holds, so readers could not tell where a value ends.
  bool delimiter(char& c, const char* what) {
    char read = c;
    if (!character(read)) return false;
    if (fmtio::standsInNumbers(read)) {
      reason_ = std::string("The ") + what + " '" + read + "' is refused: a number may hold it (digits, '.', '+', '-', 'E', 'D')";
      return false;
    }
    c = read;
    return true;
  }
  bool name(std::string& name) {
    std::string line;
    if (!source_.next(line) || isEndMarker(line)) return false;
    // A name longer than its field is refused rather than cut.
    if (line.size() > kNameLineColumns && trimmed(std::string_view(line).substr(kNameLineColumns)).size() > 0)
      return false;
    name = trimmed(line.size() > 1 ? std::string_view(line).substr(1) : std::string_view());
    return true;
  }
  bool integers(int* values, int n) {
    fmtio::InputList items;
    items.integers(values, static_cast<std::size_t>(n));
    return fmtio::readList(source_, items) == fmtio::ReadStatus::Ok;
  }
  const std::string& reason() const { return reason_; }

 private:
  fmtio::LineSource& source_;
  std::string reason_;
};

// Lines 1-31: each reads its value and stores it; false stops the paragraph there. A default
// of a dialogue answer takes its range from kIniAnswerLines; the lines the dialogue does not ask
// (the page, the SOL file's layout and level, the mirroring) keep their own.
int readValueLines(ValueLines& in, EngineSettings& s) {
  int page = 0, linear = 2, unimodal = 2, threshold = 0, specEnv = 1;
  const auto answer = [&in](int line, int& value) { return in.integer(iniAnswerRange(line), value); };
  std::vector<std::function<bool()>> lines = {
      [&] { return in.integer(0, s.solLayout, 1); },
      [&] { return in.delimiter(s.fieldSeparator, "field separator"); },
      [&] { return in.delimiter(s.labelQuote, "label quote"); },
      [&] { return in.character(s.tableEnd); },
      [&] { return in.integer(0, page, 1); },  // page mode stays off whatever it holds
      [&] { return in.integer(10, s.pageLength, 100); },
      [&] { return answer(7, linear); },
      [&] {
        if (!answer(8, unimodal)) return false;
        s.scalingCode = 10 * (unimodal + 4) + (linear + 4);
        return true;
      },
      [&] { return answer(9, s.biplotAxes); },
      [&] { return answer(10, s.segments); },
      [&] { return answer(11, s.rescalingPasses); },
      [&] {
        if (!answer(12, threshold)) return false;
        s.rescalingThreshold = threshold / 100.0;
        return true;
      },
      [&] {
        int downweighting = 0;
        if (!answer(13, downweighting)) return false;
        s.downweighting = downweighting;
        return true;
      },
      [&] { return answer(14, s.speciesCentring); },
      [&] { return answer(15, s.sampleCentring); },
      [&] { return answer(16, s.longDialogue); },
      [&] { return answer(17, s.forwardSelection); },
      [&] { return answer(18, s.diagnostics); },
      [&] {
        if (!answer(19, s.correlationOutput)) return false;
        if (s.correlationOutput >= 2) s.correlationOutput = 4;
        return true;
      },
      [&] {
        if (!in.integer(0, specEnv, 1)) return false;
        s.solLevel = specEnv + 1;
        return true;
      },
      [&] { return in.integer(0, s.independentMirroring, 1); },
      [&] { return answer(22, s.transformation); },
      [&] { return answer(23, s.logTransformB); },
      [&] { return answer(24, s.analysisNumber); },
      [&] { return in.name(s.answerFile); },
      [&] { return in.name(s.speciesFile); },
      [&] { return in.name(s.covariableFile); },
      [&] { return in.name(s.environmentalFile); },
      [&] { return in.name(s.printFile); },
      [&] { return in.name(s.solFile); },
      [&] { return in.name(s.specEnvFile); },
  };
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i]()) return static_cast<int>(i) + 1;
  return 0;
}

// Finds the paragraph and reads its lines into the settings: the value line at which reading
// stopped, or 0 when every line was read; `reason` says why a line was refused where its place
// alone would not.
int readParagraph(fmtio::LineSource& source, EngineSettings& settings, bool& found, std::string& reason) {
  std::string line;
  while (!found && source.next(line)) found = isStartMarker(line);
  if (!found) return 0;
  ValueLines in(source);
  if (const int errorLine = readValueLines(in, settings); errorLine != 0) {
    reason = in.reason();
    return errorLine;
  }
  int codes[8] = {};
  if (!in.integers(codes, 8)) return 32;
  for (std::size_t k = 0; k < 8; ++k) {
    if (codes[k] < 0 || codes[k] > 6) return 32;
    settings.outputCodes[k] = codes[k];
  }
  if (!source.next(line) || !isEndMarker(line)) return 32;
  return 0;
}

}  // namespace

std::vector<std::string> iniCandidates(const std::string& currentFolder) {
  const auto from = [&](const std::string& name) {
    return currentFolder.empty() ? name : (std::filesystem::path(currentFolder) / name).string();
  };
  std::vector<std::string> names{from(kIniFileName)};
  if (const char* fromEnvironment = std::getenv("GRADIXINI"); fromEnvironment && *fromEnvironment)
    names.emplace_back(from(fromEnvironment));
  names.emplace_back("/etc/gradix/gradix.ini");
  return names;
}

IniResult readIni(EngineSettings& settings, const std::vector<std::string>& candidates) {
  IniResult result;
  for (const std::string& name : candidates) {
    if (const std::string problem = readProblem(name, true); !problem.empty()) {
      std::error_code error;
      if (std::filesystem::symlink_status(name, error).type() != std::filesystem::file_type::not_found)
        result.unreadable.push_back({name, problem});
      continue;
    }
    fmtio::FileLineSource source(name);
    // A file whose read fails gives none of its values: the next name is tried.
    EngineSettings taken = settings;
    bool found = false;
    std::string errorReason;
    const int errorLine = readParagraph(source, taken, found, errorReason);
    if (const std::string reason = source.readFailure(); !reason.empty()) {
      result.unreadable.push_back({name, reason});
      continue;
    }
    settings = taken;
    if (found) {
      result.path = name;
      result.errorLine = errorLine;
      result.errorReason = errorReason;
    }
    return result;
  }
  return result;
}

std::string unreadableIniText(const IniResult::Unreadable& file) {
  return "Cannot read initialization file " + fmtio::terminalSafeName(fullName(file.name, ".")) + ": " + file.reason;
}

}  // namespace engine
