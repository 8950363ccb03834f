/* A module for the loader and spooler tests, built like the system's
 * plug-ins: an ELF shared object with a Windows file name. It exports a
 * DllMain, a plain function, and the two entry points the spooler calls in
 * a driver's configuration module. */
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

typedef int32_t BOOL;
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint16_t WCHAR;
typedef intptr_t LPARAM;

enum { DLL_PROCESS_DETACH = 0, DLL_PROCESS_ATTACH = 1 };

/* The answers the tests look for. */
enum { PROBE_ANSWER = 42, PROBE_DEVMODE_SIZE = 236, PROBE_CAPABILITY_BASE = 1000 };

typedef struct {
    WORD cbSize;
    WORD Reserved;
    void* hPrinter;
    WCHAR* pszPrinterName;
    void* pdmIn;
    void* pdmOut;
    DWORD cbOut;
    DWORD fMode;
} DOCUMENTPROPERTYHEADER;

static int g_attachCount;
static void (*g_detachObserver)(void);

BOOL DllMain(void* instance, DWORD reason, void* reserved) {
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        if (getenv("LOADER_PROBE_REFUSE_ATTACH") != NULL) return 0;
        ++g_attachCount;
    } else if (reason == DLL_PROCESS_DETACH && g_detachObserver != NULL) {
        g_detachObserver();
    }
    return 1;
}

int ProbeAnswer(void) { return PROBE_ANSWER; }

int ProbeAttachCount(void) { return g_attachCount; }

void ProbeObserveDetach(void (*observer)(void)) { g_detachObserver = observer; }

/* Mode 0 reports the DEVMODE size; another mode fills the output with the
 * printer name (as UTF-16) followed by the mode in its last byte. */
int32_t DrvDocumentPropertySheets(void* propertySheetInfo, LPARAM param) {
    DOCUMENTPROPERTYHEADER* header = (DOCUMENTPROPERTYHEADER*)param;
    if (propertySheetInfo != NULL || header == NULL || header->cbSize != sizeof *header) return -1;
    if (header->fMode == 0) {
        header->cbOut = PROBE_DEVMODE_SIZE;
        return 1;
    }
    if (header->pdmOut == NULL || header->cbOut < PROBE_DEVMODE_SIZE) return -1;
    memset(header->pdmOut, 0, PROBE_DEVMODE_SIZE);
    size_t length = 0;
    while (header->pszPrinterName[length] != 0 && length < 31) ++length;
    memcpy(header->pdmOut, header->pszPrinterName, length * sizeof(WCHAR));
    ((unsigned char*)header->pdmOut)[PROBE_DEVMODE_SIZE - 1] = (unsigned char)header->fMode;
    return 1;
}

/* The capability plus 1000; with an output, the device name. */
DWORD DrvDeviceCapabilities(void* printer, WCHAR* deviceName, WORD capability, void* output, void* devMode) {
    (void)devMode;
    if (printer == NULL) return 0xFFFFFFFF;
    if (output != NULL) {
        size_t length = 0;
        while (deviceName[length] != 0) ++length;
        memcpy(output, deviceName, (length + 1) * sizeof(WCHAR));
    }
    return PROBE_CAPABILITY_BASE + capability;
}
