// Leaks of system libraries that keep their memory until the process ends: the font configuration
// library and D-Bus's (on a real X display), which Qt loads, and the C library's list of locale
// folders, which it makes (argz_add_sep) for each locale object made while LOCPATH names a folder,
// as it does for a user who keeps a locale in a folder of the user's own. They are not the
// suite's, so the leak checker of the sanitizer builds leaves them out.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:argz_add_sep\n";
}
