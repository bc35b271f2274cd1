#pragma once
// The "Color" page (draw colour) and the "Fill" page (fill colour and fill style): a palette of
// 32 colours, an empty-colour box and a custom colour.

#include <array>

#include "graph/pages/AttributePage.h"

namespace graph {

// Sixteen standard colours, then sixteen of our own.
extern const std::array<draw::ColorRef, 32> kAttributePalette;
// The fill styles in list order; the index is the fill type.
extern const std::array<const char*, 13> kFillStyleNames;

class ColorPage : public AttributePage {
 public:
  enum EmptyState : int { kNotEmpty, kEmpty, kEmptyMixed };

  int selected = -1;  // palette entry, -1 none
  draw::ColorRef current = 0;
  int empty = kNotEmpty;
  bool mixed = true;

  void ClickPalette(int entry);
  // The three-state box; a click after reading its new state.
  void SetEmpty(int state);
  void SetCustom(draw::ColorRef colour);
  // The colour to take: undefined when the empty box is checked.
  Color Colour() const;
  void Apply(CmdAttrChange& command) override;
  void Update(ObjectAttributes& record) override;

 protected:
  void Load(const ObjectAttributes& record, unsigned uniform) override;
  void ShowColour(const Color& colour, bool colourMixed, bool searchPalette);

 private:
  int chosen_ = -1;  // the palette button chosen last, kept while the colour is empty
};

class FillPage : public ColorPage {
 public:
  int style = -1;  // list index, -1 none
  bool typeMixed = true;

  // "Empty" shows as "Solid" with the empty-colour box checked.
  void ChooseStyle(int index);
  void Apply(CmdAttrChange& command) override;
  void Update(ObjectAttributes& record) override;

 protected:
  void Load(const ObjectAttributes& record, unsigned uniform) override;
};

}  // namespace graph
