// The graphics driver interface between the graphics engine and a printer
// driver: surfaces, the device's capabilities (GDIINFO), the table of
// driver functions (DRVENABLEDATA) with their indices, the signatures of
// the driver functions that the engine calls and a rendering plug-in
// hooks, and the escapes.
//
// The engine's drawing objects are its own records
// (winapi/gdi_engine_objects.h); the others it only passes along, so they
// stay incomplete types.
#pragma once

#include "winapi/devmode.h"
#include "winapi/gdi_engine_objects.h"
#include "winapi/spooler.h"
#include "winapi/types.h"

// Lays down the binary contract by which the engine and a printer driver call each other through a
// table of function pointers. The driver hands over a DRVENABLEDATA whose entries pair an index
// with an untyped pointer; the caller finds an entry by index and casts it back to the PFN_Drv
// type of the same name. DrvEnablePDEV yields the DHPDEV that later device calls take, and
// DrvEnableSurface the surface that drawing, page and document calls reach as a SURFOBJ. The size
// checks pin the records both sides read, for 32-bit and 64-bit builds. Each handle points to its
// own undefined struct, so the compiler rejects one kind passed for another.
struct HSURF__;
using HSURF = HSURF__*;
// The driver's own handle of a surface, where HSURF is the engine's; SURFOBJ carries both.
struct DHSURF__;
using DHSURF = DHSURF__*;
// What DrvEnablePDEV returns and the engine hands back in later device calls. A null answer means
// that no device was made.
struct DHPDEV__;
using DHPDEV = DHPDEV__*;
// The engine's handle of the device, the counterpart of DHPDEV. The driver receives it in
// DrvEnablePDEV and again in DrvCompletePDEV.
struct HDEV__;
using HDEV = HDEV__*;

using FLONG = ULONG;
using MIX = ULONG;
using ROP4 = ULONG;
using HGLYPH = ULONG;
using FIX = LONG;
using PFN = void (*)();

// A point in 28.4 fixed point, the driver interface's FIX format: the low four bits are sixteenths
// of a pixel, so 24 stands for 1.5 pixels. POINTL holds whole pixels, so converting between the
// two needs a factor of 16.
struct POINTFIX {
    FIX x;
    FIX y;
};

static_assert(sizeof(POINTFIX) == 8);

// Only pointers to these types can be used here: reading a member, taking sizeof or stepping
// through an array does not compile until a definition is seen. That matters for the TRIVERTEX
// array of DrvGradientFill, whose length travels separately as vertexCount.
struct XLATEOBJ;
struct XFORMOBJ;
struct BLENDOBJ;
struct TRIVERTEX;
struct COLORADJUSTMENT;
struct GLYPHDATA;
struct IFIMETRICS;
struct LOGCOLORSPACEW;
struct DEVINFO;

// The order and widths of the fields are part of the contract, since a driver built separately
// reads them by offset. A new or reordered field breaks such a driver even where the total size
// stays the same.
struct SURFOBJ {
    DHSURF dhsurf;
    HSURF hsurf;
    DHPDEV dhpdev;  // the device the surface belongs to
    HDEV hdev;
    SIZEL sizlBitmap;
    // The size in bytes of the buffer at pvBits. On 64-bit builds four bytes of padding follow, to
    // align the pointer.
    ULONG cjBits;
    void* pvBits;
    // The address of the top scan line, which differs from pvBits when the bitmap is stored
    // bottom-up.
    void* pvScan0;
    // Bytes from one scan line to the next one down, negative for a bottom-up bitmap. Row y starts
    // at pvScan0 + y * lDelta: with 50 rows of 400 bytes stored bottom-up, lDelta is -400 and
    // pvScan0 is pvBits + 19600.
    LONG lDelta;
    ULONG iUniq;
    ULONG iBitmapFormat;
    USHORT iType;
    USHORT fjBitmap;
};

// On 64-bit builds, four pointers (32), the size (8), cjBits with padding (8), two pointers (16)
// and 16 bytes of smaller fields make 80. With 4-byte pointers no padding is needed and the sum is
// 52.
static_assert(sizeof(SURFOBJ) == (sizeof(void*) == 8 ? 80 : 52));

