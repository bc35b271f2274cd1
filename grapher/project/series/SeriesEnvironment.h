#pragma once
// What the series dialogs call on: the other dialogs they open, the clipboard and the project's
// modified flag. The shell and the forms give them their window form; tests script them.
#include <string>

namespace grapher {

class CSeriesCollection;
class SeriesDlg;
class AddSeriesItemsDlg;

class SeriesEnvironment {
 public:
  virtual ~SeriesEnvironment() = default;
  // The series editor (dialog 199) on a collection; true on OK.
  virtual bool EditSeries(CSeriesCollection& collection) = 0;
  // The add-items dialog (200); true on OK.
  virtual bool AddSeriesItems(AddSeriesItemsDlg& dialog) = 0;
  // The classification choice (dialog 202): the index of the chosen classification.
  virtual bool ChooseClassification(int& index) = 0;
  virtual bool PromptText(std::string& text, const std::string& prompt, const std::string& title) = 0;
  virtual bool GetClipboardText(std::string& text) = 0;
  virtual bool PutClipboardText(const std::string& text) = 0;
  virtual void SetModified() = 0;
};

}  // namespace grapher
