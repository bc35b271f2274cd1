/*
 * Declares the Qt forms for managing series collections, editing one collection and choosing items
 * to add, plus the environment that opens such windows on request. Each form keeps a reference to
 * its model and writes the user's actions into it, so the model must outlive the form.
 * QtSeriesEnvironment implements the SeriesEnvironment interface, through which dialogs, prompts
 * and the clipboard can be used without naming Qt widgets.
 */
#pragma once
// The series dialogs: the collections manager (201), the series editor (199) and the add-items
// dialog (200), each over its model in grapher/project/series.
#include <functional>
#include <vector>
#include <QDialog>

#include "forms/QtUserMessages.h"
#include "project/series/AddSeriesItemsDlg.h"
#include "project/series/SeriesCollectionsDlg.h"
#include "project/series/SeriesDlg.h"
#include "project/series/SeriesEnvironment.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace gradplot {

class AddSeriesItemsForm : public QDialog {
 public:
  AddSeriesItemsForm(grapher::AddSeriesItemsDlg& model, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  void accept() override;

 private:
  grapher::AddSeriesItemsDlg& model_;
  QListWidget* list_;
};

// Shows the series on the left and the items of the selected one on the right. Between a drag and
// the next TakeItemOrder, the right-hand list holds an order that the model does not have yet.
class SeriesForm : public QDialog {
 public:
  SeriesForm(grapher::SeriesDlg& model, QWidget* parent = nullptr);
  QListWidget* SeriesList() const { return series_; }
  QListWidget* ItemList() const { return items_; }
  void accept() override;
  // Reloads both lists from the model, so a dragged order that has not been stored is replaced by
  // the model's.
  void Refill();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeItemOrder();
  void FillItems();

  grapher::SeriesDlg& model_;
  // The widgets are created with the form as parent, so Qt deletes them along with it.
  QListWidget* series_;
  QListWidget* items_;
  QPushButton* addItems_;
  QPushButton* deleteItems_;
};

class SeriesCollectionsForm : public QDialog {
 public:
  SeriesCollectionsForm(grapher::SeriesCollectionsDlg& model, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  QCheckBox* UsedCheck() const { return used_; }
  void Refill();

 private:
  // Takes a pointer to the model method to call; its true result means the list must be refilled.
  void Run(bool (grapher::SeriesCollectionsDlg::*action)());
  // The check box and the buttons that act on the selected collection follow the selection.
  void EnableForSelection();

  grapher::SeriesCollectionsDlg& model_;
  QListWidget* list_;
  QCheckBox* used_;
  // Filled once in the constructor; EnableForSelection then enables or disables these buttons
  // together.
  std::vector<QPushButton*> needSelection_;
};

// The series dialogs' environment in windows: the forms above, the text prompt and the clipboard.
class QtSeriesEnvironment : public grapher::SeriesEnvironment {
 public:
  QtSeriesEnvironment(QWidget* parent, std::vector<int> itemNumbers, std::vector<std::string> itemLabels,
                      std::vector<std::string> classificationNames, grapher::UserMessages& messages,
                      std::function<void()> modified);
  bool EditSeries(grapher::CSeriesCollection& collection) override;
  bool AddSeriesItems(grapher::AddSeriesItemsDlg& dialog) override;
  bool ChooseClassification(int& index) override;
  bool PromptText(std::string& text, const std::string& prompt, const std::string& title) override;
  bool GetClipboardText(std::string& text) override;
  bool PutClipboardText(const std::string& text) override;
  void SetModified() override;

 private:
  // Parent window for the dialogs opened here; it is not owned.
  QWidget* parent_;
  // The lists are the environment's own, moved in at construction, so changes the caller makes to
  // its data later do not show up in dialogs opened from here.
  std::vector<int> itemNumbers_;
  std::vector<std::string> itemLabels_;
  std::vector<std::string> classificationNames_;
  grapher::UserMessages& messages_;
  std::function<void()> modified_;
};

}  // namespace gradplot