// Colour description of the device, carried whole inside GDIINFO.
struct CIECHROMA {
    // Chromaticities are integers with four implied decimals, so 6400 means 0.64.
    LONG x;
    LONG y;
    LONG Y;
};

struct COLORINFO {
    CIECHROMA Red;
    CIECHROMA Green;
    CIECHROMA Blue;
    CIECHROMA Cyan;
    CIECHROMA Magenta;
    CIECHROMA Yellow;
    CIECHROMA AlignmentWhite;
    // The gammas use the same four implied decimals: 22000 means 2.2.
    LONG RedGamma;
    LONG GreenGamma;
    LONG BlueGamma;
    LONG MagentaInCyanDye;
    LONG YellowInCyanDye;
    LONG CyanInMagentaDye;
    LONG YellowInMagentaDye;
    LONG CyanInYellowDye;
    LONG MagentaInYellowDye;
};

// Seven CIECHROMA of 12 bytes and nine LONGs give 84 + 36 = 120. There are no pointers, so the
// size is the same on 32-bit and 64-bit builds.
static_assert(sizeof(COLORINFO) == 120);

// The device's page metrics and capabilities. ulHorzSize and ulVertSize
// are millimetres when positive and micrometres when negative; the
// resolutions and sizes in pixels are of the printable area, the physical
// size and offset of the whole sheet.
struct GDIINFO {
    ULONG ulVersion;
    ULONG ulTechnology;
    // The field is unsigned although its sign selects the unit, so it must be read as a LONG. A
    // width of 210 mm given in micrometres is -210000, stored as 0xFFFCCBB0; read unsigned, it
    // would pass for a huge count of millimetres.
    ULONG ulHorzSize;
    ULONG ulVertSize;
    ULONG ulHorzRes;
    ULONG ulVertRes;
    ULONG cBitsPixel;
    ULONG cPlanes;
    ULONG ulNumColors;
    ULONG flRaster;
    ULONG ulLogPixelsX;
    ULONG ulLogPixelsY;
    ULONG flTextCaps;
    ULONG ulDACRed;
    ULONG ulDACGreen;
    ULONG ulDACBlue;
    ULONG ulAspectX;
    ULONG ulAspectY;
    // The diagonal of the two aspect values, the square root of ulAspectX² + ulAspectY².
    ULONG ulAspectXY;
    LONG xStyleStep;
    LONG yStyleStep;
    LONG denStyleStep;
    // The distance from the sheet's corner to the printable area, in device pixels. An A4 sheet at
    // 600 dpi is about 4960 pixels wide; with an offset of 100 and an equal right margin,
    // ulHorzRes is 4760.
    POINTL ptlPhysOffset;
    SIZEL szlPhysSize;
    ULONG ulNumPalReg;
    COLORINFO ciDevice;
    ULONG ulDevicePelsDPI;
    ULONG ulPrimaryOrder;
    ULONG ulHTPatternSize;
    ULONG ulHTOutputFormat;
    ULONG flHTFlags;
    ULONG ulVRefresh;
    ULONG ulBltAlignment;
    ULONG ulPanningHorzRes;
    ULONG ulPanningVertRes;
    ULONG xPanningAlignment;
    ULONG yPanningAlignment;
    ULONG cxHTPat;
    ULONG cyHTPat;
    // Copying a GDIINFO copies these three addresses and not the patterns behind them, so the
    // patterns must outlive every copy that is read.
    BYTE* pHTPatA;
    BYTE* pHTPatB;
    BYTE* pHTPatC;
    ULONG flShadeBlend;
    ULONG ulPhysicalPixelCharacteristics;
    ULONG ulPhysicalPixelGamma;
};

// The fields before pHTPatA take 280 bytes, already a multiple of 8. Three pointers and three
// ULONGs then give 316, padded to 320, on 64-bit builds and 304 on 32-bit ones.
static_assert(sizeof(GDIINFO) == (sizeof(void*) == 8 ? 320 : 304));
// Guards the 22 four-byte fields ahead of the offset (22 * 4 = 88); the total size alone would not
// reveal two fields swapped around it.
static_assert(offsetof(GDIINFO, ptlPhysOffset) == 88 && offsetof(GDIINFO, szlPhysSize) == 96);

