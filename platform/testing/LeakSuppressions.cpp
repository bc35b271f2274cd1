// Leaks of system libraries that Qt loads and that keep their memory until the process ends: the
// font configuration library, and D-Bus's on a real X display. They are not the suite's, so the
// leak checker of the sanitizer builds leaves them out.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
