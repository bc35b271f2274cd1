#include "app/MainWindowPlacement.h"

#include <charconv>
#include <string>
#include <system_error>

namespace gradplot {
namespace {

constexpr int kFarthest = 100000;  // beyond any desktop: a larger value is no place of a window
constexpr int kSmallest = 100;     // a window smaller than this was never the user's choice

// The whole text as a number within the bounds, or nothing.
std::optional<int> storedInteger(const platform::SettingsStore& store, const char* name, int low, int high) {
  const std::optional<std::string> text = store.value(name);
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::optional<MainWindowPlacement> readMainWindowPlacement(const platform::SettingsStore& store) {
  if (!store.available()) return std::nullopt;
  const auto left = storedInteger(store, "Left", -kFarthest, kFarthest);
  const auto top = storedInteger(store, "Top", -kFarthest, kFarthest);
  const auto width = storedInteger(store, "Width", kSmallest, kFarthest);
  const auto height = storedInteger(store, "Height", kSmallest, kFarthest);
  const auto maximized = storedInteger(store, "Maximized", 0, 1);
  if (!left || !top || !width || !height) return std::nullopt;
  return MainWindowPlacement{*left, *top, *width, *height, maximized.value_or(0) == 1};
}

void writeMainWindowPlacement(const MainWindowPlacement& placement, platform::SettingsStore& store) {
  if (!store.available()) return;
  store.setValue("Left", std::to_string(placement.left));
  store.setValue("Top", std::to_string(placement.top));
  store.setValue("Width", std::to_string(placement.width));
  store.setValue("Height", std::to_string(placement.height));
  store.setValue("Maximized", placement.maximized ? "1" : "0");
}

}  // namespace gradplot
