// For test programs whose every test shows widgets: the application object is made before
// the first test runs.
#include <gtest/gtest.h>

#include "testing/QtTestApp.h"

namespace {

class QtAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { platformtest::qtApp(); }
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace
