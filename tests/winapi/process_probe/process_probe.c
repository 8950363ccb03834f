/* A program for the process tests, started through CreateProcessW: its one
 * argument is the command line it was given, whose first word says what it
 * does. "exit N" ends with code N; "record" writes the command line into
 * the file that PROBE_RECORD names, then ends with 0; "descriptors" ends
 * with the number of open descriptors above the standard three; "hang"
 * waits until it is ended. */
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int CountDescriptors(void) {
    DIR* folder = opendir("/proc/self/fd");
    int count = 0;
    struct dirent* entry;
    if (folder == NULL) return 100;
    while ((entry = readdir(folder)) != NULL) {
        if (atoi(entry->d_name) > 2) ++count;
    }
    closedir(folder);
    return count - 1; /* the listing's own descriptor */
}

int main(int argc, char** argv) {
    const char* line = argc > 1 ? argv[1] : "";
    if (strncmp(line, "exit ", 5) == 0) return atoi(line + 5);
    if (strcmp(line, "record") == 0 || strncmp(line, "record ", 7) == 0) {
        FILE* file = fopen(getenv("PROBE_RECORD"), "w");
        if (file == NULL) return 1;
        fprintf(file, "%d %s", argc, line);
        return fclose(file) == 0 ? 0 : 1;
    }
    if (strcmp(line, "descriptors") == 0) return CountDescriptors();
    if (strcmp(line, "hang") == 0) {
        for (;;) pause();
    }
    return 2;
}
