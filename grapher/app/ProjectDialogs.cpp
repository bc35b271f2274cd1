/*
 * Answers the project commands' requests for user input with modal Qt dialogs, file choosing and
 * clipboard access. The commands see only the abstract interface; the implementing class stays
 * local and is reached through the factory at the end. A result of false means that nothing was
 * confirmed, and the calling command gets no new input from the request.
 */
#include "ProjectDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "Clipboard.h"
#include "DeleteImportForm.h"
#include "DisplayText.h"
#include "FileDialogs.h"
#include "ProjectForms.h"
#include "PromptForms.h"

namespace gradplot {
namespace {

class QtProjectDialogs final : public grapher::ProjectDialogs {
 public:
  explicit QtProjectDialogs(QWidget* parent) : parent_(parent) {}

  // "Select From List" (226).
  bool Run(const std::string& title, const std::string& prompt, const std::vector<std::string>& names,
           std::vector<bool>& checked) override {
    // The dialog lives on the stack and owns the widgets created below as its children, so they go
    // with it on every return.
    QDialog dialog(parent_);
    dialog.setWindowTitle(platform::displayText(title));
    auto* list = new CCheckLB(&dialog);
    // A checked list shorter than names is allowed: with three names and one true flag, the first
    // is ticked and the other two start clear.
    for (std::size_t i = 0; i < names.size(); ++i) list->AddItem(platform::displayText(names[i]), i < checked.size() && checked[i]);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(platform::displayText(prompt), &dialog));
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Cancel leaves the caller's checked flags as they came in.
    if (dialog.exec() != QDialog::Accepted) return false;
    // Sized to names whatever length came in, so that flag i belongs to name i.
    checked.assign(names.size(), false);
    for (std::size_t i = 0; i < names.size(); ++i) checked[i] = list->IsChecked(static_cast<int>(i));
    return true;
  }

  // Item lists, classifications, series collections and groups have no window form in the
  // program yet: the commands stop as on Cancel.
  bool EditObjectsList(grapher::CObjectsList&, grapher::CProjectDoc&) override { return false; }
  bool RunClassifications(grapher::CProjectDoc&, int) override { return false; }
  bool RunSeriesCollections(grapher::CProjectDoc&, int) override { return false; }
  bool RunGroups(grapher::CProjectDoc&, int) override { return false; }

  bool RunImportPRC(grapher::CImportPRCDlg& dialog) override {
    return ImportPRCForm(dialog, parent_).exec() == QDialog::Accepted;
  }
  bool RunImportClipboard(grapher::CImportClipboardDlg& dialog) override {
    return ImportClipboardForm(dialog, parent_).exec() == QDialog::Accepted;
  }
  bool RunDeleteImport(grapher::CDeleteImportDlg& dialog) override {
    return DeleteImportForm(dialog, parent_).exec() == QDialog::Accepted;
  }
  bool ChooseDataFile(std::string& path) override {
    const QString chosen = platform::askOpenFile(
        parent_, {QString(), "Data Files (*.dta)|*.dta|All Files (*.*)|*.*||", QString(), QStringLiteral("Import Data File")});
    // An empty choice means the user cancelled; path keeps its former value.
    if (chosen.isEmpty()) return false;
    path = platform::pathOf(chosen);
    return true;
  }
  bool GetClipboardText(std::string& text) override { return ReadClipboardText(text); }
  // The namespace is spelled out because the plain name would find this method and call it without
  // end. The free function's nonzero result becomes true.
  bool PutClipboardText(const std::string& text) override { return gradplot::PutClipboardText(text) != 0; }
  // The project tree view refreshes itself once it is part of the program.
  void RefreshTreeView() override {}

 private:
  // Not owned; it is the parent of each dialog run here and must outlive this object.
  QWidget* parent_;
};

}  // namespace

// The caller owns the result, but parent stays owned elsewhere.
std::unique_ptr<grapher::ProjectDialogs> makeProjectDialogs(QWidget* parent) {
  return std::make_unique<QtProjectDialogs>(parent);
}

}  // namespace gradplot
