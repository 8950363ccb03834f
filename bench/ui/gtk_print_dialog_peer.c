/* The toolkit's own print dialog as the peer of the printing preferences'
 * timings: opens GtkPrintUnixDialog on the display and stops at its first
 * draw, as many times as asked, in one process, and prints one line per
 * opening with the milliseconds until that draw. The first opening is
 * timed from the monotonic clock's value given as --since (the parent's
 * time when it started this process), each later one from its own start.
 *
 *   gtk_print_dialog_peer [--since NANOSECONDS] [--openings N]
 */
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static gint64 NowNanoseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (gint64)now.tv_sec * 1000000000 + now.tv_nsec;
}

static gboolean OnDraw(GtkWidget* widget, cairo_t* cairo, gpointer drawn) {
    (void)widget;
    (void)cairo;
    *(gboolean*)drawn = TRUE;
    return FALSE;
}

/* False when the dialog was not drawn within ten seconds. */
static gboolean OpenUntilDrawn(gint64 since) {
    gboolean drawn = FALSE;
    GtkWidget* dialog = gtk_print_unix_dialog_new("Print", NULL);
    g_signal_connect_after(dialog, "draw", G_CALLBACK(OnDraw), &drawn);
    gtk_widget_show(dialog);
    const gint64 end = NowNanoseconds() + (gint64)10 * 1000000000;
    while (!drawn && NowNanoseconds() < end) gtk_main_iteration_do(FALSE);
    if (drawn) printf("%.3f\n", (NowNanoseconds() - since) / 1e6);
    fflush(stdout);
    gtk_widget_destroy(dialog);
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    return drawn;
}

int main(int argc, char** argv) {
    gint64 since = NowNanoseconds();
    int openings = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--since") == 0) since = strtoll(argv[i + 1], NULL, 10);
        else if (strcmp(argv[i], "--openings") == 0) openings = atoi(argv[i + 1]);
    }
    if (!gtk_init_check(&argc, &argv)) return 1;
    for (int opening = 0; opening < openings; ++opening) {
        if (!OpenUntilDrawn(opening == 0 ? since : NowNanoseconds())) return 1;
    }
    return 0;
}
