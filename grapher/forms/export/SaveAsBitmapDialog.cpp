/*
 * Extends a save dialog with controls that write straight into the caller's BitmapExportOptions.
 * Picking a resolution runs OnResolutionChanged, which updates the options and then shows the
 * pixel size they give. The depth buttons also write to the options, but are hidden for PNG. As
 * the options are held by reference, changes reach them at once, even if the dialog is then
 * cancelled, and they must outlive the dialog.
 */
#include "forms/export/SaveAsBitmapDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "dialogs/FileDialogs.h"
#include "forms/DialogTopic.h"
#include "forms/export/ExtensionPanel.h"

namespace gradplot {

SaveAsBitmapDialog::SaveAsBitmapDialog(const QString& defaultName, graph::BitmapExportOptions& options,
                                       bool showTips, QWidget* parent)
    : QFileDialog(parent), options_(options) {
  const bool png = options.IsPng();
  platform::setUpSaveDialog(
      *this, {defaultName,
              png ? "PNG Files (*.png)|*.png|All Files (*.*)|*.*||" : "Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||",
              png ? "png" : "bmp", png ? "Export PNG Image" : "Export Bitmap"});
  SetDialogTopic(*this, 175);

  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  resolution_ = new QComboBox(panel);
  for (const std::string& text : graph::BitmapExportOptions::ResolutionTexts())
    resolution_->addItem(QString::fromStdString(text));
  width_ = new QLabel(panel);
  height_ = new QLabel(panel);
  grid->addWidget(new QLabel(tr("Image resolution:"), panel), 0, 0);
  grid->addWidget(resolution_, 0, 1);
  grid->addWidget(new QLabel(tr("DPI"), panel), 0, 2);
  grid->addWidget(new QLabel(tr("Image size:"), panel), 1, 0);
  auto* size = new QHBoxLayout;
  size->addWidget(width_);
  size->addWidget(new QLabel(tr("X"), panel));
  size->addWidget(height_);
  size->addWidget(new QLabel(tr("pixels"), panel));
  size->addStretch();
  grid->addLayout(size, 1, 1, 1, 2);
  auto* depthLabel = new QLabel(tr("Color depth:"), panel);
  eightBits_ = new QRadioButton(tr("&8 bits"), panel);
  trueColour_ = new QRadioButton(tr("&24 bits"), panel);
  grid->addWidget(depthLabel, 0, 4);
  grid->addWidget(eightBits_, 0, 5);
  grid->addWidget(trueColour_, 1, 5);
  // Column 3 is an empty gap before the depth controls, and column 6 takes up the spare width.
  grid->setColumnMinimumWidth(3, 24);
  grid->setColumnStretch(6, 1);
  AddExtensionPanel(*this, panel);

  if (png) {
    // The casts give the list a single element type, which label and radio button pointers would
    // not agree on.
    for (QWidget* w : {static_cast<QWidget*>(depthLabel), static_cast<QWidget*>(eightBits_),
                       static_cast<QWidget*>(trueColour_)}) {
      w->hide();
      w->setEnabled(false);
    }
  } else {
    // Checked before toggled is connected, so the starting depth is not written back to the
    // options.
    DepthButton(options_.ColourDepth())->setChecked(true);
  }
  if (showTips) {
    resolution_->setToolTip(tr("Target resolution of the raster image"));
    width_->setToolTip(tr("Estimated horizontal resolution (in pixels) of the image"));
    height_->setToolTip(tr("Estimated vertical resolution (in pixels) of the image"));
    eightBits_->setToolTip(tr("Image with palette of up to 256 colors will be created"));
    trueColour_->setToolTip(tr("Image with full RGB resolution (more than 16 millions of colors)"));
  }
  connect(resolution_, &QComboBox::currentIndexChanged, this, &SaveAsBitmapDialog::OnResolutionChanged);
  // The buttons share a parent and exclude each other, so one signal covers both: "8 bits" going
  // on stores depth 0, going off stores 1.
  connect(eightBits_, &QRadioButton::toggled, this, [this](bool on) { options_.SetColourDepth(on ? 0 : 1); });
  resolution_->setCurrentIndex(options_.SelectedIndex());
  // A filled combo box already stands at index 0, and setting the index it has emits nothing; the
  // direct call fills the size labels in that case too.
  OnResolutionChanged(options_.SelectedIndex());
}

void SaveAsBitmapDialog::OnResolutionChanged(int index) {
  // The selection comes first because the pixel sizes read below depend on it.
  options_.SelectResolution(index);
  width_->setText(QString::number(options_.PixelWidth()));
  height_->setText(QString::number(options_.PixelHeight()));
}

}  // namespace gradplot
