/*
 * Provides two import dialogs and the view of the project log. The dialogs pass the user's choices
 * to their models and close only when the model accepts them. The log view is a rendering of a
 * LogDoc: Show() draws its entries and registers a callback that appends later ones, while Cut,
 * Delete and Paste change the LogDoc and then redraw everything from it. Since the shown text
 * carries marks that the log lacks, Selection() translates positions before any edit.
 */
#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "forms/ProjectForms.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/NumberEdit.h"
#include "draw/qt/FallbackText.h"
#include "forms/PromptForms.h"
#include "forms/QtUserMessages.h"

namespace gradplot {

ImportClipboardForm::ImportClipboardForm(grapher::ImportClipboardDlg& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(tr("Import data from Clipboard"));
  auto* layout = new QGridLayout(this);
  auto* typeBox = new QGroupBox(tr("Rows refer to"), this);
  auto* typeLayout = new QVBoxLayout(typeBox);
  const QString texts[4] = {tr("Species"), tr("Samples"), tr("Environm. variables"), tr("Supplem. variables")};
  const QString tips[4] = {tr("Select if the rows of data on Clipboard refer to individual species"),
                           tr("Select if the rows of data on Clipboard refer to individual samples"),
                           tr("Select if the rows of data on Clipboard refer to individual env. variables"),
                           tr("Select if the rows of data on Clipboard refer to individual suppl. variables")};
  for (int type = 0; type < 4; ++type) {
    types_[type] = new QRadioButton(texts[type], typeBox);
    types_[type]->setToolTip(tips[type]);
    typeLayout->addWidget(types_[type]);
    // toggled also fires for the button being switched off, so only the one switched on sets the
    // type.
    connect(types_[type], &QRadioButton::toggled, this, [this, type](bool on) {
      if (on) model_.SetItemType(type);
    });
  }
  layout->addWidget(typeBox, 0, 0);
  index_ = new QCheckBox(tr("First column contains indices"), this);
  index_->setToolTip(tr("Should be checked if indices of samples, species, etc. are in the first column"));
  layout->addWidget(index_, 1, 0);
  layout->addWidget(new QLabel(tr("Variable names:"), this), 0, 1, Qt::AlignBottom);
  names_ = new QListWidget(this);
  names_->setToolTip(tr("Names of variables found on Clipboard (based on analysing the first row)"));
  for (const std::string& name : model_.GetNames()) names_->addItem(platform::displayText(name));
  layout->addWidget(names_, 1, 1, 2, 1);
  rename_ = new QPushButton(tr("Rename variable..."), this);
  rename_->setToolTip(tr("You can change name of selected variable under which is imported into project"));
  rename_->setEnabled(false);
  layout->addWidget(rename_, 3, 1);
  auto* buttons = new QDialogButtonBox(this);
  import_ = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
  import_->setToolTip(tr("Click to import variables using information specified in this dialog box"));
  buttons->addButton(QDialogButtonBox::Cancel)->setToolTip(tr("Select to cancel import of variables"));
  layout->addWidget(buttons, 4, 0, 1, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(names_, &QListWidget::currentRowChanged, this, [this](int row) { rename_->setEnabled(row >= 0); });
  // The button is enabled only while there is a current row, so row is a valid index here. When
  // PromptForText() returns false, neither the model nor the list changes.
  connect(rename_, &QPushButton::clicked, this, [this] {
    const int row = names_->currentRow();
    std::string name = model_.GetNames()[row];
    if (!PromptForText(this, name, "Specify new variable name:", model_.RenameTitle(row))) return;
    model_.Rename(row, name);
    names_->item(row)->setText(platform::displayText(name));
    names_->setCurrentRow(row);
  });
  // Set before the connection below, so that showing the model's state does not call
  // SetIndexColumn().
  index_->setChecked(model_.IsIndexColumn());
  index_->setEnabled(model_.IsIndexCheckEnabled());
  connect(index_, &QCheckBox::toggled, this, [this](bool on) {
    model_.SetIndexColumn(on);
    UpdateButtons();
  });
  UpdateButtons();
  // A negative type leaves all four buttons unchecked. Otherwise the handler connected above runs
  // and hands the model its own type again.
  if (model_.GetItemType() >= 0) types_[model_.GetItemType()]->setChecked(true);
}

void ImportClipboardForm::UpdateButtons() {
  for (int type = 0; type < 4; ++type) types_[type]->setEnabled(model_.IsItemTypeEnabled(type));
  if (!model_.IsIndexColumn()) import_->setEnabled(model_.IsImportEnabled());
}

void ImportClipboardForm::accept() {
  // A false result keeps the window open, and a message appears only if the model gives a refusal
  // text.
  if (model_.OnImport()) {
    QDialog::accept();
    return;
  }
  // The dialog stays open: the user may choose another item type or clear the index box.
  if (!model_.GetRefusal().empty())
    QtUserMessages(this).Show(model_.GetRefusal(), grapher::UserMessages::Icon::Exclamation, 698);
}

// If GetMostCurves() gives 0, max() keeps the range of the edit at 1 to 1 instead of 1 to 0.
ImportPRCForm::ImportPRCForm(grapher::ImportPRCDlg& model, QWidget* parent)
    : QDialog(parent), model_(model), list_(new QListWidget(this)),
      curves_(new platform::NumberEdit(1, std::max(1, model.GetMostCurves()), this)), path_(new QLineEdit(this)) {
  setWindowTitle(tr("Create PRC Scores"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(tr("1) Select variables representing interaction Time*Treatment:"), this), 0, 0, 1, 2);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setToolTip(tr("Available regression coefficients;select which to use to calculate PRC scores"));
  for (const auto& entry : model_.GetEntries()) list_->addItem(platform::displayRow(entry.text));
  layout->addWidget(list_, 1, 0, 1, 2);
  layout->addWidget(new QLabel(tr("2) Specify how many principal\ncurves to create:"), this), 2, 0);
  curves_->setValue(0);  // no count until the user gives one
  curves_->setToolTip(tr("How many principal response curves (corresponding to RDA axes) to import"));
  layout->addWidget(curves_, 2, 1, Qt::AlignLeft);  // its arrows beside the number, not spread apart
  layout->addWidget(new QLabel(tr("3) Specify name of Gradix log file:"), this), 3, 0, 1, 2);
  path_->setToolTip(tr("Type here name of file with Gradix analysis log or click Browse button below"));
  layout->addWidget(path_, 4, 0, 1, 2);
  auto* browse = new QPushButton(tr("&Browse ..."), this);
  browse->setToolTip(tr("Click to open File Open dialog box to locate text file with Gradix log"));
  layout->addWidget(browse, 5, 0);
  connect(browse, &QPushButton::clicked, this, [this] {
    // A typed name is found beside the project, and so the dialog starts there.
    const QString start = platform::displayPath(model_.WhereToLook(platform::pathOf(path_->text())));
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Find Gradix Log File"), start,
                                                        tr("Gradix Log File (*.log);;All Files (*.*)"));
    // Cancelling the file dialog gives an empty string, and the typed path is then kept.
    if (!chosen.isEmpty()) path_->setText(chosen);
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Click to parse specified LOG file and calculate the PRC scores"));
  buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Cancel import of the PRC scores"));
  auto* meaning = new QLabel(QString::fromStdString(model_.ScoresMeaning()), this);
  meaning->setWordWrap(true);
  layout->addWidget(meaning, 6, 0, 1, 2);
  layout->addWidget(buttons, 7, 0, 1, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  resize(420, 480);
}

void ImportPRCForm::accept() {
  // Walking the list gives the rows in ascending order however they were clicked: 5 and then 2
  // gives {2, 5}.
  std::vector<int> rows;
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->isSelected()) rows.push_back(row);
  // The count goes over as typed text, leaving its checking to the model; the window closes only
  // when OnOK() returns true.
  if (model_.OnOK(rows, curves_->text().toStdString(), platform::pathOf(path_->text()))) QDialog::accept();
}

LogView::LogView(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  // The log is edited through its own commands; the text's undo history would only grow.
  document()->setUndoRedoEnabled(false);
  // Has to follow setReadOnly(), which sets these flags itself and would overwrite them.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  cut_ = AddCommand(tr("Cu&t"), {QKeySequence(Qt::CTRL | Qt::Key_X)}, &LogView::Cut);
  copy_ = AddCommand(tr("&Copy"), {QKeySequence(Qt::CTRL | Qt::Key_C)}, &LogView::Copy);
  paste_ = AddCommand(tr("&Paste"), {QKeySequence(Qt::CTRL | Qt::Key_V)}, &LogView::Paste);
  delete_ = AddCommand(tr("&Delete"), {QKeySequence(Qt::Key_Delete)}, &LogView::Delete);
  selectAll_ = AddCommand(tr("&Select all"), {QKeySequence(Qt::CTRL | Qt::Key_A)}, &LogView::SelectAll);
  connect(this, &QTextEdit::selectionChanged, this, &LogView::UpdateCommands);
  // Another program can change the clipboard, so Paste is also reconsidered on this signal.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &LogView::UpdateCommands);
  UpdateCommands();
}

// WidgetShortcut limits the keys to times when the view itself has the focus, so Ctrl+C in another
// control is left alone. The actions also form the context menu, in the order they are added.
QAction* LogView::AddCommand(const QString& text, const QList<QKeySequence>& keys, void (LogView::*command)()) {
  auto* action = new QAction(text, this);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WidgetShortcut);
  connect(action, &QAction::triggered, this, command);
  addAction(action);
  return action;
}

void LogView::UpdateCommands() {
  const bool selected = textCursor().hasSelection() && log_;
  cut_->setEnabled(selected);
  copy_->setEnabled(selected);
  delete_->setEnabled(selected);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  paste_->setEnabled(log_ && data && data->hasText());
}

// The callback set in Show() captures this view and would otherwise be called on a deleted object.
// The log must therefore still exist here.
LogView::~LogView() {
  if (log_) log_->SetEntryAdded(nullptr);
}

void LogView::Show(grapher::LogDoc& log) {
  // Unhooks the view from the former log, whose new entries would otherwise be appended to the
  // text of this one.
  if (log_ && log_ != &log) log_->SetEntryAdded(nullptr);
  log_ = &log;
  clear();
  for (const grapher::LogEntry& entry : log.GetEntries()) Append(entry);
  log.SetEntryAdded([this](const grapher::LogEntry& entry) { Append(entry); });
  UpdateCommands();
}

// Compares the key together with its modifiers, so Ctrl+C finds copy_ while a plain C gives null.
// Disabled commands are found too.
QAction* LogView::CommandOfKey(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  for (QAction* command : {cut_, copy_, paste_, delete_, selectAll_})
    if (command->shortcuts().contains(pressed)) return command;
  return nullptr;
}

// Accepting ShortcutOverride makes Qt deliver the key as an ordinary key press instead of a
// shortcut, so a window menu using the same key does not take it and keyPressEvent() receives it.
bool LogView::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && CommandOfKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QTextEdit::event(event);
}

void LogView::keyPressEvent(QKeyEvent* event) {
  QAction* command = CommandOfKey(*event);
  if (!command) return QTextEdit::keyPressEvent(event);
  // The key of a disabled command is swallowed, so it reaches neither QTextEdit nor the parent
  // widget.
  if (command->isEnabled()) command->trigger();
  event->accept();
}

// Turns the selected positions into offsets in the log, in two steps: count the characters before
// the position without the marks, then let OffsetOfShown() map that count. With a mark, "abc" and
// a closing mark at the start of the text, position 4 has three letters before it, so
// OffsetOfShown(3) is asked. Callers must have checked log_.
std::pair<std::size_t, std::size_t> LogView::Selection() const {
  const QTextCursor cursor = textCursor();
  // The marks that set names apart are the view's, not the log's.
  const QString shown = toPlainText();
  const auto letter = [&shown](int position) {
    return static_cast<std::size_t>(platform::withoutIsolates(shown.left(position)).size());
  };
  return {log_->OffsetOfShown(letter(cursor.selectionStart())), log_->OffsetOfShown(letter(cursor.selectionEnd()))};
}

void LogView::Redisplay(int caret) {
  Show(*log_);
  QTextCursor cursor(document());
  // characterCount() includes the final paragraph end, so the last valid position is one less; an
  // empty text gives 0. The limit is needed because the text may have become shorter than the
  // caret.
  cursor.setPosition(std::min(caret, document()->characterCount() - 1));
  setTextCursor(cursor);
}

void LogView::Copy() {
  if (!log_ || !textCursor().hasSelection()) return;
  const auto [from, to] = Selection();
  // Taken from the log and not from the widget, so the view's own marks stay out of the clipboard.
  QGuiApplication::clipboard()->setText(platform::displayText(log_->GetText(from, to)));
}

void LogView::Cut() {
  // Copy() must come first, because Delete() redraws the text and the selection is lost.
  Copy();
  Delete();
}

void LogView::Delete() {
  if (!log_ || !textCursor().hasSelection()) return;
  // The caret and the offsets are read before the log changes, while the shown text still matches
  // it.
  const int caret = textCursor().selectionStart();
  const auto [from, to] = Selection();
  log_->DeleteText(from, to);
  Redisplay(caret);
}

void LogView::Paste() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!log_ || !data || !data->hasText()) return;
  const QString text = data->text();
  const int caret = textCursor().selectionStart();
  // Without a selection from equals to, so no text is removed and the paste goes in at the caret.
  // The start offset stays valid after the deletion, as only text behind it is removed.
  const auto [from, to] = Selection();
  log_->DeleteText(from, to);
  log_->InsertText(from, platform::bytesOf(text));
  // The caret moves by characters and not by the bytes put into the log: five letters pasted at 10
  // leave it at 15.
  Redisplay(caret + static_cast<int>(text.size()));
}

