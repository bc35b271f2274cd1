/*
 * Turns the log's box and save-name requests into Qt dialogs and turns the user's choice back into
 * the log's own values. A box request has its icon and buttons mapped one way and the pressed
 * button mapped back. A save request goes through a file dialog whose filter list is rebuilt from
 * the bar-separated form. The last accepted filter is the one piece of state carried from one save
 * dialog to the next.
 */
#include "app/QtLogPrompts.h"

#include <QFileDialog>
#include <QStringList>

#include "app/GradwinAboutBox.h"
#include "dialogs/DisplayText.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBox.h"
#include "io/KnownFiles.h"

namespace gradwin {

// The pieces alternate between name and pattern, and Qt needs just the name, which already holds
// the pattern in brackets. "Text (*.txt)|*.txt|All (*)|*|" splits into four pieces, of which 0 and
// 2 are kept, giving "Text (*.txt);;All (*)". The empty piece after a closing bar is skipped, and
// a last name without a pattern is dropped.
QString dialogFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|', Qt::SkipEmptyParts);
  QStringList names;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) names << parts[i];
  return names.join(QStringLiteral(";;"));
}

namespace {

// Information leaves the switch by break, so the return below it also serves as the result for a
// value outside the enumeration.
platform::MessageIcon iconOf(LogIcon icon) {
  switch (icon) {
    case LogIcon::Question: return platform::MessageIcon::Question;
    case LogIcon::Exclamation: return platform::MessageIcon::Warning;
    case LogIcon::Information: break;
  }
  return platform::MessageIcon::Information;
}

platform::MessageBox::Buttons buttonsOf(LogButtons buttons) {
  switch (buttons) {
    case LogButtons::OkCancel: return platform::MessageBox::Buttons::OkCancel;
    case LogButtons::YesNo: return platform::MessageBox::Buttons::YesNo;
    case LogButtons::YesNoCancel: return platform::MessageBox::Buttons::YesNoCancel;
    case LogButtons::Ok: break;
  }
  return platform::MessageBox::Buttons::Ok;
}

LogAnswer answerOf(platform::MessageBox::Answer answer) {
  switch (answer) {
    case platform::MessageBox::Answer::Yes: return LogAnswer::Yes;
    case platform::MessageBox::Answer::No: return LogAnswer::No;
    case platform::MessageBox::Answer::Cancel: return LogAnswer::Cancel;
    case platform::MessageBox::Answer::Ok: break;
  }
  return LogAnswer::Ok;
}

}  // namespace

LogAnswer QtLogPrompts::show(const LogBox& box) {
  std::function<void()> help;
  // The help callback stays empty when the box has no help context or no help opener was given.
  // The context number is copied into the lambda, so it does not depend on the box.
  if (box.helpContext != 0 && openHelp_) help = [this, id = box.helpContext] { openHelp_(id); };
  platform::MessageBox dialog(owner_(), QString::fromLatin1(kProductName), platform::displayText(boxText(box)),
                              iconOf(box.icon), buttonsOf(box.buttons), std::move(help));
  if (box.noByDefault) dialog.setDefaultAnswer(platform::MessageBox::Answer::No);
  return answerOf(dialog.answer());
}

std::optional<std::string> QtLogPrompts::saveFileName(const LogSaveRequest& request) {
  QFileDialog dialog(owner_(), QString::fromStdString(request.title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(dialogFilter(request.filter));
  // The filter list has to be set first, because the remembered filter is selected from it.
  if (!chosenFilter_.isEmpty()) dialog.selectNameFilter(chosenFilter_);
  dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  dialog.selectFile(QString::fromStdString(request.proposedPath));
  const auto refused = [&request](const QString& path) {
    // A request without a refusal function accepts every path here.
    return request.refuses && request.refuses(path.toStdString());
  };
  // A file of the suite's own (another project's CON file, an earlier run's print file) is
  // asked about by what it is.
  if (!platform::runSaveDialog(dialog, refused, engine::knownFileText)) return std::nullopt;
  // Reached after an accepted dialog, so a cancelled one leaves the remembered filter as it was.
  chosenFilter_ = dialog.selectedNameFilter();
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace gradwin
