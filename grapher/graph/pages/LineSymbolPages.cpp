/*
 * Edits a line's style and width, and a symbol's type and size, starting from a record whose
 * values may be mixed. Choices, spin steps and typed texts raise changed, and Apply or Update
 * hands over what is complete and lowers it. A line goes out only as a whole, so its page fills in
 * a missing style or width as the user edits; a symbol's type and size go out separately.
 */
#include "graph/pages/LineSymbolPages.h"

namespace graph {

void LinePage::Load(const ObjectAttributes& record, unsigned uniform) {
  const bool mixed = !(uniform & kAttrLine);
  const int code = record.lineAttr.GetStyle();
  // The inverse of kStyleCodes, so the two must change together: code 2 is button 1, code 1 is
  // button 2, code 5 is button 3. Codes without a button show as Solid.
  style = mixed ? -1 : code == 2 ? 1 : code == 1 ? 2 : code == 5 ? 3 : 0;
  width.Show(record.lineAttr.width, mixed);
}

void LinePage::ChooseStyle(int index) {
  if (index < 0 || index >= static_cast<int>(kStyleCodes.size())) return;
  style = index;
  const std::optional<float> w = width.Value(nullptr);
  // Line needs a positive width, so a missing or too small one becomes the minimum; otherwise the
  // chosen style would not be applied.
  if (!w || *w < 0.0001f) width.Show(0.0001f, false);
  changed = true;
}

bool LinePage::StepWidth(int change) {
  if (!width.Step(change)) return false;
  if (style < 0) style = 0;
  changed = true;
  return true;
}

void LinePage::TypeWidth(const std::string& text) {
  // Read before Type, which can end the mixed state. Solid is assumed only on that change, once
  // the text has supplied a width.
  const bool wasMixed = width.Mixed();
  width.Type(text);
  if (wasMixed && !width.Mixed() && style < 0) style = 0;
  changed = true;
}

std::optional<LineAttr> LinePage::Line() const {
  const std::optional<float> w = width.Value(nullptr);
  // The comparison is negated so that a NaN width is refused along with zero and negative ones.
  if (style < 0 || !w || !(*w > 0)) return std::nullopt;
  LineAttr line;
  line.SetStyle(kStyleCodes[static_cast<std::size_t>(style)], *w);
  return line;
}

void LinePage::Apply(CmdAttrChange& command) {
  if (changed)
    if (const auto line = Line()) command.SetLineAttr(*line);
  changed = false;
}

void LinePage::Update(ObjectAttributes& record) {
  if (changed)
    if (const auto line = Line()) record.lineAttr = *line;
  changed = false;
}

std::optional<std::string> LinePage::Validate() const {
  std::string message;
  width.Value(&message);
  return message.empty() ? std::nullopt : std::optional(message);
}

void SymbolPage::Load(const ObjectAttributes& record, unsigned uniform) {
  const bool typeMixed = !(uniform & kAttrSymbolType);
  // Type codes outside 0..12 show as no choice, and the record's type is then kept.
  type = typeMixed || record.symbolType < 0 || record.symbolType >= kTypes ? -1 : record.symbolType;
  size.Show(record.symbolSize, !(uniform & kAttrSymbolSize));
}

void SymbolPage::ChooseType(int index) {
  if (index < 0 || index >= kTypes) return;
  type = index;
  changed = true;
}

bool SymbolPage::StepSize(int change) {
  if (!size.Step(change)) return false;
  changed = true;
  return true;
}

void SymbolPage::TypeSize(const std::string& text) {
  size.Type(text);
  changed = true;
}

void SymbolPage::Apply(CmdAttrChange& command) {
  // A missing type does not hold back the size, nor the reverse.
  if (changed) {
    if (type >= 0) command.SetSymbolType(type);
    if (const auto s = size.Value(nullptr)) command.SetSymbolSize(*s);
  }
  changed = false;
}

void SymbolPage::Update(ObjectAttributes& record) {
  if (changed) {
    if (type >= 0) record.symbolType = type;
    if (const auto s = size.Value(nullptr)) record.symbolSize = *s;
  }
  changed = false;
}

std::optional<std::string> SymbolPage::Validate() const {
  std::string message;
  size.Value(&message);
  return message.empty() ? std::nullopt : std::optional(message);
}

}  // namespace graph
