#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/tests/FileTestSupport.h"
#include "files/GivenConsent.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using filestest::writeFile;

// The consent covers the name the user agreed to while it stands as it did; any change there
// since (the file written, made or removed, a link put or turned elsewhere) is asked about again.
TEST(GivenConsentTest, CoversTheChosenNameUntilSomethingThereChanges) {
  const struct {
    const char* what;
    bool existing;  // the chosen name is a file when the user agrees
    std::function<void(const fs::path& chosen, const fs::path& folder)> change;
  } cases[] = {
      {"the file written", true, [](const fs::path& f, const fs::path&) { writeFile(f, "longer text"); }},
      {"the file removed", true, [](const fs::path& f, const fs::path&) { fs::remove(f); }},
      {"a file made", false, [](const fs::path& f, const fs::path&) { writeFile(f, "new"); }},
      {"a link put", false,
       [](const fs::path& f, const fs::path& folder) {
         writeFile(folder / "other.dta", "other");
         fs::create_symlink(folder / "other.dta", f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const filestest::ScratchFolder scratch;
    const fs::path chosen = scratch.path() / "out.dta";
    if (c.existing) writeFile(chosen, "old");
    const GivenConsent consent(chosen.string());
    EXPECT_TRUE(consent.covers(chosen.string()));
    EXPECT_FALSE(consent.covers((scratch.path() / "else.dta").string()));
    c.change(chosen, scratch.path());
    EXPECT_FALSE(consent.covers(chosen.string()));
  }
  EXPECT_FALSE(GivenConsent().covers("out.dta"));
}

}  // namespace
}  // namespace platform
