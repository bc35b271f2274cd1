/*
 * Holds a font choice that may be incomplete while the user is building it. Load fills it from a
 * record, the choice methods change it and end in Chosen, and Font assembles the result. The font
 * counts as mixed until both a face and a style are known, and Apply and Update hold it back until
 * then. The size is tracked apart from the font and can be applied without it.
 */
#include "graph/pages/FontPage.h"

#include <algorithm>

namespace graph {

void FontPage::Load(const ObjectAttributes& record, unsigned uniform) {
  // Shown before the test for a mixed font, so a common size appears even when the fonts differ.
  size.Show(record.fontSize, !(uniform & kAttrFontSize));
  const draw::LogFont& f = record.font;
  if (!(uniform & kAttrFont)) {
    fontMixed = true;
    face.clear();
    style = -1;
    underline = strikeOut = kIndeterminate;
    scripts_.clear();
    charSet = kNoScript;
    return;
  }
  // One font: its style shows even when its face is not installed, and choosing a face then
  // completes it.
  style = f.weight >= 700 ? (f.italic ? kBoldItalic : kBold) : (f.italic ? kItalic : kRegular);
  underline = f.underline ? kChecked : kUnchecked;
  strikeOut = f.strikeOut ? kChecked : kUnchecked;
  face = ShownFace(f.Face());
  // A face that cannot be shown leaves the font mixed, so it is not written back until a face is
  // chosen.
  fontMixed = face.empty();
  charSet = fontMixed ? kNoScript : f.charSet;
  // Needs face and charSet already set, because it drops a character set the face does not offer.
  RefillScripts();
}

bool FontPage::Listed(const std::string& name) const {
  // The match is exact, so a name that differs only in case is not listed.
  return std::any_of(faces_.begin(), faces_.end(), [&](const FontFace& listed) { return listed.name == name; });
}

std::string FontPage::ShownFace(const std::string& name) const {
  if (!name.empty() && Listed(name)) return name;
  // The function is optional, and calling an empty std::function would throw.
  const std::string drawn = drawnFace_ ? drawnFace_(name) : std::string();
  return Listed(drawn) ? drawn : std::string();
}

// Ticking underline on a mixed font without a face raises changed but leaves fontMixed set, so the
// tick is applied only once a face and a style are present.
void FontPage::Chosen() {
  if (!face.empty() && style >= 0) {
    fontMixed = false;
    if (underline == kIndeterminate) underline = kUnchecked;
    if (strikeOut == kIndeterminate) strikeOut = kUnchecked;
  }
  changed = true;
}

void FontPage::RefillScripts() {
  const auto listed =
      std::find_if(faces_.begin(), faces_.end(), [&](const FontFace& candidate) { return candidate.name == face; });
  scripts_ = listed == faces_.end() ? std::vector<FontScript>{} : listed->scripts;
  if (std::none_of(scripts_.begin(), scripts_.end(), [&](const FontScript& s) { return s.charSet == charSet; }))
    charSet = kNoScript;
}

void FontPage::ChooseFace(const std::string& name) {
  face = name;
  if (style < 0) style = kRegular;
  RefillScripts();
  Chosen();
}

void FontPage::ChooseStyle(int index) {
  if (index < kRegular || index > kBoldItalic) return;
  style = index;
  if (face.empty()) {
    face = ShownFace({});
    RefillScripts();
  }
  Chosen();
}

void FontPage::SetUnderline(bool on) {
  underline = on ? kChecked : kUnchecked;
  Chosen();
}

void FontPage::SetStrikeOut(bool on) {
  strikeOut = on ? kChecked : kUnchecked;
  Chosen();
}

void FontPage::ChooseCharSet(int set) {
  if (std::none_of(scripts_.begin(), scripts_.end(), [&](const FontScript& s) { return s.charSet == set; })) return;
  charSet = set;
  Chosen();
}

bool FontPage::StepSize(int change) {
  if (!size.Step(change)) return false;
  changed = true;
  return true;
}

void FontPage::TypeSize(const std::string& text) {
  size.Type(text);
  changed = true;
}

draw::LogFont FontPage::Font() const {
  draw::LogFont f;
  // A face of fewer than two characters, the empty one included, falls back to Arial.
  f.SetFace(face.size() >= 2 ? face : "Arial");
  // Only two weights are written: a record with weight 600 loads as Regular and goes out as 400.
  f.weight = style == kBold || style == kBoldItalic ? 700 : 400;
  f.italic = style == kItalic || style == kBoldItalic;
  f.underline = underline == kChecked;
  f.strikeOut = strikeOut == kChecked;
  // kNoScript must be replaced before the cast, which would turn -1 into 255.
  f.charSet = static_cast<std::uint8_t>(charSet == kNoScript ? kDefaultCharSet : charSet);
  return f;
}

void FontPage::Apply(CmdAttrChange& command) {
  // An empty result means there is no size to apply, so the old one is left alone.
  const std::optional<float> s = size.Value(nullptr);
  if (changed) {
    if (!fontMixed) command.SetFont(Font());
    if (s) command.SetFontSize(*s);
  }
  changed = false;
}

void FontPage::Update(ObjectAttributes& record) {
  const std::optional<float> s = size.Value(nullptr);
  if (changed) {
    if (!fontMixed) ObjectAttributes::CopyFontAttributes(record.font, Font());
    if (s) record.fontSize = *s;
  }
  changed = false;
}

std::optional<std::string> FontPage::Validate() const {
  std::string message;
  size.Value(&message);
  return message.empty() ? std::nullopt : std::optional(message);
}

}  // namespace graph
