/* A driver configuration module for the spooler's event tests: it exports
 * the two entries the spooler calls about a driver's printers and hands
 * each call to the observer a test sets, which sees the spooler's state at
 * that moment. The observer also hears when the module is unloaded. Both
 * entries answer what the test sets (TRUE at first). */
#include <stddef.h>
#include <stdint.h>

typedef int32_t BOOL;
typedef int32_t INT;
typedef uint32_t DWORD;
typedef uint16_t WCHAR;
typedef intptr_t LPARAM;

enum { DLL_PROCESS_DETACH = 0 };

typedef struct {
    WCHAR* pPrinterName;
    WCHAR* pOldDriverDirectory;
} DRIVER_UPGRADE_INFO_1;

/* `entry` is "DrvPrinterEvent" (number: the event), "DrvUpgradePrinter"
 * (number: the level; folder: the old driver directory) or "DllMain" for
 * the unload. */
typedef void (*EventObserver)(const char* entry, const WCHAR* printerName, INT number, DWORD flags,
                              const WCHAR* folder);

static EventObserver g_observer;
static BOOL g_answer = 1;

void EventProbeObserve(EventObserver observer) { g_observer = observer; }

void EventProbeAnswer(BOOL answer) { g_answer = answer; }

static void Tell(const char* entry, const WCHAR* printerName, INT number, DWORD flags, const WCHAR* folder) {
    if (g_observer != NULL) g_observer(entry, printerName, number, flags, folder);
}

BOOL DllMain(void* instance, DWORD reason, void* reserved) {
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_DETACH) Tell("DllMain", NULL, 0, 0, NULL);
    return 1;
}

BOOL DrvPrinterEvent(WCHAR* printerName, INT driverEvent, DWORD flags, LPARAM param) {
    (void)param;
    Tell("DrvPrinterEvent", printerName, driverEvent, flags, NULL);
    return g_answer;
}

BOOL DrvUpgradePrinter(DWORD level, unsigned char* upgradeInfo) {
    const DRIVER_UPGRADE_INFO_1* info = (const DRIVER_UPGRADE_INFO_1*)upgradeInfo;
    Tell("DrvUpgradePrinter", info != NULL ? info->pPrinterName : NULL, (INT)level, 0,
         info != NULL ? info->pOldDriverDirectory : NULL);
    return g_answer;
}
