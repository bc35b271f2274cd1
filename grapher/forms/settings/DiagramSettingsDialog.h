#pragma once
// The "Diagram Settings" sheet: "Properties 1", "Properties 2" and the default GAM, GLM and loess
// options of the global settings. OK validates and stores every page in order; Cancel changes
// nothing. The sheet opens at the page shown when it was last used.

#include <QDialog>

#include "graph/pages/DiagramPropertiesPages.h"
#include "graph/pages/ModelOptionPages.h"
#include "graph/pages/TabStrip.h"
#include "project/UserMessages.h"

namespace gradplot {

class SheetFrame;

class DiagramSettingsDialog : public QDialog {
 public:
  enum Page : int { kProperties1, kProperties2, kGam, kGlm, kLoess, kPageCount };
  DiagramSettingsDialog(graph::DiagramSettings& settings, grapher::UserMessages& messages, bool showTips,
                        QWidget* parent = nullptr);
  SheetFrame* Frame() const { return frame_; }
  graph::TabStrip& Tabs() { return tabs_; }
  graph::PropertiesPage1& Page1() { return page1_; }
  graph::PropertiesPage2& Page2() { return page2_; }
  graph::GlmOptionsPage& Glm() { return glm_; }
  void accept() override;
  // The page the sheet opens at, recorded when "Properties 1" or the GLM page is shown.
  static int& LastPage();

 private:
  std::optional<std::string> Validate(int page) const;

  graph::DiagramSettings& settings_;
  grapher::UserMessages& messages_;
  graph::PropertiesPage1 page1_;
  graph::PropertiesPage2 page2_;
  graph::GamOptionsPage gam_;
  graph::GlmOptionsPage glm_;
  graph::LoessOptionsPage loess_;
  graph::TabStrip tabs_{kPageCount};
  SheetFrame* frame_;
};

}  // namespace gradplot
