#pragma once
// The "Font" page: face, style, underline and strike-out, script and size.

#include <string>
#include <vector>

#include "AttrSpinValue.h"
#include "AttributePage.h"

namespace graph {

class CFontPage : public CAttributePage {
 public:
  enum Style : int { kRegular, kBold, kItalic, kBoldItalic };
  enum Check : int { kUnchecked, kChecked, kIndeterminate };
  static constexpr const char* kStyleNames[] = {"Regular", "Bold", "Italic", "Bold Italic"};

  // The faces the page lists; a record's face that is not among them shows as mixed.
  explicit CFontPage(std::vector<std::string> faces) : faces_(std::move(faces)) {}

  std::string face;  // empty: none chosen
  int style = -1;
  int underline = kUnchecked;
  int strikeOut = kUnchecked;
  int charSet = 0;
  bool fontMixed = true;
  CAttrSpinValue size{{0.005f, 0.5f, 1000, "%.3f", 20, "Invalid font size value!\r\nMust be between 0.005 and 0.5!"}};

  const std::vector<std::string>& Faces() const { return faces_; }
  // A choice of face, style, check box or script: with a face and a style the font is no
  // longer mixed and indeterminate boxes become unchecked.
  void ChooseFace(const std::string& name);
  void ChooseStyle(int index);
  void SetUnderline(bool on);
  void SetStrikeOut(bool on);
  void ChooseCharSet(int set);
  bool StepSize(int change);
  void TypeSize(const std::string& text);
  // The font the sample shows and a change applies.
  draw::LogFont Font() const;
  void Apply(CCmdAttrChange& command) override;
  void Update(CAttributes& record) override;
  std::optional<std::string> Validate() const override;

 protected:
  void Load(const CAttributes& record, unsigned uniform) override;

 private:
  void Chosen();
  std::vector<std::string> faces_;
};

}  // namespace graph
