#pragma once
// The "Font" page: face, style, underline and strike-out, script and size.

#include <functional>
#include <string>
#include <vector>

#include "graph/pages/AttributePage.h"
#include "graph/pages/AttrSpinValue.h"

namespace graph {

// A script a face offers, by the character-set number that a font records.
struct FontScript {
  std::string name;
  int charSet = 0;
};

struct FontFace {
  std::string name;
  std::vector<FontScript> scripts;
};

class FontPage : public AttributePage {
 public:
  enum Style : int { kRegular, kBold, kItalic, kBoldItalic };
  enum Check : int { kUnchecked, kChecked, kIndeterminate };
  static constexpr const char* kStyleNames[] = {"Regular", "Bold", "Italic", "Bold Italic"};
  static constexpr int kNoScript = -1;
  static constexpr int kDefaultCharSet = 1;

  // The family a face name is drawn in: the name itself when it is installed, else the one the
  // system puts in its place (the default family for an empty name).
  using DrawnFace = std::function<std::string(const std::string&)>;

  // The faces the page lists. A record's face that is not among them shows as the face it is
  // drawn in when that one is listed, else as no face.
  explicit FontPage(std::vector<FontFace> faces, DrawnFace drawnFace = {})
      : faces_(std::move(faces)), drawnFace_(std::move(drawnFace)) {}

  std::string face;  // empty: none chosen
  int style = -1;
  int underline = kUnchecked;
  int strikeOut = kUnchecked;
  int charSet = kNoScript;  // the chosen script's character set
  bool fontMixed = true;
  AttrSpinValue size{{0.005f, 0.5f, 1000, "%.3f", 20, "Font size"}};

  const std::vector<FontFace>& Faces() const { return faces_; }
  // The scripts of the chosen face; none while the font is mixed.
  const std::vector<FontScript>& Scripts() const { return scripts_; }
  // A choice of face, style, check box or script: with a face and a style the font is no
  // longer mixed and indeterminate boxes become unchecked. A face chosen while no style is shown
  // takes Regular, and a style chosen while no face is shown the default family, so that a choice
  // is always applied as shown.
  void ChooseFace(const std::string& name);
  void ChooseStyle(int index);
  void SetUnderline(bool on);
  void SetStrikeOut(bool on);
  void ChooseCharSet(int set);
  bool StepSize(int change);
  void TypeSize(const std::string& text);
  // The font the sample shows and a change applies.
  draw::LogFont Font() const;
  void Apply(CmdAttrChange& command) override;
  void Update(ObjectAttributes& record) override;
  std::optional<std::string> Validate() const override;

 protected:
  void Load(const ObjectAttributes& record, unsigned uniform) override;

 private:
  void Chosen();
  // Lists the scripts of the face; the chosen one stays chosen when the face has it.
  void RefillScripts();
  bool Listed(const std::string& name) const;
  // The listed face a record's face name shows as; empty when there is none.
  std::string ShownFace(const std::string& name) const;
  std::vector<FontFace> faces_;
  DrawnFace drawnFace_;
  std::vector<FontScript> scripts_;
};

}  // namespace graph
