/*
 * One template builds the options dialog, and three small classes fix its record, page and form
 * types for GLM, GAM and loess models. The form edits the page, the page checks the values, and
 * the record is written only when accept() finds nothing to refuse.
 */
#pragma once
// The options sheet of a response model: its one options page, with OK and Cancel. OK
// validates the page and writes it into the record; Cancel leaves the record alone. Every
// model offers the page its second-predictor choices.

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>
#include <string>

#include "dialogs/DisplayText.h"
#include "forms/settings/SettingsPageForms.h"
#include "forms/settings/SheetFrame.h"
#include "graph/pages/ModelOptionPages.h"
#include "graph/pages/TabStrip.h"
#include "project/UserMessages.h"

namespace gradplot {

// PageT must be constructible from a record and a bool and offer Validate() and Store(); FormT
// must be a widget constructible from the page and showTips. Validate() gives an empty result when
// the page may be stored.
template <class RecordT, class PageT, class FormT>
class ModelOptionsSheet : public QDialog {
 public:
  // The record and the message object are kept by reference, so both must outlive the sheet.
  ModelOptionsSheet(RecordT& record, const std::string& caption, const QString& pageTitle,
                    grapher::UserMessages& messages, bool showTips, QWidget* parent = nullptr)
      : QDialog(parent), record_(record), messages_(messages), page_(record, true),
        frame_(new SheetFrame(tabs_, this)), form_(new FormT(page_, showTips)) {
    setWindowTitle(platform::displayText(caption));
    frame_->AddPage(form_, pageTitle);
    frame_->Sync();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ModelOptionsSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ModelOptionsSheet::reject);
    layout->addWidget(buttons);
  }
  PageT& Page() { return page_; }
  FormT* PageForm() const { return form_; }
  void accept() override {
    // A refusal returns before QDialog::accept(), so the dialog stays open and the user can
    // correct the entry.
    if (const auto message = page_.Validate()) {
      messages_.Show(*message, grapher::UserMessages::Icon::Exclamation, 0);
      return;
    }
    page_.Store(record_);
    QDialog::accept();
  }

 private:
  RecordT& record_;
  grapher::UserMessages& messages_;
  // The page and the tabs are declared before the frame and the form, because members are built in
  // this order: the frame is given tabs_ and the form is given page_.
  PageT page_;
  graph::TabStrip tabs_{1};
  SheetFrame* frame_;
  FormT* form_;
};

// The derived classes add no state or behaviour; each one fixes the three types and the tab title,
// while the window caption comes from the caller.
class GlmOptionsSheet : public ModelOptionsSheet<graph::GlmOptions, graph::GlmOptionsPage, GlmPageForm> {
 public:
  GlmOptionsSheet(graph::GlmOptions& record, const std::string& caption, grapher::UserMessages& messages,
                  bool showTips, QWidget* parent = nullptr)
      : ModelOptionsSheet(record, caption, QStringLiteral("GLM Options"), messages, showTips, parent) {}
};

class GamOptionsSheet : public ModelOptionsSheet<graph::GamOptions, graph::GamOptionsPage, GamPageForm> {
 public:
  GamOptionsSheet(graph::GamOptions& record, const std::string& caption, grapher::UserMessages& messages,
                  bool showTips, QWidget* parent = nullptr)
      : ModelOptionsSheet(record, caption, QStringLiteral("GAM Options"), messages, showTips, parent) {}
};

class LoessOptionsSheet : public ModelOptionsSheet<graph::LoessOptions, graph::LoessOptionsPage, LoessPageForm> {
 public:
  LoessOptionsSheet(graph::LoessOptions& record, const std::string& caption, grapher::UserMessages& messages,
                    bool showTips, QWidget* parent = nullptr)
      : ModelOptionsSheet(record, caption, QStringLiteral("Loess Model Options"), messages, showTips, parent) {}
};

}  // namespace gradplot
