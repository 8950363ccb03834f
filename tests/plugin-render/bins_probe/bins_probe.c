/* A driver configuration module for the bin tests: it reports five input
 * bins, in the form DeviceCapabilitiesW hands out, and counts how often its
 * bin codes were read. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint16_t WCHAR;

enum { DC_BINS = 6, DC_BINNAMES = 12, BIN_NAME_LENGTH = 24, BIN_COUNT = 5 };

static const WORD kCodes[BIN_COUNT] = {257, 258, 259, 260, 261};
static const char* const kNames[BIN_COUNT] = {"Automatically Select", "Tray 2", "Fach 1", "Tray 3", "Mystery"};

static int g_binQueries;

int BinsProbeQueryCount(void) { return g_binQueries; }

DWORD DrvDeviceCapabilities(void* printer, WCHAR* deviceName, WORD capability, void* output, void* devMode) {
    (void)printer;
    (void)deviceName;
    (void)devMode;
    if (capability == DC_BINS) {
        if (output != NULL) {
            ++g_binQueries;
            memcpy(output, kCodes, sizeof kCodes);
        }
        return BIN_COUNT;
    }
    if (capability == DC_BINNAMES) {
        if (output != NULL) {
            WCHAR* names = (WCHAR*)output;
            memset(names, 0, sizeof(WCHAR) * BIN_NAME_LENGTH * BIN_COUNT);
            for (int i = 0; i < BIN_COUNT; ++i) {
                for (size_t c = 0; kNames[i][c] != '\0'; ++c) names[i * BIN_NAME_LENGTH + c] = (WCHAR)kNames[i][c];
            }
        }
        return BIN_COUNT;
    }
    return 0xFFFFFFFF;
}
