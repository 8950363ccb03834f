// Logs one message of the level its argument names ("critical" or
// "warning") in the toolkit's log domain, then ends with success: what the
// display runner makes of a program's criticals is checked with it.
#include <glib.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    if (std::strcmp(argv[1], "critical") == 0) {
        g_log("Gtk", G_LOG_LEVEL_CRITICAL, "an assertion failed on purpose");
    } else if (std::strcmp(argv[1], "warning") == 0) {
        g_log("Gtk", G_LOG_LEVEL_WARNING, "a warning on purpose");
    } else {
        return 2;
    }
    return 0;
}
