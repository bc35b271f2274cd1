// An explanatory-variable file that numbers a sample past the data files' limit: the console
// program and the library both stop, naming the file, as the data reader refuses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dll/tests/LibraryFixture.h"
#include "tests/ProcessRun.h"

namespace librarytest {
namespace {

TEST(SampleNumberLimitRun, AVariableFileNumberingASamplePast25000StopsBothProgramsNamingIt) {
  const std::string refusal = "Largest sample number is 30000 but should not exceed 25000";
  for (const char* file : {"valley_cov.dta", "valley_env.dta"}) {
    for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
      SCOPED_TRACE(std::string(file) + " read by " + program);
      const fs::path folder = dataFolder();
      testfolder::write(folder / "run.con", valleyCon());
      // The example's records, then one numbered past the limit (its values blank) before the end.
      std::string text = testfolder::read(folder / file);
      const std::size_t end = text.find("\n    0 ");
      ASSERT_NE(end, std::string::npos) << text;
      testfolder::write(folder / file, text.insert(end + 1, "30000\n"));
      const testprocess::Outcome run = testprocess::run(program, {"run.con"}, "", folder.string(), {"GRADIXINI="});
      EXPECT_EQ(run.exitStatus, 1) << run.output;
      if (std::string(program) == GRADHOST_PROGRAM) {
        EXPECT_TRUE(run.output.ends_with("[gradix] status 75: " + refusal + " in file " + file + "\n")) << run.output;
      } else {
        const std::string lines = " ***ABORT*** " + refusal + "\n in file " + file + "\n";
        EXPECT_EQ(run.output, lines + " See output.log\n");
        EXPECT_NE(testfolder::read(folder / "output.log").find(lines), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace librarytest
