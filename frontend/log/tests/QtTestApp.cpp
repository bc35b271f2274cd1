// The offscreen application object of the widget tests, made before the first test runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdlib>

namespace {

class OffscreenApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "gradwin_test";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    QLocale::setDefault(QLocale::c());
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new OffscreenApplication);

}  // namespace

// The system's font configuration library, which Qt loads, never frees its caches.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
