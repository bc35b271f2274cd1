#pragma once
// Dialog 196 "Graph Description": the interpretation of a diagram in a rich-text view, each
// paragraph in its format and followed by its picture; "&Copy" puts it on the clipboard as
// rich text with plain text beside it.
#include <QDialog>
#include <vector>

#include "graph/describe/DiagramInterpretation.h"

class QMimeData;
class QPushButton;
class QTextEdit;

namespace gradplot {

class GraphDescriptionDialog : public QDialog {
 public:
  GraphDescriptionDialog(std::vector<graph::InterpretationBlock> blocks, bool showTips, QWidget* parent = nullptr);
  QTextEdit* Text() const { return text_; }
  QPushButton* CopyButton() const { return copy_; }
  // What "&Copy" places on the clipboard: the generated description as rich text with its
  // pictures, or, once the user has edited it, the text as the view shows it.
  std::unique_ptr<QMimeData> ClipboardData() const;
  void OnCopy();

 private:
  void Append(const graph::InterpretationBlock& block);

  std::vector<graph::InterpretationBlock> blocks_;
  QTextEdit* text_;
  QPushButton* copy_;
};

}  // namespace gradplot
