// The graphics device interface for printers: a device context made
// through the printer's driver, documents and pages as spooler jobs, the
// world transform and clipping, pens, brushes, fonts, polygons, lines and
// text.
//
// CreateDCW loads the core driver module that the printer's driver record
// names (its pDriverPath) and makes the device through its driver
// functions (DrvEnableDriver, then DrvEnablePDEV and DrvEnableSurface, see
// winapi/gdi_driver.h); every drawing call becomes a driver call in device
// pixels, whose origin is the corner of the printable area. Text uses the
// driver's device fonts: their metrics come from the driver, in
// thousandths of an em. There are no display contexts, and bitmaps are
// not selected into device contexts. The graphics object handle, colours
// and DeleteObject come from winapi/bitmaps.h, the logical font record from
// winapi/gdi_fonts.h.
//
// Lengths are in logical units, which the world transform (GM_ADVANCED)
// maps to device pixels; without it they are device pixels. Clipping
// regions are in device pixels. A rectangle leaves out its right and
// bottom edges.
#pragma once

#include "winapi/bitmaps.h"
#include "winapi/devmode.h"
#include "winapi/gdi_fonts.h"
#include "winapi/user.h"

// The handles of each kind convert to HGDIOBJ.
struct HPEN__;
using HPEN = HPEN__*;
struct HFONT__;
using HFONT = HFONT__*;
struct HRGN__;
using HRGN = HRGN__*;

struct SIZE {
    LONG cx;
    LONG cy;
};

struct XFORM {
    float eM11;
    float eM12;
    float eM21;
    float eM22;
    float eDx;
    float eDy;
};

struct DOCINFOW {
    int cbSize;
    LPCWSTR lpszDocName;
    LPCWSTR lpszOutput;
    LPCWSTR lpszDatatype;
    DWORD fwType;
};

struct TEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};

static_assert(sizeof(XFORM) == 24);
static_assert(sizeof(DOCINFOW) == (sizeof(void*) == 8 ? 40 : 20));
static_assert(sizeof(TEXTMETRICW) == 60);

inline constexpr int DI_ROPS_READ_DESTINATION = 0x0002;
inline constexpr int SP_ERROR = -1;

// Device capabilities (GetDeviceCaps).
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;

inline constexpr int GM_COMPATIBLE = 1;
inline constexpr int GM_ADVANCED = 2;

inline constexpr DWORD MWT_IDENTITY = 1;
inline constexpr DWORD MWT_LEFTMULTIPLY = 2;
inline constexpr DWORD MWT_RIGHTMULTIPLY = 3;

// Regions (results of the region and clipping calls).
inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int DEVICE_DEFAULT_FONT = 14;

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;

inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// "WINSPOOL" (or null) and a printer's name; the DEVMODE defaults to the
// user's default DEVMODE of the printer (GetPrinterW level 9). Null with
// the last error when the printer, its driver or its driver module cannot
// be had, or the driver refuses the device.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const DEVMODEW* devMode);
// Aborts a document still open.
BOOL DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);

// The job's id (StartDocPrinterW with the document name, the output file
// and the data type), or SP_ERROR. EndDoc and AbortDoc end it printed or
// not; StartPage and EndPage frame each page.
int StartDocW(HDC dc, const DOCINFOW* info);
int EndDoc(HDC dc);
int AbortDoc(HDC dc);
int StartPage(HDC dc);
int EndPage(HDC dc);

// The previous mode, or 0. The world transform can be set only in
// GM_ADVANCED.
int SetGraphicsMode(HDC dc, int mode);
BOOL SetWorldTransform(HDC dc, const XFORM* transform);
BOOL GetWorldTransform(HDC dc, XFORM* transform);
// MWT_RIGHTMULTIPLY applies the given transform after the current one.
BOOL ModifyWorldTransform(HDC dc, const XFORM* transform, DWORD mode);
BOOL LPtoDP(HDC dc, POINT* points, int count);

HRGN CreateRectRgn(int left, int top, int right, int bottom);
int GetRgnBox(HRGN region, LPRECT box);
// 1 with a copy of the clipping region in `region`, 0 without one, -1 on
// failure.
int GetClipRgn(HDC dc, HRGN region);
// A copy of the region becomes the clipping region; null removes it.
int SelectClipRgn(HDC dc, HRGN region);

HGDIOBJ GetStockObject(int object);
// The object of the same kind selected before.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// DeleteObject (winapi/bitmaps.h) deletes neither stock objects nor
// objects still selected.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HFONT CreateFontIndirectW(const LOGFONTW* font);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
int SetPolyFillMode(HDC dc, int mode);

// Filled with the brush, outlined with the pen.
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// Drawn with the pen from the current position, which then moves there.
BOOL LineTo(HDC dc, int x, int y);

// The text with its cell's top-left corner at the point, turned by the
// font's escapement (tenths of a degree, counter-clockwise) and by the
// world transform, in the text colour.
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
// The size of the unturned text in logical units: its advance and the
// font's cell height.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
