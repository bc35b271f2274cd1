// The checked-in dialog pages are what their dialogs give: the generation runs again into a
// temporary folder and each page must match; and every dialog number the program has (its
// dialog classes' and its SetDialogTopic calls') has a sample, so that no dialog goes without
// its generated page.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/DialogTopics.h"
#include "app/helppages/HelpPagesGenerator.h"
#include "app/helppages/HelpPageWriter.h"
#include "app/helppages/Purposes.h"
#include "app/helppages/SourceTopics.h"
#include "app/helppages/samples/DialogSamples.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource(GRADIX_SOURCE_DIR);

// The first line where the two files differ, as "line N: checked in ... / its dialog gives ...";
// empty when they are the same.
std::string FirstDifference(const fs::path& checkedIn, const fs::path& generated) {
  std::ifstream was(checkedIn), now(generated);
  if (!was) return "not checked in";
  std::string before, after;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(was, before));
    const bool moreNow = static_cast<bool>(std::getline(now, after));
    if (!more && !moreNow) return {};
    if (!more) before = "(end of file)";
    if (!moreNow) after = "(end of file)";
    if (before != after)
      return "line " + std::to_string(line) + ": checked in \"" + before + "\", its dialog gives \"" + after + "\"";
  }
}

TEST(GradPlotHelpPages, EveryCheckedInDialogPageIsWhatItsDialogGives) {
  const gradplot::helppages::DialogSamples samples;
  ASSERT_FALSE(samples.all().empty());
  std::ifstream purposesFile(kSource / "grapher/app/helppages/purposes.txt");
  const auto pages = gradplot::helppages::GeneratePages(samples.all(), gradplot::helppages::ReadPurposes(purposesFile));
  QDir temporary = testfolder::makeQDir();
  ASSERT_TRUE(temporary.exists());
  const fs::path folder = temporary.path().toStdString();
  gradplot::helppages::WriteHelpFolder(folder, pages);
  for (const auto& page : pages) {
    const std::string file = gradplot::helppages::PageFileName(page.number);
    const std::string difference = FirstDifference(kSource / "grapher/app/help" / file, folder / file);
    EXPECT_EQ(difference, "") << file << " differs from its dialog; scripts/help-pages.sh writes it again";
  }
}

TEST(GradPlotHelpPages, EveryDialogNumberOfTheProgramHasASample) {
  const gradplot::helppages::DialogSamples samples;
  ASSERT_FALSE(samples.all().empty());
  std::set<int> sampled;
  for (const auto& sample : samples.all()) sampled.insert(sample.number);
  std::set<int> numbers;
  for (unsigned long topic : gradplot::DialogTopics()) numbers.insert(static_cast<int>(topic - gradplot::kDialogTopicBase));
  for (const auto& [where, text] : gradplot::helppages::GrapherSources(kSource / "grapher"))
    for (int number : gradplot::helppages::DialogNumbersIn(text)) numbers.insert(number);
  for (int number : numbers)
    EXPECT_TRUE(sampled.count(number)) << "dialog " << number << " has no sample in DialogSamples";
}

}  // namespace
