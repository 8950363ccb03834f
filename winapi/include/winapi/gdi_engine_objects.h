// The drawing objects that this system's graphics engine (winapi/gdi.h)
// hands a driver: plain records in device pixels, which a hooking plug-in
// passes on and the driver reads. They are the engine's own forms, not the
// Windows layouts; a caller that draws nothing of a kind passes null.
#pragma once

#include <string>
#include <vector>

#include "winapi/devmode.h"
#include "winapi/spooler.h"
#include "winapi/types.h"

struct PATHOBJ {
    std::vector<POINTL> points;  // device pixels
    bool closed = false;
};

// The text and where its baseline starts, in device pixels.
struct STROBJ {
    std::u16string text;
    POINTL origin;
};

// A device font as the text's font and its place on the page: the face,
// weight and slant asked for, and the transform of one em of the text
// (x along the baseline, y downwards) into device pixels, as an XFORM
// maps x' = x * eM11 + y * eM21, y' = x * eM12 + y * eM22.
struct FONTOBJ {
    std::u16string faceName;
    LONG weight = 400;
    bool italic = false;
    double eM11 = 0;
    double eM12 = 0;
    double eM21 = 0;
    double eM22 = 0;
};

// What the driver tells of a device font's face, in thousandths of an em.
struct DEVICE_FONT_METRICS {
    LONG ascent;
    LONG descent;
};

inline constexpr ULONG QFD_MAXEXTENTS = 3;  // DrvQueryFontData: fills DEVICE_FONT_METRICS
inline constexpr ULONG QAW_GETWIDTHS = 0;   // DrvQueryAdvanceWidths: USHORT widths, thousandths of an em

// A solid colour (a COLORREF, 0x00BBGGRR).
struct BRUSHOBJ {
    ULONG iSolidColor = 0;
};

inline constexpr BYTE DC_TRIVIAL = 0;  // nothing clipped
inline constexpr BYTE DC_RECT = 1;     // clipped to rclBounds

struct CLIPOBJ {
    BYTE iDComplexity = DC_TRIVIAL;
    RECTL rclBounds{};  // device pixels, right and bottom left out
};

inline constexpr ULONG LINE_STYLE_SOLID = 0;
inline constexpr ULONG LINE_STYLE_DOTTED = 1;

struct LINEATTRS {
    double width = 1;  // device pixels
    ULONG style = LINE_STYLE_SOLID;
};

// DrvFillPath options.
inline constexpr ULONG FP_ALTERNATEMODE = 1;
inline constexpr ULONG FP_WINDINGMODE = 2;

// DrvEndDoc flags.
inline constexpr ULONG ED_ABORTDOC = 1;
