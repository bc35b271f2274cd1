#pragma once
// The five attribute pages in window form. Each shows its page model and hands every edit to
// it; Refresh shows the model again after the sheet filled it.

#include <QWidget>
#include <array>
#include <vector>

#include "graph/pages/ColorPages.h"
#include "graph/pages/FontPage.h"
#include "graph/pages/LineSymbolPages.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace gradplot {

class ColorButton;
class SpinEdit;

// The palette, the empty-colour box, the custom-colour button and the swatch, shared by the
// colour and fill pages.
class ColorPageForm : public QWidget {
 public:
  // The tips of the swatch, the empty-colour box and the custom-colour button.
  struct Texts {
    const char* swatchTip;
    const char* emptyTip;
    const char* customTip;
  };

  ColorPageForm(graph::ColorPage& page, bool showTips, QWidget* parent = nullptr);
  virtual void Refresh();
  ColorButton* PaletteButton(int entry) const { return palette_[static_cast<std::size_t>(entry)]; }
  ColorButton* Swatch() const { return swatch_; }

 protected:
  ColorPageForm(graph::ColorPage& page, bool showTips, const Texts& texts, QWidget* parent);
  virtual void ShowSwatch();
  QWidget* extra_;  // room for the fill page's style list

 private:
  graph::ColorPage& page_;
  std::array<ColorButton*, 32> palette_{};
  QCheckBox* empty_;
  ColorButton* swatch_;
  bool guard_ = false;
};

class FillPageForm : public ColorPageForm {
 public:
  FillPageForm(graph::FillPage& page, bool showTips, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Styles() const { return styles_; }

 protected:
  void ShowSwatch() override;

 private:
  graph::FillPage& fill_;
  QListWidget* styles_;
  bool guard_ = false;
};

class LinePageForm : public QWidget {
 public:
  LinePageForm(graph::LinePage& page, bool showTips, QWidget* parent = nullptr);
  void Refresh();
  QButtonGroup* Styles() const { return styles_; }
  SpinEdit* Width() const { return width_; }

 private:
  graph::LinePage& page_;
  QButtonGroup* styles_;
  SpinEdit* width_;
};

class SymbolPageForm : public QWidget {
 public:
  SymbolPageForm(graph::SymbolPage& page, bool showTips, QWidget* parent = nullptr);
  void Refresh();
  SpinEdit* Size() const { return size_; }

 private:
  graph::SymbolPage& page_;
  QButtonGroup* types_;
  SpinEdit* size_;
};

class FontPageForm : public QWidget {
 public:
  FontPageForm(graph::FontPage& page, bool showTips, QWidget* parent = nullptr);
  void Refresh();
  SpinEdit* Size() const { return size_; }
  QComboBox* Faces() const { return faces_; }

 private:
  void ShowSample();
  graph::FontPage& page_;
  QComboBox* faces_;
  QComboBox* styles_;
  QCheckBox* strikeOut_;
  QCheckBox* underline_;
  SpinEdit* size_;
  QComboBox* scripts_;
  QLabel* sample_;
  bool guard_ = false;
};

}  // namespace gradplot
