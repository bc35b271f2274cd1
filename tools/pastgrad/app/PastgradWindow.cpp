#include "pastgrad/app/PastgradWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "help/ContextHelpMode.h"
#include "dialogs/DisplayText.h"
#include "files/FailureText.h"
#include "dialogs/FileDialogs.h"
#include "help/HelpService.h"
#include "io/KnownFiles.h"
#include "files/Outcome.h"
#include "dialogs/WindowThread.h"
#include "dialogs/WorkBesideWindows.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsReadMessage.h"
#include "pastgrad/app/TitleDialog.h"

namespace pastgrad {
namespace {

constexpr std::string_view kTargetFilter = "GRADIX data format|*.dta;*.env|All files (*.*)|*.*|";
// The help contexts of the controls, their command ids.
constexpr unsigned long kSaveContext = 102, kHelpContext = 108, kExitContext = 2, kUsingHelpContext = 2002;
constexpr unsigned long kOptionContexts[4] = {104, 105, 107, 109};

const char* const kInstructions[] = {"1) In your spreadsheet:", "  * any labels must be in Row 1  /  Column 1",
                                     "  * Copy your data table to the Clipboard", "2) Confirm the options below and Save"};

ClipboardContent clipboardContent() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ClipboardContent content;
  content.hasText = data && data->hasText();
  if (!content.hasText) return content;
  // The text is copied; the clipboard itself is never written to. The system gives no reason
  // when the program holding the clipboard does not hand its text over (it ended, or did not
  // answer in time): the text then comes empty, as it does when nothing was copied.
  const QString text = data->text();
  if (text.isEmpty())
    content.unread = "the program that holds it gave no text (it may have ended or not answered)";
  else
    content.text = platform::bytesOf(text);  // every letter as copied, as the user's files hold it
  return content;
}

// The command's dialogs as its worker thread asks them: each on the window's thread.
class WindowThreadDialogs : public SaveDialogs {
 public:
  explicit WindowThreadDialogs(SaveDialogs& dialogs) : dialogs_(dialogs) {}
  std::optional<std::string> askTargetPath() override {
    std::optional<std::string> path;
    platform::onWindowThread([&] { path = dialogs_.askTargetPath(); });
    return path;
  }
  std::optional<std::string> askTitle(const std::string& initial) override {
    std::optional<std::string> title;
    platform::onWindowThread([&] { title = dialogs_.askTitle(initial); });
    return title;
  }

 private:
  SaveDialogs& dialogs_;
};

}  // namespace

class PastgradWindow::OwnDialogs : public SaveDialogs {
 public:
  OwnDialogs(QWidget* parent, platform::UserPrompt& prompt) : parent_(parent), prompt_(prompt) {}
  std::optional<std::string> askTargetPath() override {
    // The initialization file is refused in the dialog, which comes back for another name; a
    // file of the suite's own is asked about by what it is.
    const auto refused = [this](const QString& name) {
      const std::string refusal = engine::initializationFileRefusal(platform::pathOf(name));
      if (!refusal.empty()) prompt_.tellAs("Pastgrad Error", refusal, platform::MessageIcon::Warning);
      return !refusal.empty();
    };
    // A name typed without an extension gets the data file's, as the filter offers it.
    const QString path = platform::askSaveFile(parent_, {QString(), kTargetFilter, "dta"}, refused, engine::knownFileText);
    if (path.isEmpty()) return std::nullopt;
    return platform::pathOf(path);
  }
  std::optional<std::string> askTitle(const std::string& initial) override {
    // The title goes into the file with the table, in UTF-8 like its labels.
    TitleDialog dialog(platform::displayText(initial), parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return platform::bytesOf(dialog.title());
  }

 private:
  QWidget* parent_;
  platform::UserPrompt& prompt_;
};

PastgradWindow::PastgradWindow(Conversion conversion, platform::UserPrompt& prompt, platform::HelpService& help,
                               platform::ProfileFile& profile, SaveDialogs* dialogs)
    : conversion_(conversion), prompt_(prompt), help_(help), profile_(profile) {
  if (!dialogs) ownDialogs_ = std::make_unique<OwnDialogs>(this, prompt_);
  dialogs_ = dialogs ? dialogs : ownDialogs_.get();
  setWindowTitle("Pastgrad");

  auto* client = new QWidget(this);
  auto* howTo = new QGroupBox(" HOW TO USE THIS PROGRAM", client);
  auto* howToLayout = new QVBoxLayout(howTo);
  for (const char* line : kInstructions) howToLayout->addWidget(new QLabel(line, howTo));

  auto* optionsGroup = new QGroupBox("OPTIONS", client);
  const char* const texts[4] = {"Species / Env. Variables (Var0001 Var0002 etc.)", "Samples (Samp0001 Samp0002 etc.)",
                                "Save in Condensed Format", "Each column is a Sample"};
  for (int i = 0; i < 4; ++i) {
    options_[i] = new QCheckBox(texts[i], optionsGroup);
    platform::ContextHelpMode::setContext(options_[i], kOptionContexts[i]);
  }
  auto* optionsLayout = new QVBoxLayout(optionsGroup);
  optionsLayout->addWidget(new QLabel("Generate labels for:", optionsGroup));
  auto* labelOptions = new QVBoxLayout;
  labelOptions->setContentsMargins(16, 0, 0, 0);  // the two stand under their heading
  labelOptions->addWidget(options_[0]);
  labelOptions->addWidget(options_[1]);
  optionsLayout->addLayout(labelOptions);
  optionsLayout->addWidget(options_[2]);
  optionsLayout->addWidget(options_[3]);

  save_ = new QPushButton("&Save", client);
  auto* helpButton = new QPushButton("&Help", client);
  auto* exit = new QPushButton("Exit", client);
  platform::ContextHelpMode::setContext(save_, kSaveContext);
  platform::ContextHelpMode::setContext(helpButton, kHelpContext);
  platform::ContextHelpMode::setContext(exit, kExitContext);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save_);
  buttons->addStretch();
  buttons->addWidget(helpButton);
  buttons->addWidget(exit);

