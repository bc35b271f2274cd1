#include "log/LogView.h"

#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "fonts/FixedPitchFont.h"
#include "log/LineEnds.h"
#include "log/LogSearchDialog.h"

namespace gradwin {

LogView::LogView(LogDocument& log, int screenFontSize, QWidget* parent) : QPlainTextEdit(parent), log_(log) {
  QFont font = platform::fixedPitchFont();
  font.setPixelSize(screenFontSize);
  font.setWeight(QFont::Normal);
  setFont(font);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setCenterOnScroll(true);  // lets the newest message scroll up to the top
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setPlainText(QString::fromLatin1(withoutCarriageReturns(log_.text())));
  log_.setListener([this](LogDocument::Change change, std::string_view appended) { showChange(change, appended); });
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_) log_.replaceEditedText(toPlainText().toLatin1().toStdString());
  });
}

LogView::~LogView() { log_.setListener({}); }

void LogView::showChange(LogDocument::Change change, std::string_view appended) {
  showing_ = true;
  if (change == LogDocument::Change::Replaced) {
    setPlainText(QString::fromLatin1(withoutCarriageReturns(log_.text())));
  } else {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const std::string shown = withoutCarriageReturns(appended);
    end.insertText(QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size())));
    if (change == LogDocument::Change::MessageAppended) keepLastLinesInView();
  }
  showing_ = false;
}

// A new message and the empty line after it stand at the top of the window; the view never
// scrolls back up for it.
void LogView::keepLastLinesInView() {
  const int lines = document()->blockCount();
  if (lines <= 2) return;
  QScrollBar* bar = verticalScrollBar();
  if (bar->value() < lines - 2) bar->setValue(lines - 2);
}

void LogView::showLineAtTop(std::size_t line) {
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(static_cast<int>(std::min<std::size_t>(line, static_cast<std::size_t>(bar->maximum()))));
}

void LogView::openSearch(bool withReplace) {
  if (!search_) {
    search_ = new LogSearchDialog(this);
    connect(search_, &LogSearchDialog::findNextRequested, this, &LogView::findNext);
    connect(search_, &LogSearchDialog::replaceRequested, this,
            [this] { replaceSelectionAndGoOn(search_->replacement()); });
    connect(search_, &LogSearchDialog::replaceAllRequested, this, [this] { replaceEveryMatch(search_->replacement()); });
  }
  search_->setReplacing(withReplace);
  search_->show();
  search_->raise();
}

void LogView::find() { openSearch(false); }
void LogView::replace() { openSearch(true); }

bool LogView::findNext() {
  if (!search_) {
    find();
    return false;
  }
  const std::string shown = toPlainText().toLatin1().toStdString();
  const auto from = static_cast<std::size_t>(textCursor().selectionEnd());
  const SearchRequest request = search_->request();
  auto at = gradwin::findNext(shown, request, from);
  if (!at) at = gradwin::findNext(shown, request, 0);
  if (!at) return false;
  QTextCursor cursor(document());
  cursor.setPosition(static_cast<int>(*at));
  cursor.setPosition(static_cast<int>(*at + request.what.size()), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  return true;
}

void LogView::replaceSelectionAndGoOn(const QString& with) {
  const SearchRequest request = search_->request();
  const std::string selected = textCursor().selectedText().toLatin1().toStdString();
  if (!selected.empty() && gradwin::findNext(selected, request, 0) == 0u && selected.size() == request.what.size())
    textCursor().insertText(with);
  findNext();
}

void LogView::replaceEveryMatch(const QString& with) {
  std::string shown = toPlainText().toLatin1().toStdString();
  if (replaceAll(shown, search_->request(), with.toLatin1().toStdString()) == 0) return;
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  all.insertText(QString::fromLatin1(shown));
}

}  // namespace gradwin
