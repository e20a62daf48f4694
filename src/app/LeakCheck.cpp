// Linked into the game and the tests. It keeps the system's libraries from drowning our own leaks in noise.
#ifdef __SANITIZE_ADDRESS__

/// A graphics driver keeps memory for good. Unloaded before the check, it would seem to have lost it.
extern "C" int dlclose(void* /*library*/) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The check followed the dynamic thread-local blocks that the libraries loaded for drawing make, and at exit it was
/// sometimes left with a block that is no memory at all: reading it crashed the check after every test had passed.
/// Untracked, those blocks hold none of our pointers, and every thread's stack and static storage are still searched.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
