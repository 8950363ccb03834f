/* A notifier module for the job tests: it records each call's two
 * arguments, the driver job id and the printer name, as one line "id TAB
 * name" appended to the file that NOTIFIER_PROBE_LOG names. */
#include <stdio.h>
#include <stdlib.h>

int ZqlSetNotifyPrint(const char* jobId, const char* printerName) {
    const char* path = getenv("NOTIFIER_PROBE_LOG");
    if (path == NULL || jobId == NULL || printerName == NULL) return 0;
    FILE* log = fopen(path, "a");
    if (log == NULL) return 0;
    fprintf(log, "%s\t%s\n", jobId, printerName);
    fclose(log);
    return 1;
}
