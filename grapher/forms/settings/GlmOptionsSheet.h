#pragma once
// The options sheet of a generalised linear model: the "GLM Options" page alone, with OK and
// Cancel. OK validates the page and writes it into the record; Cancel leaves the record alone.

#include <QDialog>

#include "UserMessages.h"
#include "pages/ModelOptionPages.h"
#include "pages/TabStrip.h"

namespace gradplot {

class GlmPageForm;
class SheetFrame;

class GlmOptionsSheet : public QDialog {
 public:
  GlmOptionsSheet(graph::CGlmOptions& record, const std::string& caption, grapher::UserMessages& messages,
                  bool showTips, QWidget* parent = nullptr);
  graph::CGlmOptionsPage& Page() { return page_; }
  GlmPageForm* PageForm() const { return form_; }
  void accept() override;

 private:
  graph::CGlmOptions& record_;
  grapher::UserMessages& messages_;
  // Both callers let the page offer the interaction terms.
  graph::CGlmOptionsPage page_;
  graph::CTabStrip tabs_{1};
  SheetFrame* frame_;
  GlmPageForm* form_;
};

}  // namespace gradplot
