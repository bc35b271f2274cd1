#include "log/LogView.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <algorithm>

#include "dialogs/DisplayText.h"
#include "dialogs/IsolatedRuns.h"
#include "draw/qt/CellRow.h"
#include "fonts/FixedPitchFont.h"
#include "log/LineEnds.h"
#include "log/LogSearchDialog.h"

namespace gradwin {
namespace {

// The log as the view shows it: each line left to right, a name in a right-to-left script set
// apart from the numbers beside it.
QString shownText(std::string_view bytes) {
  return platform::isolatingRightToLeft(platform::displayText(withoutCarriageReturns(bytes)));
}

// The log is searched in its bytes, UTF-8 as typed, without the marks that set names apart; the
// editor counts its positions in UTF-16 units, marks included.
int editorPosition(const QString& shown, const std::string& searched, std::size_t byte) {
  const qsizetype letters = QString::fromUtf8(searched.data(), static_cast<qsizetype>(byte)).size();
  qsizetype position = 0;
  for (qsizetype counted = 0; position < shown.size(); ++position) {
    if (platform::isIsolateMark(shown[position])) continue;
    if (counted++ == letters) break;
  }
  return static_cast<int>(position);
}

std::size_t bytePosition(const QString& shown, int position) {
  return static_cast<std::size_t>(platform::withoutIsolates(shown.left(position)).toUtf8().size());
}

}  // namespace

LogView::LogView(LogDocument& log, int screenFontSize, QWidget* parent) : QPlainTextEdit(parent), log_(log) {
  QFont font = platform::fixedPitchFont();
  font.setPixelSize(screenFontSize);
  font.setWeight(QFont::Normal);
  setFont(font);
  // Each letter the font lacks is drawn in one that holds it, kept to its cells.
  new draw::CellRowHighlighter(document(), font);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setCenterOnScroll(true);  // lets the newest message scroll up to the top
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A line's direction is never taken from a name that begins it.
  QTextOption option = document()->defaultTextOption();
  option.setTextDirection(Qt::LeftToRight);
  document()->setDefaultTextOption(option);
  setPlainText(shownText(log_.text()));
  log_.setListener([this](LogDocument::Change change, std::string_view appended) { showChange(change, appended); });
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_) log_.replaceEditedText(platform::bytesOf(platform::withoutIsolates(toPlainText())));
  });
}

LogView::~LogView() { log_.setListener({}); }

QMimeData* LogView::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(platform::withoutIsolates(textCursor().selection().toPlainText()));
  return data;
}

void LogView::showChange(LogDocument::Change change, std::string_view appended) {
  showing_ = true;
  if (change == LogDocument::Change::Replaced) {
    setPlainText(shownText(log_.text()));
  } else {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(shownText(appended));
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
  const QString plain = toPlainText();
  const std::string searched = platform::bytesOf(platform::withoutIsolates(plain));
  const std::size_t from = bytePosition(plain, textCursor().selectionEnd());
  const SearchRequest request = search_->request();
  auto match = gradwin::findNext(searched, request, from);
  if (!match) match = gradwin::findNext(searched, request, 0);
  if (!match) return false;
  QTextCursor cursor(document());
  cursor.setPosition(editorPosition(plain, searched, match->at));
  cursor.setPosition(editorPosition(plain, searched, match->at + match->length), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  return true;
}

void LogView::replaceSelectionAndGoOn(const QString& with) {
  const SearchRequest request = search_->request();
  const std::string selected = platform::bytesOf(platform::withoutIsolates(textCursor().selectedText()));
  if (!selected.empty() && gradwin::findNext(selected, request, 0) == SearchMatch{0, selected.size()})
    textCursor().insertText(with);
  findNext();
}

void LogView::replaceEveryMatch(const QString& with) {
  std::string searched = platform::bytesOf(platform::withoutIsolates(toPlainText()));
  if (replaceAll(searched, search_->request(), platform::bytesOf(with)) == 0) return;
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  all.insertText(platform::isolatingRightToLeft(platform::displayText(searched)));
}

}  // namespace gradwin
