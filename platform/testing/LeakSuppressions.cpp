// Leaks of the system's font configuration library, which Qt loads and never frees: they are
// not the suite's, so the leak checker of the sanitizer builds leaves them out.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
