/* A driver configuration module for the device-capability tests: it
 * reports papers and input bins in the form DeviceCapabilitiesW hands out.
 * The tests set how many of each it reports, count its bin reads and may
 * have it call back into the process while it reads its bins, as a driver
 * whose answer passes through the plug-ins does. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint16_t WCHAR;
typedef int32_t LONG;

enum {
    DC_PAPERS = 2,
    DC_PAPERSIZE = 3,
    DC_BINS = 6,
    DC_BINNAMES = 12,
    DC_PAPERNAMES = 16,
    PAPER_NAME_LENGTH = 64,
    BIN_NAME_LENGTH = 24,
    MOST_PAPERS = 3,
    MOST_BINS = 13
};

static const WORD kPaperCodes[MOST_PAPERS] = {9, 8, 0x7FFF};
static const LONG kPaperSizes[MOST_PAPERS][2] = {{2100, 2970}, {2970, 4200}, {1000, 1500}};
static const char* const kPaperNames[MOST_PAPERS] = {"A4", "A3", "PostScript Custom Page Size"};

/* Bin codes run from 256; the names are none the plug-ins know. */
static const char* const kBinNames[MOST_BINS] = {"Bin A", "Bin B", "Bin C", "Bin D", "Bin E", "Bin F", "Bin G",
                                                 "Bin H", "Bin I", "Bin J", "Bin K", "Bin L", "Bin M"};

static int g_paperCount = MOST_PAPERS;
static int g_binCount = MOST_BINS;
static int g_binReads;
static void (*g_binsHook)(void*);
static void* g_binsHookContext;

void CapsProbeReport(int papers, int bins) {
    g_paperCount = papers;
    g_binCount = bins;
}

int CapsProbeBinReads(void) { return g_binReads; }

void CapsProbeOnBinRead(void (*hook)(void*), void* context) {
    g_binsHook = hook;
    g_binsHookContext = context;
}

static void CopyName(WCHAR* element, const char* name) {
    for (size_t c = 0; name[c] != '\0'; ++c) element[c] = (WCHAR)name[c];
}

static DWORD Papers(WORD capability, void* output) {
    if (output == NULL) return (DWORD)g_paperCount;
    for (int i = 0; i < g_paperCount; ++i) {
        if (capability == DC_PAPERS) {
            ((WORD*)output)[i] = kPaperCodes[i];
        } else if (capability == DC_PAPERSIZE) {
            memcpy((LONG*)output + 2 * i, kPaperSizes[i], sizeof kPaperSizes[i]);
        } else {
            WCHAR* element = (WCHAR*)output + i * PAPER_NAME_LENGTH;
            memset(element, 0, sizeof(WCHAR) * PAPER_NAME_LENGTH);
            CopyName(element, kPaperNames[i]);
        }
    }
    return (DWORD)g_paperCount;
}

static DWORD Bins(WORD capability, void* output) {
    if (output == NULL) return (DWORD)g_binCount;
    if (capability == DC_BINS) {
        ++g_binReads;
        for (int i = 0; i < g_binCount; ++i) ((WORD*)output)[i] = (WORD)(256 + i);
        if (g_binsHook != NULL) g_binsHook(g_binsHookContext);
        return (DWORD)g_binCount;
    }
    for (int i = 0; i < g_binCount; ++i) {
        WCHAR* element = (WCHAR*)output + i * BIN_NAME_LENGTH;
        memset(element, 0, sizeof(WCHAR) * BIN_NAME_LENGTH);
        CopyName(element, kBinNames[i]);
    }
    return (DWORD)g_binCount;
}

DWORD DrvDeviceCapabilities(void* printer, WCHAR* deviceName, WORD capability, void* output, void* devMode) {
    (void)printer;
    (void)deviceName;
    (void)devMode;
    switch (capability) {
    case DC_PAPERS:
    case DC_PAPERSIZE:
    case DC_PAPERNAMES: return Papers(capability, output);
    case DC_BINS:
    case DC_BINNAMES: return Bins(capability, output);
    default: return 0xFFFFFFFF;
    }
}
