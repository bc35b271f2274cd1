#include <gtest/gtest.h>
#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "format/InputFile.h"
#include "format/InputStream.h"
#include "format/LineSource.h"
#include "tests/TempFile.h"
#include "testing/SystemText.h"

namespace fs = std::filesystem;

TEST(InputFile, OnlyRegularFilesAreRead) {
  const std::string path = testfiles::write("in.txt", "ab\r\n");
  std::string error;
  const auto bytes = fmtio::readInputFile(path, error);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "ab\r\n");
  EXPECT_EQ(fmtio::inputFileProblem(path), std::nullopt);
  EXPECT_FALSE(fmtio::readInputFile(path, error, 3));

  // A FIFO would block the open, /dev/zero never ends and a folder cannot be read at all.
  const std::string fifo = path + ".fifo";
  fs::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& other : {std::string("/dev/zero"), fs::path(path).parent_path().string(), fifo,
                                   path + ".missing"}) {
    error.clear();
    EXPECT_FALSE(fmtio::readInputFile(other, error)) << other;
    EXPECT_FALSE(error.empty()) << other;
    EXPECT_FALSE(fmtio::FileLineSource(other).isOpen()) << other;
  }
  fs::remove(fifo);
}

// A regular file whose reads fail (as on a failing disk) is no empty file: every way of reading
// it says so with the system's reason, and none throws.
TEST(InputFile, AFailedReadIsToldWithItsReasonNeverAsTheEnd) {
  const std::string path = testfiles::write("failing.txt", "");
  fs::remove(path);
  fs::create_symlink("/proc/self/mem", path);
  std::string error;
  EXPECT_FALSE(fmtio::readInputFile(path, error));
  EXPECT_EQ(error, testfolder::systemText(EIO));

  fmtio::InputStream in(path);
  ASSERT_TRUE(in.is_open()) << in.error();
  std::string line;
  EXPECT_EQ(fmtio::readInputLine(in, line), fmtio::LineRead::Failed);
  EXPECT_TRUE(in.bad());
  EXPECT_EQ(fmtio::readFailure(in), testfolder::systemText(EIO));

  fmtio::FileLineSource source(path);
  std::string told;
  source.onReadFailure = [&told](const std::string& reason) { told = reason; };
  EXPECT_FALSE(source.next(line));
  EXPECT_EQ(told, testfolder::systemText(EIO));
  EXPECT_EQ(source.readFailure(), testfolder::systemText(EIO));

  // A file that reads to its end has no failure to tell.
  fmtio::FileLineSource whole(testfiles::write("whole.txt", "a\r\nb"));
  EXPECT_TRUE(whole.next(line) && whole.next(line) && line == "b");
  EXPECT_FALSE(whole.next(line));
  EXPECT_EQ(whole.readFailure(), "");
}

// The largest resident size the process has reached, in bytes.
static long PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024L;
}

TEST(InputFile, ALargeFileIsRefusedByItsSizeBeforeItIsRead) {
  // A sparse file: 2 GB long, no disk used.
  const std::string path = testfiles::write("large.gpw", "");
  fs::resize_file(path, std::uintmax_t(2) << 30);
  const long peakBefore = PeakResidentBytes();
  std::string error;
  EXPECT_FALSE(fmtio::readInputFile(path, error));
  EXPECT_EQ(error, "The file is too large");
  EXPECT_LT(PeakResidentBytes() - peakBefore, 64L << 20);
  fs::remove(path);

  // Up to the limit the whole file is read, in pieces larger than one read of the stream.
  std::string text(5u << 20, 'x');
  text.back() = 'y';
  const std::string fitting = testfiles::write("fitting.txt", text);
  ASSERT_TRUE(fmtio::readInputFile(fitting, error, text.size()));
  EXPECT_EQ(fmtio::readInputFile(fitting, error, text.size())->back(), 'y');
  EXPECT_FALSE(fmtio::readInputFile(fitting, error, text.size() - 1));
  fs::remove(fitting);
}

TEST(InputFile, LinesAreBoundedAndLoseTheirCarriageReturn) {
  std::istringstream in("one\r\ntwo\n\nabcdef\n");
  std::string line;
  for (const char* expected : {"one", "two", ""}) {
    EXPECT_EQ(fmtio::readInputLine(in, line, 5), fmtio::LineRead::Line);
    EXPECT_EQ(line, expected);
  }
  EXPECT_EQ(fmtio::readInputLine(in, line, 5), fmtio::LineRead::TooLong);
  std::istringstream last("last");
  EXPECT_EQ(fmtio::readInputLine(last, line, 5), fmtio::LineRead::Line);
  EXPECT_EQ(line, "last");
  EXPECT_EQ(fmtio::readInputLine(last, line, 5), fmtio::LineRead::End);

  // A file line source ends at a line longer than any record, and names it as what ended it.
  const std::string path = testfiles::write("long.txt", "a\n" + std::string(fmtio::kMaxInputLine + 1, 'x') + "\nb\n");
  fmtio::FileLineSource source(path);
  std::string told;
  source.onReadFailure = [&told](const std::string& reason) { told = reason; };
  ASSERT_TRUE(source.next(line));
  EXPECT_EQ(source.readFailure(), "");
  EXPECT_FALSE(source.next(line));
  EXPECT_FALSE(source.next(line));
  EXPECT_EQ(told, "Line 2 too long: a line may hold at most 1048576 characters");
  EXPECT_EQ(source.readFailure(), told);
}
