#pragma once
// The stored form of a graph: saved, reopened and saved again it gives the same bytes, and a
// copy cut short is refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"

namespace graph::testing {

inline void ExpectStoredFormKept(GraphDoc& graph, const std::string& path) {
  std::string error;
  ASSERT_TRUE(graph.OnSaveDocument(path, error)) << error;
  const std::vector<std::uint8_t> first = graph.SaveBytes();
  GraphDoc back{graph::StubShell()};
  ASSERT_TRUE(back.OnOpenDocument(path, error)) << error;
  EXPECT_EQ(back.SaveBytes(), first);
  std::vector<std::uint8_t> damaged = first;
  damaged.resize(damaged.size() * 2 / 3);
  GraphDoc broken{graph::StubShell()};
  EXPECT_ANY_THROW(broken.LoadBytes(damaged));
}

}  // namespace graph::testing
