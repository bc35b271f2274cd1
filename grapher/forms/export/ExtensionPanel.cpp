#include "forms/export/ExtensionPanel.h"

#include <QFileDialog>
#include <QGridLayout>

namespace gradplot {

void AddExtensionPanel(QFileDialog& dialog, QWidget* panel) {
  // The toolkit's own dialog lays itself out on a grid; the panel spans its full width.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
  else
    dialog.layout()->addWidget(panel);
}

}  // namespace gradplot
