#pragma once
// The services of a document in tests: recording boxes, a progress box that remembers what
// it showed, and the reader library loaded from the test program's own folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "project/tests/FakeServices.h"
#include "project/ProjectDocument.h"
#include "project/GradwinReaderLibrary.h"

namespace fakes {

class RecordingProgress : public gradwin::ProgressBox {
 public:
  void open(const std::string& heading, const std::string& text) override {
    shown.push_back(heading + "|" + text);
    ++opened;
  }
  void close() override { --opened; }
  std::vector<std::string> shown;
  int opened = 0;
};

struct Services {
  Services() { EXPECT_TRUE(reader.loaded()) << reader.loaded().reason(); }
  gradwin::DocumentServices forDocument() { return {&boxes, &progress, &reader}; }

  RecordingBoxes boxes;
  RecordingProgress progress;
  gradwin::ReaderLibrary reader;
};

}  // namespace fakes
