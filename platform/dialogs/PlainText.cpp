/*
 * Makes labels and tooltips show text literally, by fixing the label's format and by escaping the
 * tooltip's markup.
 */
#include "dialogs/PlainText.h"

#include <QLabel>
#include <QTextDocument>

namespace platform {

QLabel* plainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QString plainToolTip(const QString& text) {
  // Converting an empty text would yield paragraph tags, which are no longer empty and would count
  // as a tooltip.
  if (text.isEmpty()) return text;
  return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

}  // namespace platform
