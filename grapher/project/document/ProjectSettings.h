#pragma once
// The project's diagram settings: 47 values stored in a fixed order, each as one 4-byte word
// (the last a counted list of flags), as the project-settings pages edit them.
#include <array>
#include <vector>

#include "../archive/SerialObject.h"

namespace grapher {

class CProjectSettings : public SerialObject {
 public:
  // legendOption and legendMode come from the application's global legend settings.
  explicit CProjectSettings(bool legendOption = false, int legendMode = 0);
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  void Serialize(Archive& archive) override;

  std::array<float, 4> scaleRanges{0.0f, 1.0f, 0.0f, 1.0f};     // values 1-4
  std::array<int, 2> rangeModes{0, 0};                          // 5-6
  std::array<float, 8> fitLimits{0, 0, 0, 1, 0, 1, 0.01f, 0};   // 7-14
  std::array<float, 6> weightLimits{0.01f, 0, 0.01f, 0, 0.01f, 0};  // 15-20
  int horizontalAxis = 0;                                       // 21
  int verticalAxis = 1;                                         // 22
  std::array<int, 4> displayModes{3, 2, 3, 3};                  // 23-26
  int value27 = 4;                                              // 27
  std::array<bool, 10> options{};                               // 28-37
  bool value38 = true;                                          // 38
  bool arrowsAsSymbols = false;                                 // 39
  bool linearCombinationsOff = false;                           // 40
  bool legendOption = false;                                    // 41
  int legendMode = 0;                                           // 42
  std::array<int, 4> legendLayout{1, 1, 2, 4};                  // 43-46
  std::vector<int> flags{1, 8, 4, 32, 16, 64, 2};               // 47
};

}  // namespace grapher
