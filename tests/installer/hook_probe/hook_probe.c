/* A driver file that exports the hook a new printer's files may offer, the
 * colour library's profile association and the spooler's two driver-package
 * functions: each call appends a line to the file that the environment
 * variable HOOK_PROBE_LOG names. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

typedef int32_t BOOL;
typedef uint16_t WCHAR;

/* Writes an ASCII text of UTF-16 units; "(null)" for none. */
static void WriteText(FILE* log, const WCHAR* text) {
    if (text == NULL) {
        fputs("(null)", log);
        return;
    }
    for (; *text != 0; ++text) fputc(*text < 0x80 ? (char)*text : '?', log);
}

static BOOL Record(const char* call, const WCHAR* a, const WCHAR* b, const WCHAR* c) {
    const char* path = getenv("HOOK_PROBE_LOG");
    FILE* log = path != NULL ? fopen(path, "a") : NULL;
    if (log == NULL) return 0;
    fprintf(log, "%s ", call);
    WriteText(log, a);
    fputc('|', log);
    WriteText(log, b);
    fputc('|', log);
    WriteText(log, c);
    fputc('\n', log);
    fclose(log);
    return 1;
}

BOOL DWERN_Init_Version_1(const WCHAR* printerName, const WCHAR* model, const WCHAR* infPath) {
    return Record("hook", printerName, model, infPath);
}

/* Answers failure: the installer does not look at the outcome. */
BOOL AssociateColorProfileWithDeviceW(const WCHAR* machineName, const WCHAR* profileName, const WCHAR* deviceName) {
    Record("profile", machineName, profileName, deviceName);
    return 0;
}

/* Hands out "uploaded.inf" as the uploaded INF; answers the value of
 * PACKAGE_PROBE_UPLOAD_RESULT (0 without it). */
int32_t UploadPrinterDriverPackageW(const WCHAR* server, const WCHAR* infPath, const WCHAR* environment, uint32_t flags,
                                    void* window, WCHAR* uploadedInfPath, uint32_t* units) {
    static const WCHAR kUploaded[] = {'u', 'p', 'l', 'o', 'a', 'd', 'e', 'd', '.', 'i', 'n', 'f', 0};
    (void)window;
    Record(flags == 2 && *units == 65537 ? "upload" : "upload-unexpected", server, infPath, environment);
    for (size_t i = 0; i < sizeof kUploaded / sizeof kUploaded[0]; ++i) uploadedInfPath[i] = kUploaded[i];
    const char* result = getenv("PACKAGE_PROBE_UPLOAD_RESULT");
    return result != NULL ? (int32_t)strtoul(result, NULL, 0) : 0;
}

int32_t InstallPrinterDriverFromPackageW(const WCHAR* server, const WCHAR* infPath, const WCHAR* driverName,
                                         const WCHAR* environment, uint32_t flags) {
    (void)server;
    Record(flags == 0 ? "install" : "install-unexpected", infPath, driverName, environment);
    return 0;
}
