#pragma once
// The "Line" page (style and width) and the "Symbol" page (type and size).

#include <array>

#include "graph/pages/AttributePage.h"
#include "graph/pages/AttrSpinValue.h"

namespace graph {

class LinePage : public AttributePage {
 public:
  // The radio buttons Solid, Dotted, Dashed, Empty and their line style codes.
  static constexpr std::array<int, 4> kStyleCodes = {0, 2, 1, 5};

  int style = -1;  // radio index, -1 none
  AttrSpinValue width{{0.0001f, 0.05f, 10000, "%.4f", 0, "Line width"}};

  void ChooseStyle(int index);
  // Spin steps and typing take Solid when no style was chosen.
  bool StepWidth(int change);
  void TypeWidth(const std::string& text);
  void Apply(CmdAttrChange& command) override;
  void Update(ObjectAttributes& record) override;
  std::optional<std::string> Validate() const override;

 protected:
  void Load(const ObjectAttributes& record, unsigned uniform) override;

 private:
  std::optional<LineAttr> Line() const;
};

class SymbolPage : public AttributePage {
 public:
  static constexpr int kTypes = 13;  // Empty, Point, ..., Box: the type codes 0..12

  int type = -1;  // -1 none
  AttrSpinValue size{{0.001f, 0.5f, 1000, "%.3f", 0, "Symbol size"}};

  void ChooseType(int index);
  bool StepSize(int change);
  void TypeSize(const std::string& text);
  void Apply(CmdAttrChange& command) override;
  void Update(ObjectAttributes& record) override;
  std::optional<std::string> Validate() const override;

 protected:
  void Load(const ObjectAttributes& record, unsigned uniform) override;
};

}  // namespace graph
