#pragma once
// The file dialog of the bitmap and PNG exports, extended with the resolution, the picture's
// resulting pixel size and (bitmaps only) the colour depth of BitmapExportOptions.
#include <QFileDialog>

#include "graph/export/BitmapExportOptions.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace gradplot {

class SaveAsBitmapDialog : public QFileDialog {
 public:
  SaveAsBitmapDialog(const QString& defaultName, graph::BitmapExportOptions& options, bool showTips,
                     QWidget* parent = nullptr);
  QComboBox* ResolutionBox() const { return resolution_; }
  QLabel* WidthText() const { return width_; }
  QLabel* HeightText() const { return height_; }
  QRadioButton* DepthButton(int depth) const { return depth == 0 ? eightBits_ : trueColour_; }

 private:
  void OnResolutionChanged(int index);

  graph::BitmapExportOptions& options_;
  QComboBox* resolution_;
  QLabel* width_;
  QLabel* height_;
  QRadioButton* eightBits_;
  QRadioButton* trueColour_;
};

}  // namespace gradplot