  auto* layout = new QVBoxLayout(client);
  layout->addWidget(howTo);
  layout->addWidget(optionsGroup);
  layout->addLayout(buttons);
  setCentralWidget(client);

  QMenu* helpMenu = menuBar()->addMenu("&Help");
  helpMenu->addAction("&Contents", &help_, &platform::HelpService::showContents);
  helpMenu->addAction("&Using Help", this, [this] { help_.showContext(kUsingHelpContext); });

  optionsRead_ = readOptions(profile_);
  options_[0]->setChecked(optionsRead_.noVarNames);
  options_[1]->setChecked(optionsRead_.noSamNames);
  options_[2]->setChecked(optionsRead_.useCondensed);
  options_[3]->setChecked(optionsRead_.swap);
  // Said once the window is up; its end then writes only the options the user changed.
  if (!profile_.store().available())
    QTimer::singleShot(0, this, [this] {
      prompt_.tellAs("Pastgrad", platform::settingsReadMessage(profile_.store()), platform::MessageIcon::Warning);
    });

  connect(save_, &QPushButton::clicked, this, &PastgradWindow::save);
  connect(helpButton, &QPushButton::clicked, &help_, &platform::HelpService::showContents);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

PastgradWindow::~PastgradWindow() { storeOptions(); }

PastgradOptions PastgradWindow::optionsFromControls() const {
  return {options_[0]->isChecked(), options_[1]->isChecked(), options_[2]->isChecked(), options_[3]->isChecked()};
}

void PastgradWindow::save() {
  // The clipboard is the window thread's to read; the command then runs beside the window on
  // its copy of the text and of the options.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ClipboardContent content = clipboardContent();
  QApplication::restoreOverrideCursor();
  const PastgradOptions options = optionsFromControls();
  WindowThreadDialogs dialogs(*dialogs_);
  platform::WindowThreadPrompt prompt(prompt_);
  platform::runWithProgress(this, "Pastgrad", [&](platform::WorkProgress& progress) {
    saveClipboardTable(content, options, dialogs, prompt, conversion_, progress);
  });
}

void PastgradWindow::storeOptions() {
  if (optionsStored_) return;
  optionsStored_ = true;
  const PastgradOptions* before = profile_.store().available() ? nullptr : &optionsRead_;
  if (const platform::Outcome written = writeOptions(profile_, optionsFromControls(), before); !written)
    prompt_.tellAs("Pastgrad Error",
                   platform::cannotText("save the options in", platform::pathOf(profile_.path()), written.reason()),
                   platform::MessageIcon::Warning);
}

void PastgradWindow::closeEvent(QCloseEvent* event) {
  storeOptions();
  help_.quit();
  event->accept();
}

}  // namespace pastgrad
