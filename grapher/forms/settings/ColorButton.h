#pragma once
// A push button that shows one colour: the palette buttons and the swatch of the colour and
// fill pages. A selected button is drawn sunken; a mixed swatch shows a framed "?"; an empty
// one two diagonal lines.

#include <QAbstractButton>

#include "draw/DrawTypes.h"

namespace gradplot {

class ColorButton : public QAbstractButton {
 public:
  enum class Look { Colour, Mixed, Empty };
  explicit ColorButton(QWidget* parent = nullptr);

  void SetColour(draw::ColorRef colour) { colour_ = colour; update(); }
  void SetSelected(bool selected) { selected_ = selected; update(); }
  void SetLook(Look look) { look_ = look; update(); }
  // Hatched fill of the fill page's swatch (0 none).
  void SetPattern(Qt::BrushStyle pattern) { pattern_ = pattern; update(); }
  // The id of the colour button pressed last, over all buttons.
  static int LastPressed() { return lastPressed_; }
  void SetId(int id) { id_ = id; }
  QSize sizeHint() const override { return {22, 22}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  draw::ColorRef colour_ = 0;
  bool selected_ = false;
  Look look_ = Look::Colour;
  Qt::BrushStyle pattern_ = Qt::SolidPattern;
  int id_ = 0;
  static inline int lastPressed_ = 0;
};

}  // namespace gradplot
