/* A driver configuration module whose papers and bins the test sets: it
 * answers DeviceCapabilitiesW for DC_PAPERS, DC_PAPERSIZE, DC_PAPERNAMES,
 * DC_BINS and DC_BINNAMES from what CapabilitiesProbeSetPapers and
 * CapabilitiesProbeSetBins last stored, each count on its own so that a
 * test can make them disagree. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint16_t WCHAR;

enum {
    DC_PAPERS = 2,
    DC_PAPERSIZE = 3,
    DC_BINS = 6,
    DC_BINNAMES = 12,
    DC_PAPERNAMES = 16,
    PAPER_NAME_UNITS = 64,
    BIN_NAME_UNITS = 24,
    MOST_ENTRIES = 64
};

static int g_paperCounts[3];
static WORD g_paperCodes[MOST_ENTRIES];
static int32_t g_paperSizes[2 * MOST_ENTRIES];
static WCHAR g_paperNames[MOST_ENTRIES * PAPER_NAME_UNITS];

static int g_binCounts[2];
static WORD g_binCodes[MOST_ENTRIES];
static WCHAR g_binNames[MOST_ENTRIES * BIN_NAME_UNITS];

static int Bounded(int count) { return count < 0 ? 0 : (count > MOST_ENTRIES ? MOST_ENTRIES : count); }

/* Counts of DC_PAPERS, DC_PAPERSIZE and DC_PAPERNAMES; `count` entries of
 * codes, (width, length) pairs in 0.1 mm and names of 64 units each. */
void CapabilitiesProbeSetPapers(const int* counts, int count, const WORD* codes, const int32_t* sizes,
                                const WCHAR* names) {
    count = Bounded(count);
    memcpy(g_paperCounts, counts, sizeof g_paperCounts);
    memcpy(g_paperCodes, codes, sizeof(WORD) * (size_t)count);
    memcpy(g_paperSizes, sizes, sizeof(int32_t) * 2 * (size_t)count);
    memcpy(g_paperNames, names, sizeof(WCHAR) * PAPER_NAME_UNITS * (size_t)count);
}

/* Counts of DC_BINS and DC_BINNAMES; codes and names of 24 units each. */
void CapabilitiesProbeSetBins(const int* counts, int count, const WORD* codes, const WCHAR* names) {
    count = Bounded(count);
    memcpy(g_binCounts, counts, sizeof g_binCounts);
    memcpy(g_binCodes, codes, sizeof(WORD) * (size_t)count);
    memcpy(g_binNames, names, sizeof(WCHAR) * BIN_NAME_UNITS * (size_t)count);
}

static DWORD Answer(int count, void* output, const void* data, size_t entrySize) {
    count = Bounded(count);
    if (output != NULL) memcpy(output, data, entrySize * (size_t)count);
    return (DWORD)count;
}

DWORD DrvDeviceCapabilities(void* printer, WCHAR* deviceName, WORD capability, void* output, void* devMode) {
    (void)printer;
    (void)deviceName;
    (void)devMode;
    switch (capability) {
    case DC_PAPERS: return Answer(g_paperCounts[0], output, g_paperCodes, sizeof(WORD));
    case DC_PAPERSIZE: return Answer(g_paperCounts[1], output, g_paperSizes, 2 * sizeof(int32_t));
    case DC_PAPERNAMES: return Answer(g_paperCounts[2], output, g_paperNames, PAPER_NAME_UNITS * sizeof(WCHAR));
    case DC_BINS: return Answer(g_binCounts[0], output, g_binCodes, sizeof(WORD));
    case DC_BINNAMES: return Answer(g_binCounts[1], output, g_binNames, BIN_NAME_UNITS * sizeof(WCHAR));
    default: return 0xFFFFFFFF;
    }
}
