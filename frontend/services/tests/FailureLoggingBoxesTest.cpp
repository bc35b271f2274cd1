// The boxes of a run: each failure also goes into the log as one line; questions and notes do
// not, and nothing does once the log is detached.
#include <gtest/gtest.h>

#include <vector>

#include "services/FailureLoggingBoxes.h"

namespace gradwin {
namespace {

// Stands in for the real boxes and counts the calls, which proves that logging does not swallow a
// box.
class CountingBoxes : public MessageBoxes {
 public:
  int show(const std::string&, unsigned, int) override { return ++shown; }
  int shown = 0;
};

// Sends five boxes with a log attached and one after detaching it, comparing what was logged with
// what was shown.
TEST(FailureLoggingBoxes, EachFailureGoesIntoTheLogAsOneLine) {
  CountingBoxes shown;
  FailureLoggingBoxes boxes(shown);
  std::vector<std::string> logged;
  boxes.logFailuresTo([&logged](const std::string& line) { logged.push_back(line); });

  boxes.showNumbered("Error loading libgrx10_64.so:\r\ncannot open shared object file", kBoxExclamation, 5202, 3093);
  // The reversed break \n\r must also become a single blank; 5190 appears as 1446.
  boxes.showNumbered("Environmental data file contains more samples\n\rthan the primary data file", kBoxExclamation,
                     5190, 3077);
  // It has the exclamation icon but Yes and No buttons, so it is a question and stays out of the
  // log.
  boxes.show("Sample names in species and env. data\n\r do not match: is that permissible?", kBoxYesNo | kBoxExclamation,
             3078);
  boxes.show("Solution file used in this project\r\n/p/valley.sol\r\n already exists - overwrite it?",
             kBoxYesNoCancel | kBoxQuestion, 3092);
  boxes.show("Switch to indirect gradient analysis", kBoxInformation, 3083);
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "[1452] Error loading libgrx10_64.so: cannot open shared object file\n",
                        "[1446] Environmental data file contains more samples than the primary data file\n"}));
  EXPECT_EQ(shown.shown, 5);

  // An empty function detaches the log: the next failure is still shown, but the logged count
  // stays at 2.
  boxes.logFailuresTo({});
  boxes.showNumbered("Project settings not consistent", kBoxExclamation, 5200, 3090);
  EXPECT_EQ(logged.size(), 2u);
  EXPECT_EQ(shown.shown, 6);
}

}  // namespace
}  // namespace gradwin
