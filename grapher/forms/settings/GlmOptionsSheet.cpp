/*
 * Runs one options page in a dialog of its own, under a frame with a single tab. The form edits
 * page_, and accept() alone carries the values to the caller's record, which is held by reference
 * and must therefore outlive the sheet.
 */
#include "GlmOptionsSheet.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "SettingsPageForms.h"
#include "SheetFrame.h"

namespace gradplot {

GlmOptionsSheet::GlmOptionsSheet(graph::CGlmOptions& record, const std::string& caption,
                                 grapher::UserMessages& messages, bool showTips, QWidget* parent)
    : QDialog(parent), record_(record), messages_(messages), page_(record, true), frame_(new SheetFrame(tabs_, this)),
      form_(new GlmPageForm(page_, showTips)) {
  // Each byte of the caption is taken as one Latin-1 character.
  setWindowTitle(QString::fromLatin1(caption.c_str()));
  frame_->AddPage(form_, tr("GLM Options"));
  frame_->Sync();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &GlmOptionsSheet::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &GlmOptionsSheet::reject);
  layout->addWidget(buttons);
}

void GlmOptionsSheet::accept() {
  // On a message the dialog stays open with the edits in place.
  if (const auto message = page_.Validate()) {
    messages_.Show(*message, grapher::UserMessages::Icon::Exclamation, 0);
    return;
  }
  page_.Store(record_);
  QDialog::accept();
}

}  // namespace gradplot
