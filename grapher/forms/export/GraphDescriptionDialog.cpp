/*
 * Fills a rich-text view with the interpretation blocks it is given and offers them to the
 * clipboard. The constructor adds the blocks through Append and then marks the document
 * unmodified; ClipboardData relies on that mark to tell generated text from text the user has
 * changed. The blocks stay in blocks_ because the copied RTF is built from them and not from the
 * view. OnCopy passes the result to the system clipboard or reports that there is none.
 */
#include "forms/export/GraphDescriptionDialog.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "forms/export/DescriptionPictures.h"
#include "forms/export/ExportMessages.h"
#include "graph/describe/InterpretationRtf.h"

namespace gradplot {
namespace {

using Kind = graph::InterpretationBlock::Kind;

// Twips shown at 96 pixels per inch.
constexpr double Pixels(int twips) { return twips / 15.0; }

// The view finds a picture by this name, so the stored resource and the image format that refers
// to it must both take it from here; id 228 gives description-picture:228.
QString PictureName(int id) { return QStringLiteral("description-picture:%1").arg(id); }

// QImage writes to a device, so the buffer gathers the PNG data in memory; it has to be open for
// writing before the save.
QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

GraphDescriptionDialog::GraphDescriptionDialog(std::vector<graph::InterpretationBlock> blocks, bool showTips,
                                               QWidget* parent)
    : QDialog(parent), blocks_(std::move(blocks)), text_(new QTextEdit(this)), copy_(new QPushButton(tr("&Copy"), this)) {
  setWindowTitle(tr("Graph Description"));
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  auto* close = new QPushButton(tr("C&lose"), this);
  close->setDefault(true);
  if (showTips) {
    close->setToolTip(tr("Closes this dialog box"));
    copy_->setToolTip(tr("Use to copy the description to Clipboard, in Rich Text Format (RTF)"));
    text_->setToolTip(tr("Explanation of the diagram contents is listed here"));
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copy_);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(copy_, &QPushButton::clicked, this, &GraphDescriptionDialog::OnCopy);

  for (const graph::InterpretationBlock& block : blocks_) Append(block);
  // Appending counts as a change to the document, so the mark is cleared after the last block;
  // otherwise ClipboardData would take the generated text for an edited one.
  text_->document()->setModified(false);
  // Insertions can carry the view's own cursor along with the text, so it is put back to position
  // 0 and the dialog opens at the top.
  QTextCursor start(text_->document());
  text_->setTextCursor(start);
  text_->ensureCursorVisible();
  resize(600, 520);
}

// Adds one block at the end of the document, a paragraph for each line of its text and then its
// picture, so blocks have to arrive in reading order.
void GraphDescriptionDialog::Append(const graph::InterpretationBlock& block) {
  QTextCharFormat character;
  QTextBlockFormat paragraph;
  if (block.kind == Kind::kHeading) {
    character.setFontFamilies({QStringLiteral("Arial")});
    character.setFontPointSize(12.8);
    character.setFontWeight(QFont::Bold);
    character.setForeground(QColor(8, 8, 220));
    paragraph.setAlignment(Qt::AlignHCenter);
  } else {
    character.setFontFamilies({QStringLiteral("Times New Roman")});
    character.setFontPointSize(9.6);
    character.setFontWeight(block.kind == Kind::kBoldPlain ? QFont::Bold : QFont::Normal);
    paragraph.setAlignment(Qt::AlignLeft);
    // 460 twips come to about 30.7 pixels.
    paragraph.setLeftMargin(Pixels(460));
  }
  QTextCursor cursor(text_->document());
  cursor.movePosition(QTextCursor::End);
  // Read before anything is inserted: a new document already holds one empty paragraph, which the
  // first line reuses so that no blank line stands at the top.
  const bool first = text_->document()->isEmpty();
  QString text = platform::displayText(block.text).remove(QLatin1Char('\r'));
  // One closing line break is dropped, since the next block starts a paragraph of its own:
  // "a\nb\n" gives two paragraphs, while "a\n\n" still gives "a" and an empty one.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    if (first && i == 0)
      cursor.setBlockFormat(paragraph);
    else
      cursor.insertBlock(paragraph);
    // A bulleted paragraph opens with its bullet at the start indent and its text hanging at the
    // plain paragraphs' indent; its further lines keep that indent.
    if (block.kind == Kind::kBullet && i == 0) {
      QTextListFormat bullet;
      bullet.setStyle(QTextListFormat::ListDisc);
      // With no list indent the bullet paragraph is offset by its left margin alone, which puts
      // its text level with the plain paragraphs.
      bullet.setIndent(0);
      bullet.setNumberSuffix(QString());
      QTextBlockFormat hanging = paragraph;
      hanging.setLeftMargin(Pixels(460));
      hanging.setTextIndent(0);
      cursor.setBlockFormat(hanging);
      cursor.createList(bullet);
    }
    cursor.insertText(lines[i], character);
  }
  // 0 stands for no picture; a number that has no image also leaves the block with its text alone.
  if (block.picture == 0) return;
  const QImage picture = DescriptionPicture(block.picture);
  if (picture.isNull()) return;
  text_->document()->addResource(QTextDocument::ImageResource, QUrl(PictureName(block.picture)), picture);
  QTextBlockFormat pictureParagraph;
  pictureParagraph.setLeftMargin(Pixels(460));
  cursor.insertBlock(pictureParagraph);
  QTextImageFormat image;
  image.setName(PictureName(block.picture));
  cursor.insertImage(image);
}

std::unique_ptr<QMimeData> GraphDescriptionDialog::ClipboardData() const {
  // Text the user edited is copied as it stands, in the view's own rich-text form.
  if (text_->document()->isModified()) {
    auto edited = std::make_unique<QMimeData>();
    edited->setHtml(text_->document()->toHtml());
    edited->setText(text_->document()->toPlainText());
    return edited;
  }
  // Keyed by picture number, so a picture used by several blocks is encoded once; blocks without
  // one drop out because their image is null.
  std::map<int, graph::RtfPicture> pictures;
  for (const graph::InterpretationBlock& block : blocks_) {
    const QImage picture = DescriptionPicture(block.picture);
    if (picture.isNull() || pictures.count(block.picture)) continue;
    const QByteArray png = Png(picture);
    pictures[block.picture] = {png.toStdString(), picture.width(), picture.height()};
  }
  const std::string rtf = graph::InterpretationRtf(blocks_, pictures);
  auto data = std::make_unique<QMimeData>();
  const QByteArray rtfBytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
  // The same bytes go under both MIME names in use for RTF, so a program that looks for either one
  // finds them.
  data->setData(QStringLiteral("text/rtf"), rtfBytes);
  data->setData(QStringLiteral("application/rtf"), rtfBytes);
  data->setText(platform::displayText(graph::InterpretationPlainText(blocks_)));
  return data;
}

void GraphDescriptionDialog::OnCopy() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) {
    ShowExportMessage(this, "Clipboard is not available for copying!");
    return;
  }
  // The clipboard takes ownership of the data, hence the release.
  clipboard->setMimeData(ClipboardData().release());
}

}  // namespace gradplot
