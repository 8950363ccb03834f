// The public DEVMODE of a printer: 220 bytes of public fields, followed by
// dmDriverExtra bytes that belong to the driver and its plug-ins.
#pragma once

#include "winapi/spooler.h"
#include "winapi/types.h"

// Fixes the byte layout of the printer settings record and gives the bits, codes and sizes used
// with it. The bits for dmFields say which members of a DEVMODEW hold a setting, and the
// orientation, paper and source codes are values for those members. The size and offset checks
// stop the build if an edit shifts a field.
inline constexpr DWORD CCHDEVICENAME = 32;
inline constexpr DWORD CCHFORMNAME = 32;

struct POINTL {
    LONG x;
    LONG y;
};

static_assert(sizeof(POINTL) == 8);

struct DEVMODEW {
    WCHAR dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    // Counts the public part only, so a full copy takes dmSize + dmDriverExtra bytes: 220 + 100 =
    // 320 for a driver with 100 bytes of its own.
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    // Both views fill the same 16 bytes (eight SHORTs, or 8 + 4 + 4), so writing one overwrites
    // the other.
    union {
        struct {
            SHORT dmOrientation;
            SHORT dmPaperSize;
            // Length and width are in tenths of a millimetre: A4 is 2970 by 2100.
            SHORT dmPaperLength;
            SHORT dmPaperWidth;
            SHORT dmScale;
            SHORT dmCopies;
            SHORT dmDefaultSource;
            SHORT dmPrintQuality;
        };
        struct {
            POINTL dmPosition;
            DWORD dmDisplayOrientation;
            DWORD dmDisplayFixedOutput;
        };
    };
    SHORT dmColor;
    SHORT dmDuplex;
    SHORT dmYResolution;
    SHORT dmTTOption;
    SHORT dmCollate;
    WCHAR dmFormName[CCHFORMNAME];
    // Sits at offset 166 and ends at 168, a multiple of 4, so the DWORDs after it need no padding.
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    union {
        DWORD dmDisplayFlags;
        DWORD dmNup;
    };
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
    DWORD dmPanningWidth;
    DWORD dmPanningHeight;
};

static_assert(sizeof(DEVMODEW) == 220);
static_assert(offsetof(DEVMODEW, dmFields) == 72);
// 76 bytes up to the union, 16 for it and 10 for five SHORTs make 102.
static_assert(offsetof(DEVMODEW, dmFormName) == 102);

inline constexpr WORD DM_SPECVERSION = 0x0401;

// dmFields
inline constexpr DWORD DM_ORIENTATION = 0x00000001;
inline constexpr DWORD DM_PAPERSIZE = 0x00000002;
inline constexpr DWORD DM_PAPERLENGTH = 0x00000004;
inline constexpr DWORD DM_PAPERWIDTH = 0x00000008;
inline constexpr DWORD DM_SCALE = 0x00000010;
inline constexpr DWORD DM_COPIES = 0x00000100;
inline constexpr DWORD DM_DEFAULTSOURCE = 0x00000200;
inline constexpr DWORD DM_PRINTQUALITY = 0x00000400;
inline constexpr DWORD DM_COLOR = 0x00000800;
inline constexpr DWORD DM_DUPLEX = 0x00001000;
inline constexpr DWORD DM_YRESOLUTION = 0x00002000;
inline constexpr DWORD DM_COLLATE = 0x00008000;
inline constexpr DWORD DM_FORMNAME = 0x00010000;

// dmOrientation
inline constexpr SHORT DMORIENT_PORTRAIT = 1;
inline constexpr SHORT DMORIENT_LANDSCAPE = 2;

// dmPaperSize: a few codes by name; the rest are numbers.
inline constexpr SHORT DMPAPER_LETTER = 1;
inline constexpr SHORT DMPAPER_A3 = 8;
inline constexpr SHORT DMPAPER_A4 = 9;
// Codes from here up are the driver's own papers.
inline constexpr SHORT DMPAPER_USER = 256;

// dmDefaultSource
inline constexpr SHORT DMBIN_AUTO = 7;
inline constexpr SHORT DMBIN_FORMSOURCE = 15;
inline constexpr SHORT DMBIN_USER = 256;

// DeviceCapabilitiesW, and the wide characters of one element of its name
// lists (zero-padded, without a terminator when full).
inline constexpr WORD DC_PAPERS = 2;
inline constexpr WORD DC_PAPERSIZE = 3;
inline constexpr WORD DC_BINS = 6;
inline constexpr WORD DC_BINNAMES = 12;
inline constexpr WORD DC_PAPERNAMES = 16;
// Name i starts at i * 64: the third at character 128, byte 256.
inline constexpr DWORD CCHPAPERNAME = 64;
inline constexpr DWORD CCHBINNAME = 24;