// A value of ulTechnology: a raster printer.
inline constexpr ULONG DT_RASPRINTER = 2;

// One table entry. The pointer has lost its real signature, so iFunc alone tells which PFN_Drv
// type to cast it to; a call through another type is undefined behaviour.
struct DRVFN {
    ULONG iFunc;
    PFN pfn;
};

// `c` counts the entries at pdrvfn. The record only points to the table, which must stay in place
// as long as it is read through this pointer.
struct DRVENABLEDATA {
    ULONG iDriverVersion;
    ULONG c;
    DRVFN* pdrvfn;
};
using PDRVENABLEDATA = DRVENABLEDATA*;

static_assert(sizeof(DRVFN) == (sizeof(void*) == 8 ? 16 : 8));
static_assert(sizeof(DRVENABLEDATA) == (sizeof(void*) == 8 ? 16 : 12));

// Belongs in iDriverVersion.
inline constexpr ULONG DDI_DRIVER_VERSION_NT5 = 0x00030000;

// Indices of the driver functions in a DRVFN table.
inline constexpr ULONG INDEX_DrvEnablePDEV = 0;
// The indices are fixed numbers with gaps, not positions: an entry is found by comparing iFunc,
// never by using the index as a subscript into pdrvfn.
inline constexpr ULONG INDEX_DrvCompletePDEV = 1;
inline constexpr ULONG INDEX_DrvDisablePDEV = 2;
inline constexpr ULONG INDEX_DrvEnableSurface = 3;
inline constexpr ULONG INDEX_DrvDisableSurface = 4;
inline constexpr ULONG INDEX_DrvRealizeBrush = 12;
inline constexpr ULONG INDEX_DrvStrokePath = 14;
inline constexpr ULONG INDEX_DrvFillPath = 15;
inline constexpr ULONG INDEX_DrvStrokeAndFillPath = 16;
inline constexpr ULONG INDEX_DrvBitBlt = 18;
inline constexpr ULONG INDEX_DrvCopyBits = 19;
inline constexpr ULONG INDEX_DrvStretchBlt = 20;
inline constexpr ULONG INDEX_DrvTextOut = 23;
inline constexpr ULONG INDEX_DrvEscape = 24;
inline constexpr ULONG INDEX_DrvQueryFont = 26;
inline constexpr ULONG INDEX_DrvQueryFontTree = 27;
inline constexpr ULONG INDEX_DrvQueryFontData = 28;
// The numbers do not follow the order of calls: a job runs DrvStartDoc (35), then DrvStartPage
// (33) and DrvSendPage (32) for each page, then DrvEndDoc (34).
inline constexpr ULONG INDEX_DrvSendPage = 32;
inline constexpr ULONG INDEX_DrvStartPage = 33;
inline constexpr ULONG INDEX_DrvEndDoc = 34;
inline constexpr ULONG INDEX_DrvStartDoc = 35;
inline constexpr ULONG INDEX_DrvGetGlyphMode = 37;
inline constexpr ULONG INDEX_DrvFontManagement = 47;
inline constexpr ULONG INDEX_DrvQueryAdvanceWidths = 53;
// The handle this function returns is released through DrvIcmDeleteColorTransform, so a driver
// offering one needs the other.
inline constexpr ULONG INDEX_DrvIcmCreateColorTransform = 64;
inline constexpr ULONG INDEX_DrvIcmDeleteColorTransform = 65;
inline constexpr ULONG INDEX_DrvGradientFill = 68;
// Takes the parameters of DrvStretchBlt followed by a brush and a raster operation, so the two are
// not interchangeable.
inline constexpr ULONG INDEX_DrvStretchBltROP = 69;
inline constexpr ULONG INDEX_DrvPlgBlt = 70;
inline constexpr ULONG INDEX_DrvAlphaBlend = 71;
inline constexpr ULONG INDEX_DrvTransparentBlt = 74;
inline constexpr ULONG INDEX_DrvQueryDeviceSupport = 76;

