#pragma once
// The application as the engine run sees it, for tests: saving commits the document, the
// engine runs on the test's thread with the recorded callbacks, the log keeps what it gets.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "io/ProjectFiles.h"
#include "run/CallbackDispatch.h"
#include "run/EngineRun.h"
#include "run/tests/RecordingEvents.h"
#include "dialogs/WriteConsent.h"

namespace runtest {

class FakeHost : public gradwin::run::RunHost {
 public:
  explicit FakeHost(gradwin::ProjectDocument& doc) : doc_(doc) {}

  bool saveProject() override {
    ++saves;
    return doc_.commit() && !saveFails;
  }
  std::optional<std::string> renameSolutionFile(const std::filesystem::path& current) override {
    renameOffered.push_back(current.string());
    if (renamedTo && renamePrompt && !platform::consentToWrite(*renamePrompt, *renamedTo)) return std::nullopt;
    return renamedTo;
  }
  gradwin::run::EngineOutcome runEngine(const std::function<gradwin::run::EngineOutcome()>& call) override {
    gradwin::run::SameThread ui;
    gradwin::run::CallbackScope scope(events, ui);
    return call();
  }
  bool appendEngineOutput(std::string text) override {
    if (!hasLog) return false;
    logged.push_back(std::move(text));
    return true;
  }
  void logMessage(const std::string& text) override { messages.push_back(text); }
  gradwin::run::DataFileStamps* dataFileStamps() override { return stamps; }
  std::vector<engine::ProjectFile> otherProjectsFiles() override { return others; }

  recording::Events events;
  std::optional<std::string> renamedTo;
  platform::UserPrompt* renamePrompt = nullptr;  // set: the rename dialog's question of every write
  bool hasLog = true;
  bool saveFails = false;  // the save reports a failure (after writing, as a full disk may)
  int saves = 0;
  std::vector<std::string> renameOffered;  // the file each rename dialog proposed
  std::vector<std::string> logged;
  std::vector<std::string> messages;  // the timed lines of the log
  gradwin::run::DataFileStamps* stamps = nullptr;  // the data files are not counted again
  std::vector<engine::ProjectFile> others;  // the files of the projects open in other windows

 private:
  gradwin::ProjectDocument& doc_;
};

}  // namespace runtest
