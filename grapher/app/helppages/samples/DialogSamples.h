#pragma once
// Every dialog and sheet page of gradplot that has a help page, built as the program shows it on
// a small example project, so that its page can be written from the controls it really has.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace gradplot::helppages {

struct DialogSample {
  int number;  // the dialog's number; its topic is kDialogTopicBase + number
  // Builds the window the user meets this dialog in: the dialog itself or, for a page of a
  // sheet, the whole sheet (the page carries its own topic).
  std::function<std::unique_ptr<QWidget>()> make;
};

// Holds the example project and settings the samples show; it outlives every window it made.
class DialogSamples {
 public:
  DialogSamples();
  ~DialogSamples();
  DialogSamples(const DialogSamples&) = delete;
  DialogSamples& operator=(const DialogSamples&) = delete;

  const std::vector<DialogSample>& all() const { return samples_; }

 private:
  struct Data;
  std::unique_ptr<Data> data_;
  std::vector<DialogSample> samples_;
};

}  // namespace gradplot::helppages
