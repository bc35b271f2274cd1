/*
 * Checks that an instance name joins program, user number and display, so that starts share a name
 * only within one user's display.
 */
#include <gtest/gtest.h>

#include "instance/InstanceName.h"

namespace platform {
namespace {

TEST(InstanceNameTest, OneNamePerUserAndDisplay) {
  // A Wayland display goes before an X11 one, the screen number is dropped, and ':' and '/' become
  // '_', as "../x/:2" gives ".._x__2".
  const struct {
    const char* wayland;
    const char* x11;
    const char* name;
  } cases[] = {
      {"", "", "gradwin-1000"},
      {"", ":0", "gradwin-1000-_0"},
      {"", ":0.1", "gradwin-1000-_0"},  // another screen of the same display
      {"", ":1", "gradwin-1000-_1"},
      {"", "host.example:10.0", "gradwin-1000-host.example_10"},
      {"wayland-0", ":0", "gradwin-1000-wayland-0"},
      {"", "../x/:2", "gradwin-1000-.._x__2"},
  };
  for (const auto& c : cases) EXPECT_EQ(instanceName("gradwin", 1000, c.wayland, c.x11), c.name) << c.x11;
  EXPECT_NE(instanceName("gradwin", 1000, "", ":0"), instanceName("gradwin", 1001, "", ":0"));
}

}  // namespace
}  // namespace platform