// What the driver functions answer on failure, beside FALSE and null.
inline constexpr ULONG DDI_ERROR = 0xFFFFFFFF;
// Has the same 32 bits as DDI_ERROR but is signed, for functions that answer a LONG, such as
// DrvQueryFontData.
inline constexpr LONG FD_ERROR = -1;

// The signatures of the driver functions by index. A device's life: the
// module's DrvEnableDriver gives the table, DrvEnablePDEV makes the device
// for a DEVMODE (filling GDIINFO; `printer` is the engine's handle, through
// which the driver writes the job), DrvCompletePDEV, DrvEnableSurface; at
// the end DrvDisableSurface and DrvDisablePDEV.
using PFN_DrvEnableDriver = BOOL (*)(ULONG engineVersion, ULONG size, DRVENABLEDATA* data);
using PFN_DrvEnablePDEV = DHPDEV (*)(DEVMODEW* devmode, LPWSTR logAddress, ULONG patternCount, HSURF* patterns,
                                     ULONG capsSize, ULONG* caps, ULONG devInfoSize, DEVINFO* devInfo, HDEV engine,
                                     LPWSTR deviceName, HANDLE printer);
using PFN_DrvCompletePDEV = void (*)(DHPDEV device, HDEV engine);
using PFN_DrvEnableSurface = HSURF (*)(DHPDEV device);
using PFN_DrvDisableSurface = void (*)(DHPDEV device);
using PFN_DrvDisablePDEV = void (*)(DHPDEV device);
using PFN_DrvRealizeBrush = BOOL (*)(BRUSHOBJ* brush, SURFOBJ* target, SURFOBJ* pattern, SURFOBJ* mask,
                                     XLATEOBJ* translate, ULONG hatch);
using PFN_DrvCopyBits = BOOL (*)(SURFOBJ* destination, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* translate,
                                 RECTL* destinationRect, POINTL* sourcePoint);
using PFN_DrvBitBlt = BOOL (*)(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translate,
                               RECTL* targetRect, POINTL* sourcePoint, POINTL* maskPoint, BRUSHOBJ* brush,
                               POINTL* brushOrigin, ROP4 rop4);
using PFN_DrvStretchBlt = BOOL (*)(SURFOBJ* destination, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                                   XLATEOBJ* translate, COLORADJUSTMENT* colorAdjustment, POINTL* halftoneOrigin,
                                   RECTL* destinationRect, RECTL* sourceRect, POINTL* maskPoint, ULONG mode);
using PFN_DrvStretchBltROP = BOOL (*)(SURFOBJ* destination, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                                      XLATEOBJ* translate, COLORADJUSTMENT* colorAdjustment, POINTL* halftoneOrigin,
                                      RECTL* destinationRect, RECTL* sourceRect, POINTL* maskPoint, ULONG mode,
                                      BRUSHOBJ* brush, DWORD rop4);
using PFN_DrvPlgBlt = BOOL (*)(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* translate,
                               COLORADJUSTMENT* colorAdjustment, POINTL* brushOrigin, POINTFIX* corners,
                               RECTL* sourceRect, POINTL* maskPoint, ULONG mode);
using PFN_DrvTransparentBlt = BOOL (*)(SURFOBJ* destination, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* translate,
                                       RECTL* destinationRect, RECTL* sourceRect, ULONG transparentColor,
                                       ULONG reserved);
using PFN_DrvAlphaBlend = BOOL (*)(SURFOBJ* destination, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* translate,
                                   RECTL* destinationRect, RECTL* sourceRect, BLENDOBJ* blend);
using PFN_DrvGradientFill = BOOL (*)(SURFOBJ* destination, CLIPOBJ* clip, XLATEOBJ* translate, TRIVERTEX* vertices,
                                     ULONG vertexCount, void* mesh, ULONG meshCount, RECTL* extents,
                                     POINTL* ditherOrigin, ULONG mode);
using PFN_DrvTextOut = BOOL (*)(SURFOBJ* surface, STROBJ* string, FONTOBJ* font, CLIPOBJ* clip, RECTL* extraRect,
                                RECTL* opaqueRect, BRUSHOBJ* foreground, BRUSHOBJ* opaque, POINTL* brushOrigin,
                                MIX mix);
