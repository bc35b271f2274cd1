#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "InputFile.h"
#include "LineSource.h"
#include "TempFile.h"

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

  // A file line source ends at a line longer than any record.
  const std::string path = testfiles::write("long.txt", "a\n" + std::string(fmtio::kMaxInputLine + 1, 'x') + "\nb\n");
  fmtio::FileLineSource source(path);
  ASSERT_TRUE(source.next(line));
  EXPECT_FALSE(source.next(line));
}