// The type sets the look: 1 is bold blue, 2 plain blue, 3 italic red and 4 bold red, with the red
// ones in Arial; other types get plain text in the default colour.
void LogView::Append(const grapher::LogEntry& entry) {
  QTextCharFormat format;
  const bool blue = entry.type == 1 || entry.type == 2;
  const bool red = entry.type == 3 || entry.type == 4;
  format.setFontFamilies({red ? QStringLiteral("Arial") : QStringLiteral("Times New Roman")});
  format.setFontPointSize(9.6);  // 192 twips
  format.setFontWeight(entry.type == 1 || entry.type == 4 ? QFont::Bold : QFont::Normal);
  format.setFontItalic(entry.type == 3);
  if (blue) format.setForeground(QColor(8, 8, 220));
  if (red) format.setForeground(QColor(220, 0, 16));
  QTextBlockFormat block;
  block.setLeftMargin(12);        // following lines 180 twips in
  block.setTextIndent(-12);       // the first line at the margin
  // Each line left to right, a name in a right-to-left script set apart from the numbers beside it.
  block.setLayoutDirection(Qt::LeftToRight);
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  QString text = platform::isolatingRightToLeft(platform::displayText(entry.text));
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    // An entry goes on in the last block, and only a line break opens a new one. "a\nb\n" splits
    // into "a", "b" and an empty line, so the next entry starts on a line of its own.
    if (i > 0) cursor.insertBlock(block);
    if (i == 0) cursor.setBlockFormat(block);
    // A letter the entry's face lacks in its style is shown in a font that holds it.
    int at = 0;
    // Ranges are expected in ascending order without overlap. For a line of ten letters with a
    // range at 4 of length 2, letters 0 to 3 go in the entry's format, 4 and 5 in the fallback,
    // and the rest after the loop. With no ranges the whole line is inserted there.
    for (const QTextLayout::FormatRange& range : draw::FallbackFormats(lines[i], format.font())) {
      cursor.insertText(lines[i].mid(at, range.start - at), format);
      QTextCharFormat fallback = format;
      // Replaces the font properties only; the colour copied from format stays.
      fallback.setFont(range.format.font(), QTextCharFormat::FontPropertiesAll);
      cursor.insertText(lines[i].mid(range.start, range.length), fallback);
      at = range.start + range.length;
    }
    cursor.insertText(lines[i].mid(at), format);
  }
}

}  // namespace gradplot