using PFN_DrvStrokePath = BOOL (*)(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform, BRUSHOBJ* brush,
                                   POINTL* brushOrigin, LINEATTRS* lineAttributes, MIX mix);
using PFN_DrvFillPath = BOOL (*)(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, BRUSHOBJ* brush, POINTL* brushOrigin,
                                 MIX mix, FLONG options);
using PFN_DrvStrokeAndFillPath = BOOL (*)(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform,
                                          BRUSHOBJ* stroke, LINEATTRS* lineAttributes, BRUSHOBJ* fill,
                                          POINTL* brushOrigin, MIX fillMix, FLONG options);
using PFN_DrvStartPage = BOOL (*)(SURFOBJ* surface);
using PFN_DrvSendPage = BOOL (*)(SURFOBJ* surface);
using PFN_DrvEscape = ULONG (*)(SURFOBJ* surface, ULONG escape, ULONG inputSize, void* input, ULONG outputSize,
                                void* output);
using PFN_DrvStartDoc = BOOL (*)(SURFOBJ* surface, LPWSTR documentName, DWORD jobId);
using PFN_DrvEndDoc = BOOL (*)(SURFOBJ* surface, FLONG flags);
using PFN_DrvQueryFont = IFIMETRICS* (*)(DHPDEV device, ULONG_PTR file, ULONG face, ULONG_PTR* id);
using PFN_DrvQueryFontTree = void* (*)(DHPDEV device, ULONG_PTR file, ULONG face, ULONG mode, ULONG_PTR* id);
using PFN_DrvQueryFontData = LONG (*)(DHPDEV device, FONTOBJ* font, ULONG mode, HGLYPH glyph, GLYPHDATA* glyphData,
                                      void* buffer, ULONG size);
using PFN_DrvQueryAdvanceWidths = BOOL (*)(DHPDEV device, FONTOBJ* font, ULONG mode, HGLYPH* glyphs, void* widths,
                                           ULONG glyphCount);
using PFN_DrvFontManagement = ULONG (*)(SURFOBJ* surface, FONTOBJ* font, ULONG mode, ULONG inputSize, void* input,
                                        ULONG outputSize, void* output);
using PFN_DrvGetGlyphMode = ULONG (*)(DHPDEV device, FONTOBJ* font);
using PFN_DrvIcmCreateColorTransform = HANDLE (*)(DHPDEV device, LOGCOLORSPACEW* colorSpace, void* sourceProfile,
                                                  ULONG sourceProfileSize, void* destinationProfile,
                                                  ULONG destinationProfileSize, void* targetProfile,
                                                  ULONG targetProfileSize, DWORD reserved);
using PFN_DrvIcmDeleteColorTransform = BOOL (*)(DHPDEV device, HANDLE transform);
using PFN_DrvQueryDeviceSupport = BOOL (*)(SURFOBJ* surface, XLATEOBJ* translate, XFORMOBJ* transform, ULONG type,
                                           ULONG inputSize, void* input, ULONG outputSize, void* output);

// Escapes (DrvEscape).
inline constexpr ULONG QUERYESCSUPPORT = 8;
inline constexpr ULONG PASSTHROUGH = 19;
inline constexpr ULONG POSTSCRIPT_DATA = 37;
// Switches the driver's own PostScript output off or on, so that an application can send its own
// in its place.
inline constexpr ULONG POSTSCRIPT_IGNORE = 38;
inline constexpr ULONG POSTSCRIPT_PASSTHROUGH = 4115;
// Tells the driver whether the application draws mainly through GDI or sends its own PostScript,
// so it comes before the output that depends on that choice.
inline constexpr ULONG POSTSCRIPT_IDENTIFY = 4117;
// The input names the feature, such as FEATURESETTING_NUP, and the setting comes back in the
// output buffer.
inline constexpr ULONG GET_PS_FEATURESETTING = 4121;

// Features GET_PS_FEATURESETTING asks about.
inline constexpr DWORD FEATURESETTING_NUP = 0;
