/*
 * Shows a log's print preview in place of the main window until the user is done. pages_ decides
 * which pages are shown and which moves are possible; the paging slots change it and then call
 * refresh, which brings the buttons, the page text and the drawing in line with it. PageArea reads
 * the owner's pages and printout afresh at each paint. runInPlaceOf holds its caller in a nested
 * event loop, which done ends, whether reached by the button or by closing the window.
 */
#include "log/LogPreviewWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QToolBar>
#include <algorithm>
#include <iterator>
#include <vector>

#include "dialogs/DisplayText.h"

namespace gradwin {
namespace {

// The most UTF-16 units of the main window's caption that the preview's caption takes.
constexpr qsizetype kCaptionUnits = 255;

// The caption within its units, cut between whole letters: a letter keeps its accents, and a
// letter past U+FFFF both its halves.
QString previewCaption(const QString& caption) {
  // Takes the last letter start not above the limit: with starts at 254 and 256, the cut is at
  // 254. The starts must be in rising order and begin within the limit, or std::prev would step
  // before the first.
  const std::vector<qsizetype> starts = platform::wholeLetterUnits(caption);
  return caption.left(*std::prev(std::upper_bound(starts.begin(), starts.end(), kCaptionUnits)));
}

}  // namespace

// Draws the pages shown, scaled from printer units, side by side and centred.
class LogPreviewWindow::PageArea : public QWidget {
 public:
  explicit PageArea(LogPreviewWindow& owner) : owner_(owner) {
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(shade);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const PreviewPages& pages = owner_.pages_;
    const LogPrintout& printout = owner_.printout_;
    const int count = pages.twoPages() ? 2 : 1;
    const PreviewSize size =
        previewPageSize(width() / count, height(), printout.pageWidth(), printout.pageHeight());
    if (size.width <= 0 || size.height <= 0) return;
    // The free width is shared evenly: 1000 pixels with two pages of 400 leave 200, so gaps of 66.
    const int gap = (width() - count * size.width) / (count + 1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < count; ++i) {
      const QRect target(gap + i * (size.width + gap), (height() - size.height) / 2, size.width, size.height);
      painter.fillRect(target, Qt::white);
      // Without the save and restore, the second page would be moved and scaled on top of the
      // first page's transform.
      painter.save();
      painter.translate(target.topLeft());
      // From here paintPage can draw in printer units: a page 5000 wide shown 400 wide is scaled
      // by 0.08.
      painter.scale(double(size.width) / printout.pageWidth(), double(size.height) / printout.pageHeight());
      printout.paintPage(painter, pages.first() + i);
      painter.restore();
    }
  }

 private:
  LogPreviewWindow& owner_;
};

// pages_ is built from printout_, and members are initialised in the order of their declaration,
// so printout_ must be declared first. The second argument is true for an upright or square page.
LogPreviewWindow::LogPreviewWindow(const QString& caption, LogPrintout printout, std::function<void(QWidget& owner)> print)
    : printout_(std::move(printout)),
      pages_(printout_.pageCount(), printout_.pageHeight() >= printout_.pageWidth()) {
  setWindowTitle(previewCaption(caption));
  area_ = new PageArea(*this);
  setCentralWidget(area_);

  auto* bar = addToolBar(tr("Print Preview"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QFont gadgets = bar->font();
  gadgets.setPointSize(10);
  bar->setFont(gadgets);
  previous_ = bar->addAction(tr("Previous"), this, &LogPreviewWindow::previousPage);
  next_ = bar->addAction(tr("Next"), this, &LogPreviewWindow::nextPage);
  bar->addSeparator();
  // The group is exclusive by default, so checking one of its actions unchecks the other.
  auto* group = new QActionGroup(this);
  one_ = bar->addAction(tr("One page"), this, &LogPreviewWindow::onePage);
  two_ = bar->addAction(tr("Two pages"), this, &LogPreviewWindow::twoPages);
  for (QAction* action : {one_, two_}) {
    action->setCheckable(true);
    group->addAction(action);
  }
  one_->setChecked(true);
  bar->addSeparator();
  pageText_ = new QLabel;
  pageText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pageText_->setMinimumWidth(pageText_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
  bar->addWidget(pageText_);
  bar->addSeparator();
  bar->addAction(tr("Print..."), this, [this, print = std::move(print)] { print(*this); });
  bar->addSeparator();
  bar->addAction(tr("Done"), this, &LogPreviewWindow::done);
  // Needs the actions, the label and the area made above, as it uses them all.
  refresh();
}

void LogPreviewWindow::refresh() {
  previous_->setEnabled(pages_.canGoBack());
  next_->setEnabled(pages_.canGoOn());
  two_->setEnabled(pages_.canShowTwo());
  one_->setChecked(!pages_.twoPages());
  two_->setChecked(pages_.twoPages());
  pageText_->setText(QString::fromStdString(pages_.pageText()));
  area_->update();
}

void LogPreviewWindow::previousPage() {
  pages_.back();
  refresh();
}

void LogPreviewWindow::nextPage() {
  pages_.on();
  refresh();
}

void LogPreviewWindow::onePage() {
  pages_.showOne();
  refresh();
}

void LogPreviewWindow::twoPages() {
  pages_.showTwo();
  refresh();
}

void LogPreviewWindow::done() {
  // loop_ is set only while runInPlaceOf waits, and that call then hides the window itself.
  if (loop_) loop_->quit();
  else hide();
}

void LogPreviewWindow::closeEvent(QCloseEvent* event) {
  // The close is refused, so the window stays visible until runInPlaceOf has brought the main
  // window back.
  event->ignore();
  done();
}

void LogPreviewWindow::runInPlaceOf(QWidget& mainWindow) {
  // Keeps the main window's placement, a maximised state included, over the time it is hidden. At
  // both changes one window is shown before the other is hidden, so one of them is up throughout.
  const QByteArray placement = mainWindow.saveGeometry();
  setGeometry(mainWindow.geometry());
  show();
  mainWindow.hide();
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  // The loop is a local object; a pointer left set would dangle at the next done.
  loop_ = nullptr;
  mainWindow.restoreGeometry(placement);
  mainWindow.show();
  hide();
}

}  // namespace gradwin
