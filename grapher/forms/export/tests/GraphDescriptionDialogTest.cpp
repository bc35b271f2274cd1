/*
 * Checks the description dialog from the interpretation blocks of a sample ordination to the text
 * view and on to the clipboard. The blocks are made with or without pictures, the dialog turns
 * them into a text document, and ClipboardData() offers that document as plain text, HTML and RTF.
 * What is copied is taken from the view as it stands, edits included.
 */
#include <gtest/gtest.h>

#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include "forms/export/GraphDescriptionDialog.h"
#include "project/imports/ConInfo.h"
#include "testing/QtTestApp.h"

namespace gradplot {
namespace {

// The pictures the view shows, by name, in order.
QStringList Pictures(const QTextDocument& document) {
  // A fragment is a run of characters in one format, so a picture is found as a fragment whose
  // format is an image format, and its name is read from there.
  QStringList names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) names << it.fragment().charFormat().toImageFormat().name();
  return names;
}

// Both locals are passed by address and end with this function, so the returned blocks must not
// refer back to them.
std::vector<graph::InterpretationBlock> SpeciesAndSamplesOfACca(bool pictures) {
  grapher::ConInfo cca;
  cca.analysisType = 5;
  cca.scalingCode = 9;
  const std::string description = "Ordination diagram\r\nwith Species and Samples\r\nthird line";
  return graph::InterpretDiagram({{1, 1, 0, false, nullptr}, {1, 2, 0, false, nullptr}}, &cca, &description,
                                 pictures);
}

TEST(GraphDescriptionDialog, ShowsTheTextWithItsPicturesAndCopiesRichText) {
  platformtest::qtApp();
  GraphDescriptionDialog dialog(SpeciesAndSamplesOfACca(true), true);
  EXPECT_EQ(dialog.windowTitle(), "Graph Description");
  const QTextDocument& document = *dialog.Text()->document();
  EXPECT_EQ(document.begin().text(), "Diagram Interpretation");
  EXPECT_EQ(document.begin().blockFormat().alignment(), Qt::AlignHCenter);
  const QString text = document.toPlainText();
  // The first two lines of the description are joined by a space and end the paragraph; the third
  // is left out.
  EXPECT_TRUE(text.contains("Ordination diagram with Species and Samples\n"));
  EXPECT_FALSE(text.contains("third line"));
  EXPECT_TRUE(text.contains("Chi-square"));
  EXPECT_EQ(Pictures(document), QStringList({"description-picture:231", "description-picture:231",
                                            "description-picture:232"}));
  // The cursor has to be back at the start after filling, so that a long text opens at its top.
  EXPECT_EQ(dialog.Text()->textCursor().position(), 0);

  const std::unique_ptr<QMimeData> data = dialog.ClipboardData();
  const QByteArray rtf = data->data("text/rtf");
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  // One \pict group for each of the three names listed above, the repeated 231 included.
  EXPECT_EQ(rtf.count("{\\pict\\pngblip"), 3);
  EXPECT_TRUE(data->text().startsWith("Diagram Interpretation\n"));
}

TEST(GraphDescriptionDialog, CopiesTheTextAsTheUserEditedIt) {
  platformtest::qtApp();
  GraphDescriptionDialog dialog(SpeciesAndSamplesOfACca(false), false);
  // A new cursor stands at position 0, so the note lands before the title.
  QTextCursor cursor(dialog.Text()->document());
  cursor.insertText("My note. ");
  const std::unique_ptr<QMimeData> data = dialog.ClipboardData();
  EXPECT_TRUE(data->text().startsWith("My note. Diagram Interpretation\n")) << data->text().toStdString();
  EXPECT_TRUE(data->html().contains("My note. "));
}

TEST(GraphDescriptionDialog, WithoutPicturesNothingButTheText) {
  platformtest::qtApp();
  GraphDescriptionDialog dialog(SpeciesAndSamplesOfACca(false), false);
  EXPECT_TRUE(Pictures(*dialog.Text()->document()).isEmpty());
  // A blank line here would be the empty paragraph of a picture that was left out.
  EXPECT_FALSE(dialog.Text()->document()->toPlainText().contains("\n\n"));
  EXPECT_FALSE(dialog.ClipboardData()->data("text/rtf").contains("\\pict"));
  EXPECT_TRUE(dialog.CopyButton()->toolTip().isEmpty());
}

}  // namespace
}  // namespace gradplot
