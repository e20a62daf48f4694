// Linked into the game and the tests. It keeps the system's libraries from drowning our own leaks in noise.
#ifdef __SANITIZE_ADDRESS__

/// A graphics driver keeps memory for good. Unloaded before the check, it would seem to have lost it.
extern "C" int dlclose(void* /*library*/) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
