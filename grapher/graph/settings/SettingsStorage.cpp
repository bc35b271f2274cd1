/*
 * Keeps the global settings in a settings store as hexadecimal text under one name. Saving runs
 * the record through an archive and encodes its bytes. Loading decodes them, reads into a copy,
 * limits the values and only then assigns the caller's record.
 */
#include "graph/settings/SettingsStorage.h"

#include <optional>

namespace graph {
namespace {

constexpr char kValueName[] = "Global";
constexpr char kDigits[] = "0123456789abcdef";

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two digits make a byte, high half first: "4D" gives 4 * 16 + 13 = 77. An odd length or a foreign
// character refuses the whole text; empty text gives no bytes, which the caller turns down by
// size.
std::optional<std::vector<std::uint8_t>> FromHex(const std::string& text) {
  if (text.size() % 2) return std::nullopt;
  std::vector<std::uint8_t> bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int hi = DigitValue(text[2 * i]);
    const int lo = DigitValue(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return bytes;
}

}  // namespace

StoredSettings LoadGlobalSettings(const platform::SettingsStore& store, DiagramSettings& settings) {
  if (!store.available()) return StoredSettings::kUnreadable;
  const std::optional<std::string> text = store.value(kValueName);
  if (!text) return StoredSettings::kMissing;
  std::optional<std::vector<std::uint8_t>> bytes = FromHex(*text);
  if (!bytes || bytes->size() < 2) return StoredSettings::kUnreadable;
  // Serialize can throw after reading some fields, so it works on a copy.
  DiagramSettings loaded = settings;
  try {
    grapher::Archive archive(std::move(*bytes));
    loaded.Serialize(archive);
  } catch (const grapher::ArchiveError&) {
    return StoredSettings::kUnreadable;
  }
  loaded.LimitToPageRanges();
  settings = loaded;
  return StoredSettings::kLoaded;
}

void SaveGlobalSettings(DiagramSettings& settings, platform::SettingsStore& store) {
  grapher::Archive archive;
  settings.Serialize(archive);
  if (store.available()) store.setValue(kValueName, ToHex(archive.Bytes()));
}

}  // namespace graph
