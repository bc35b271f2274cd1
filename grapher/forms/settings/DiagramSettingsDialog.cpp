/*
 * Shows five settings pages under one tab frame and writes them back together. Each page model is
 * built from the settings and edited by its form, tabs_ knows the current page, and two callbacks
 * on the frame check a page before it is left and remember the page shown. Accepting checks all
 * pages before the first one is stored, so a refused value leaves the settings as they were.
 */
#include "forms/settings/DiagramSettingsDialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "forms/DialogTopic.h"
#include "forms/settings/SettingsPageForms.h"
#include "forms/settings/SheetFrame.h"

namespace gradplot {

// A function-local static, so the page is shared by all sheets and lasts until the program ends;
// the reference lets callers set it.
int& DiagramSettingsDialog::LastPage() {
  static int page = kProperties1;
  return page;
}

DiagramSettingsDialog::DiagramSettingsDialog(graph::DiagramSettings& settings, grapher::UserMessages& messages,
                                             bool showTips, QWidget* parent)
    : QDialog(parent), settings_(settings), messages_(messages), page1_(settings), page2_(settings),
      gam_(settings.gamOptions, true), glm_(settings.glmOptions, true), loess_(settings.loessOptions, true),
      frame_(new SheetFrame(tabs_, this)) {
  setWindowTitle(tr("Diagram Settings"));
  // Each page has its topic; the model pages share theirs with the models' own option sheets.
  auto* properties1 = new Properties1Form(page1_, showTips);
  auto* properties2 = new Properties2Form(page2_, showTips);
  auto* gam = new GamPageForm(gam_, showTips);
  auto* glm = new GlmPageForm(glm_, showTips);
  auto* loess = new LoessPageForm(loess_, showTips);
  SetDialogTopic(*properties1, 237);
  SetDialogTopic(*properties2, 238);
  SetDialogTopic(*gam, 222);
  SetDialogTopic(*glm, 166);
  SetDialogTopic(*loess, 155);
  frame_->AddPage(properties1, tr("Properties 1"));
  frame_->AddPage(properties2, tr("Properties 2"));
  frame_->AddPage(gam, tr("GAM Options"));
  frame_->AddPage(glm, tr("GLM Options"));
  frame_->AddPage(loess, tr("Loess Model Options"));
  // Answers false, after showing the message, when the current page holds a value its model
  // refuses.
  frame_->canLeave = [this] {
    const auto message = Validate(tabs_.Current());
    if (message) messages_.Show(*message, grapher::UserMessages::Icon::Exclamation, 0);
    return !message;
  };
  // Only two pages are remembered: after Properties 1 and then GAM, the next sheet opens at
  // Properties 1.
  frame_->pageShown = [](int page) {
    if (page == kProperties1 || page == kGlm) LastPage() = page;
  };
  // LastPage() can be set from outside, so it is held within 0..4 before it selects a tab.
  tabs_.RequestSelect(std::clamp(LastPage(), 0, kPageCount - 1));
  frame_->Sync();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &DiagramSettingsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &DiagramSettingsDialog::reject);
  layout->addWidget(buttons);
}

std::optional<std::string> DiagramSettingsDialog::Validate(int page) const {
  switch (page) {
    case kProperties1: return page1_.Validate();
    case kProperties2: return page2_.Validate();
    case kGam: return gam_.Validate();
    case kGlm: return glm_.Validate();
    default: return loess_.Validate();
  }
}

void DiagramSettingsDialog::accept() {
  // Stops at the first page with a message and selects that page, so the user sees the field the
  // message speaks of.
  for (int page = 0; page < kPageCount; ++page)
    if (const auto message = Validate(page)) {
      tabs_.RequestSelect(page);
      frame_->Sync();
      messages_.Show(*message, grapher::UserMessages::Icon::Exclamation, 0);
      return;
    }
  page1_.Store(settings_);
  page2_.Store(settings_);
  gam_.Store(settings_.gamOptions);
  glm_.Store(settings_.glmOptions);
  loess_.Store(settings_.loessOptions);
  QDialog::accept();
}

}  // namespace gradplot
