#include "project/DataFileCheck.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "text/TextCuts.h"
#include "format/InputFile.h"
#include "format/InputStream.h"
#include "project/ReaderCall.h"

namespace gradwin {
namespace {

// The reader's own limit: a file the engine and the reader take, the check takes.
constexpr std::size_t kMaxLine = fmtio::kMaxInputLine;
constexpr int kSampleCapacity = 25000;
constexpr int kVarCapacity = 5000;
constexpr std::size_t kHalf = ReaderCall::kHalf;
constexpr std::size_t kShownProgressName = 254;
constexpr std::size_t kShownFailureName = 20;
// Marks the sample labels before the call: the reader never writes it as a label.
constexpr char kSentinel[kHalf] = {'\xF7', '\x7F', '\xEA', '\xAE'};

void showError(MessageBoxes* boxes, const std::string& text, int number, int help) {
  if (boxes) boxes->showNumbered(text, kBoxExclamation, number, help);
}

std::string quoted(const std::string& name) { return "File \"" + name + "\"\r\n"; }

// Failures of the read are shown with the file's last 20 characters.
std::string shownName(const std::string& name) {
  return name.size() >= kShownFailureName ? name.substr(name.size() - kShownFailureName) : name;
}

}  // namespace

bool checkDataFileText(std::istream& in, const std::string& name, MessageBoxes* boxes) {
  bool tabsPermitted = false;
  std::string line;
  for (int number = 1;; ++number) {
    const fmtio::LineRead read = fmtio::readInputLine(in, line, kMaxLine);
    if (read == fmtio::LineRead::Failed) {
      showError(boxes, "Cannot open file:\r\n" + name + "\r\n" + fmtio::readFailure(in), 5636, 3120);
      return false;
    }
    if (read == fmtio::LineRead::End) break;
    // A carriage return left inside a line ends lines the way no text file here does.
    if (line.find('\r') != std::string::npos) {
      showError(boxes, quoted(name) + " is not regular text file", 5633, 3116);
      return false;
    }
    if (read == fmtio::LineRead::TooLong) {
      showError(boxes,
                "Line " + std::to_string(number) + " too long in file\r\n\"" + name + "\"\r\nA line may hold at most " +
                    std::to_string(kMaxLine) + " characters: wrap the longer lines first.",
                5634, 3117);
      return false;
    }
    for (std::size_t column = 0; column < line.size(); ++column) {
      const auto c = static_cast<unsigned char>(line[column]);
      if (c >= 32) continue;
      if (c == '\t') {
        if (tabsPermitted) continue;
        const int answer =
            boxes ? boxes->show(quoted(name) + " contains TAB character(s)\r\n Is that permissible?",
                                kBoxYesNo | kBoxQuestion, 3118)
                  : kButtonNo;
        if (answer != kButtonYes) return false;
        tabsPermitted = true;
        continue;
      }
      char text[96];
      std::snprintf(text, sizeof text, " has non-printable character %2x\r\non line %i, column %i", c, number,
                    static_cast<int>(column + 1));
      showError(boxes, quoted(name) + text, 5635, 3119);
      return false;
    }
  }
  in.clear();
  in.seekg(0);
  return true;
}

std::optional<DataFileInfo> readDataFileInfo(const std::filesystem::path& path, const std::string& name,
                                             const DocumentServices& services) {
  {
    // Only a regular file: a FIFO would block the open and a device such as /dev/zero never ends.
    fmtio::InputStream in(path.string());
    if (!in.is_open()) {
      showError(services.boxes, "Cannot open file:\r\n" + name + "\r\n" + in.error(), 5636, 3120);
      return std::nullopt;
    }
    if (!checkDataFileText(in, name, services.boxes)) return std::nullopt;
  }
  std::optional<ReaderCall> call;
  try {
    call.emplace(kSampleCapacity, kVarCapacity);
  } catch (const std::bad_alloc&) {
    showError(services.boxes, name + ":\r\nOut of memory when reading data", 5637, 3121);
    return std::nullopt;
  }
  std::memcpy(call->sampleA.data(), kSentinel, kHalf);
  std::memcpy(call->sampleB.data(), kSentinel, kHalf);

  if (services.progress) services.progress->open("PARSING DATA FILE", name.substr(0, platform::wholeLettersWithin(name, kShownProgressName)));
  int nSamples = 0, nVars = 0;
  const int result = call->run(services.reader, path.string(), nSamples, nVars);
  if (services.progress) services.progress->close();
  if (result != 1) {
    showError(services.boxes, "Data file:" + shownName(name) + "\r\n" + call->message(), 5638, 3122);
    return std::nullopt;
  }
  // A read that passed text over (past the last label of a line) names the lines; the file is used.
  if (const std::string warning = call->message(); warning.find_first_not_of(' ') != std::string::npos && services.boxes)
    services.boxes->show(quoted(name) + warning, kBoxExclamation, 3122);
  DataFileInfo info;
  info.nSamples = nSamples;
  info.nVars = nVars;
  info.solutionFile = std::memcmp(call->sampleA.data(), kSentinel, kHalf) == 0 &&
                      std::memcmp(call->sampleB.data(), kSentinel, kHalf) == 0;
  if (info.solutionFile) {
    std::memset(call->sampleA.data(), ' ', kHalf);
    std::memset(call->sampleB.data(), ' ', kHalf);
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(nSamples); ++i) info.sampleLabels.push_back(call->sampleLabel(i));
  for (std::size_t i = 0; i < static_cast<std::size_t>(nVars); ++i) info.varLabels.push_back(call->varLabel(i));
  return info;
}

}  // namespace gradwin
