#pragma once
// The front-end's own settings, kept by the application in a settings store (its Qt form
// is a QSettings file); read once at start-up and saved at exit.
#include <optional>
#include <string>

namespace gradwin {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> value(const std::string& key) const = 0;
  virtual void setValue(const std::string& key, const std::string& value) = 0;
};

struct FrontEndSettings {
  static constexpr int kLeastGrapherSpecies = 500;
  static constexpr int kLeastGrapherSamples = 500;
  static constexpr int kLeastGrapherVariables = 30;
  static constexpr std::size_t kMaxGrapherLocation = 511;

  bool showProgressBox = true;
  bool deleteOldLog = false;
  int grapherMaxSpecies = kLeastGrapherSpecies;    // "GradPlot.MaxN"
  int grapherMaxSamples = kLeastGrapherSamples;    // "GradPlot.MaxM"
  int grapherMaxVariables = kLeastGrapherVariables;  // "GradPlot.MaxP"
  std::string grapherLocation;                     // "GradPlot.Location", empty until found

  bool operator==(const FrontEndSettings&) const = default;
};

// Missing or unreadable values keep their defaults; the graphing program's limits are
// never below their defaults, and a location too long for its field is dropped.
FrontEndSettings loadSettings(const SettingsStore& store);
void saveSettings(const FrontEndSettings& settings, SettingsStore& store);

}  // namespace gradwin
