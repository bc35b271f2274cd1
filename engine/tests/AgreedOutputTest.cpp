// An output the user agrees to at the terminal ("Type yes") is made only where its name led
// when the question was asked: a link re-pointed while the question waits for its answer has
// the run write nothing there and say where the name leads now.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>

#include "io/Console.h"
#include "io/DeferredFile.h"
#include "io/OpenFile.h"
#include "io/OutputTarget.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The keyboard of a user who answers `typed`, while another user of the shared folder does
// `meanwhile` as the question waits.
class AnswerAfter : public std::streambuf {
 public:
  AnswerAfter(std::function<void()> meanwhile, std::string typed)
      : meanwhile_(std::move(meanwhile)), typed_(std::move(typed)) {}

 protected:
  int_type underflow() override {
    if (meanwhile_) {
      meanwhile_();
      meanwhile_ = nullptr;
      setg(typed_.data(), typed_.data(), typed_.data() + typed_.size());
    }
    return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
  }

 private:
  std::function<void()> meanwhile_;
  std::string typed_;
};

TEST(AgreedOutput, ANameRepointedWhileTheQuestionWaitsIsNotWritten) {
  const fs::path root = testfolder::make();
  // The project is the folder of the run's answer log, named in full so that what lies outside
  // it is the same wherever the test runs; the shared folder is not the project's.
  const fs::path project = root / "project", share = root / "share", other = root / "other", home = root / "home";
  const std::string precious = "my thesis\n";
  const struct {
    const char* what;
    OutputKind kind;
    bool typed;  // typed at the terminal, else given by a replayed file or a default
    const char* name;
    std::function<void()> lay, change;
    fs::path leadsTo;
  } cases[] = {
      {"a typed SOL name, its link re-pointed", OutputKind::Solution, true, "valley.sol",
       [&] { fs::create_symlink("../other/valley.sol", share / "valley.sol"); },
       [&] { testfolder::repoint(share / "valley.sol", "../home/thesis.txt"); }, home / "thesis.txt"},
      {"a new print file outside the project, a link put at its name", OutputKind::PrintFile, false, "run.out",
       [] {}, [&] { fs::create_symlink("../home/thesis.txt", share / "run.out"); }, home / "thesis.txt"},
      {"a new SOL file outside the project, its folder put in another's place", OutputKind::Solution, false, "sub/valley.sol",
       [&] { fs::create_directory(share / "sub"); },
       [&] {
         fs::remove_all(share / "sub");
         fs::create_symlink("../home", share / "sub");
       },
       home / "valley.sol"},
  };
  for (const auto& c : cases) {
    fs::remove_all(root);
    for (const fs::path& folder : {project, share, other, home}) fs::create_directories(folder);
    testfolder::write(home / "thesis.txt", precious);
    testfolder::write(other / "valley.sol", std::string(kSolutionPlaceholderLine) + "\n");
    c.lay();
    AnswerAfter answer(c.change, "yes\n");
    std::istream keyboard(&answer);
    std::ostringstream screen;
    Console console(EngineBuild::Console, keyboard, screen);
    console.setKeyboardIsTerminal(true);
    console.logTo(std::make_unique<std::ofstream>(project / "gradix.con"), (project / "gradix.con").string());
    OpenedFile file = openForWriting(console, (share / c.name).string(), OutputRequest{c.kind, c.typed, {}});
    EXPECT_NE(screen.str().find(" Type yes to write it all the same\n"), std::string::npos) << c.what << screen.str();
    ASSERT_TRUE(file.opened && file.stream) << c.what << screen.str();
    *file.stream << "results\n";
    EXPECT_EQ(closeFile(*file.stream), "its name was changed after it was checked and now leads to " +
                                           fs::weakly_canonical(c.leadsTo).string() + ": it is not written")
        << c.what;
    EXPECT_EQ(testfolder::read(home / "thesis.txt"), precious) << c.what;
    EXPECT_FALSE(fs::exists(home / "valley.sol")) << c.what;
  }
}

}  // namespace
}  // namespace engine
