#pragma once
// The one Qt application of a benchmark program, made on first use on the offscreen platform
// (a benchmark has no display); QApplication for widgets, QGuiApplication otherwise.

#include <cstdlib>

namespace benchdata {

template <class Application>
void StartOffscreenApp() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static Application* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new Application(argc, argv);
  }();
  (void)app;
}

}  // namespace benchdata
