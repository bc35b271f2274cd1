// The attribute sheets and the diagram settings, every page, for the screenshot program.
#include <QTreeWidget>

#include "forms/screens/Screens.h"
#include "forms/settings/AttributeSheetForms.h"
#include "forms/settings/DiagramSettingsDialog.h"
#include "forms/settings/SheetFrame.h"
#include "testing/Screenshots.h"

namespace {

// Saves each page of a sheet, shown through its tab strip.
bool SavePages(QWidget& window, graph::TabStrip& tabs, gradplot::SheetFrame& frame, const QDir& folder,
               const QString& name, const QStringList& pages) {
  // The position in the page list is the tab number, so the names must be given in tab order. Name
  // "gradplot-properties" with page "color" is saved as "gradplot-properties-color".
  bool saved = true;
  for (int page = 0; page < pages.size(); ++page) {
    tabs.RequestSelect(page);
    // The tab strip only holds the selection; Sync brings the frame in line with it before the
    // picture is taken.
    frame.Sync();
    saved = platformtest::saveWindow(window, folder, name + "-" + pages[page]) && saved;
  }
  return saved;
}

// The first tree item whose label path matches.
QTreeWidgetItem* Find(QTreeWidget& tree, const QStringList& path) {
  // Null stands for the tree itself, so the first label is looked up among the top-level items and
  // the next ones among the children of the last match. An empty path therefore returns null.
  QTreeWidgetItem* item = nullptr;
  for (const QString& label : path) {
    QTreeWidgetItem* next = nullptr;
    const int count = item ? item->childCount() : tree.topLevelItemCount();
    for (int i = 0; i < count && !next; ++i) {
      QTreeWidgetItem* child = item ? item->child(i) : tree.topLevelItem(i);
      if (child->text(0) == label) next = child;
    }
    // One missing label ends the search: for "Samples", "Symbols", "Class 3", a tree without
    // "Symbols" gives null and never a partial match.
    if (!next) return nullptr;
    item = next;
  }
  return item;
}

}  // namespace

bool SaveSettingsScreens(const QDir& folder) {
  NoMessages messages;
  bool saved = true;
  const QStringList attributePages{"color", "line", "fill", "symbol", "font"};

  graph::DiagramSettings settings;
  settings.glmOptions.selection = true;
  // The page number is static, so it is set before the dialog is built to start from the first
  // page.
  gradplot::DiagramSettingsDialog::LastPage() = 0;
  gradplot::DiagramSettingsDialog diagramSettings(settings, messages, true);
  saved = SavePages(diagramSettings, diagramSettings.Tabs(), *diagramSettings.Frame(), folder,
                    "gradplot-diagram-settings", {"properties1", "properties2", "gam", "glm", "loess"}) &&
          saved;

  // Symbols of two classes: every attribute applies, the colours differ.
  graph::CDiagrAttributes table;
  graph::CompAttributes selection;
  // Merging two records of the same kind leaves their common values definite and makes the
  // differing ones mixed.
  selection.Merge(table.symbols[1][0]);
  selection.Merge(table.symbols[1][5]);
  // The font bits are added by hand so that the font page applies as well, and the face is set to
  // the application's font to give that page a name to show.
  selection.mask |= graph::kAttrFont | graph::kAttrFontSize;
  selection.font.SetFace(QApplication::font().family().toStdString());
  gradplot::PropertiesSheet properties(messages, true);
  properties.SetSelection(&selection, nullptr);
  // SetSelection loads the pages only when the window is active, which it is not yet, so the model
  // is activated and the sheet refreshed by hand.
  properties.Model().Activate();
  properties.Sheet()->Refresh();
  saved = SavePages(properties, properties.Model().tabs, *properties.Sheet()->Frame(), folder, "gradplot-properties",
                    attributePages) &&
          saved;

  gradplot::VisualAttributesDialog visual(table, messages, true);
  QTreeWidgetItem* item = Find(*visual.Tree(), {"Samples", "Symbols", "Class 3"});
  if (item) {
    // The path has three labels, so a match has both a parent and a grandparent. They are opened
    // first because the dialog's constructor collapses the tree.
    visual.Tree()->expandItem(item->parent()->parent());
    visual.Tree()->expandItem(item->parent());
    visual.Tree()->setCurrentItem(item);
  }
  visual.resize(760, 480);
  saved = platformtest::saveWindow(visual, folder, "gradplot-visual-attributes-symbols", false) && saved;
  // Changing the current item runs the dialog's Select, which stores the symbol page values and
  // loads the label record before the pages are saved.
  visual.Tree()->setCurrentItem(Find(*visual.Tree(), {"Species", "Labels"}));
  saved = SavePages(visual, visual.Pages().tabs, *visual.Sheet()->Frame(), folder, "gradplot-visual-attributes",
                    attributePages) &&
          saved;
  return saved;
}
