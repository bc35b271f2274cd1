#pragma once
// What the response models ask of the graphing program's shell: their message boxes, the
// project log their fits report to, option sheets, summaries and selection reports, the
// clipboard, and the application's default options and summary setting. Every model is made
// with the shell it asks: the program's window forms, or a stub that answers as a test or render
// program sets it.

#include <string>
#include <vector>

#include "graph/settings/ModelOptions.h"
#include "project/ProjectLog.h"
#include "project/UserMessages.h"

namespace models {

class CGlmModel;
class CGamModel;
class CLoessModel;

class ModelShell {
 public:
  virtual ~ModelShell() = default;
  // The message boxes and the log of the models' set-up and fits.
  virtual grapher::UserMessages& Messages() = 0;
  virtual grapher::ProjectLogSink& ProjectLog() = 0;
  // The GLM options sheet on the record, with its caption; true on OK (the record then holds
  // the page's values).
  virtual bool EditGlmOptions(graph::GlmOptions& options, const std::string& caption) = 0;
  // The GLM summary; true when the user keeps the model (OK), false for Skip.
  virtual bool ShowGlmSummary(const CGlmModel& model) = 0;
  // The GAM options sheet and summary, as for the GLM.
  virtual bool EditGamOptions(graph::GamOptions& options, const std::string& caption) = 0;
  virtual bool ShowGamSummary(const CGamModel& model) = 0;
  // The loess options sheet and summary, as for the GLM.
  virtual bool EditLoessOptions(graph::LoessOptions& options, const std::string& caption) = 0;
  virtual bool ShowLoessSummary(const CLoessModel& model) = 0;
  // A model selection report; true when the user wants it copied (Yes).
  virtual bool ShowReport(const std::string& report) = 0;
  virtual bool CopyToClipboard(const std::string& text) = 0;
  // The application's default GLM options, which every new model starts from.
  virtual graph::GlmOptions& DefaultGlmOptions() = 0;
  virtual graph::GamOptions& DefaultGamOptions() = 0;
  virtual graph::LoessOptions& DefaultLoessOptions() = 0;
  // Whether model summaries and selection reports are shown.
  virtual bool ShowModelSummary() const = 0;
};

class StubModelShell final : public ModelShell {
 public:
  grapher::UserMessages& Messages() override;
  grapher::ProjectLogSink& ProjectLog() override { return projectLog ? *projectLog : grapher::NoProjectLog(); }
  bool EditGlmOptions(graph::GlmOptions& options, const std::string& caption) override;
  bool ShowGlmSummary(const CGlmModel&) override { return summaryAnswer; }
  bool EditGamOptions(graph::GamOptions& options, const std::string& caption) override;
  bool ShowGamSummary(const CGamModel&) override { return summaryAnswer; }
  bool EditLoessOptions(graph::LoessOptions& options, const std::string& caption) override;
  bool ShowLoessSummary(const CLoessModel&) override { return summaryAnswer; }
  bool ShowReport(const std::string& report) override {
    reports.push_back(report);
    return reportAnswer;
  }
  bool CopyToClipboard(const std::string& text) override {
    clipboard = text;
    return clipboardWorks;
  }
  graph::GlmOptions& DefaultGlmOptions() override { return defaultGlmOptions; }
  graph::GamOptions& DefaultGamOptions() override { return defaultGamOptions; }
  graph::LoessOptions& DefaultLoessOptions() override { return defaultLoessOptions; }
  bool ShowModelSummary() const override { return showModelSummary; }

  graph::GlmOptions defaultGlmOptions;
  graph::GamOptions defaultGamOptions;
  graph::LoessOptions defaultLoessOptions;
  // The models' message boxes; none shown while null.
  grapher::UserMessages* messages = nullptr;
  // The log of the models' fits; none kept while null.
  grapher::ProjectLogSink* projectLog = nullptr;
  bool showModelSummary = false;
  bool summaryAnswer = true;
  bool reportAnswer = false;
  bool clipboardWorks = true;
  // The sheet's answer and the values it writes on OK.
  bool sheetAnswer = false;
  graph::GlmOptions sheetValues;
  graph::GamOptions gamSheetValues;
  graph::LoessOptions loessSheetValues;
  std::vector<std::string> sheetCaptions;
  std::vector<std::string> reports;
  std::string clipboard;
};

}  // namespace models
