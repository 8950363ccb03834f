// The hosts' tests load the driver's configuration module, and with it the
// toolkit, and unload it again; LeakSanitizer's tracer then often crashes
// at the process's exit, after the test has passed, so that its report is
// the checker's fault and not the test's. These tests run under the other
// sanitizers without the leak check, as their ps-driver children already
// do.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
