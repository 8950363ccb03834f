// A core driver module for the graphics tests: it makes a device of fixed
// metrics (600 dpi, a printable area of 4800 x 6600 pixels), answers font
// metrics of fixed values (an ascent of 800, a descent of 200 and every
// glyph 600 thousandths of an em), and records each driver call, which the
// test reads through the module's export ProbeCalls.
#include <string>
#include <vector>

#include "tests/winapi/gdi_probe/probe_calls.h"
#include "winapi/gdi_driver.h"

namespace {

using gdi_probe::ProbeCall;

std::vector<ProbeCall> g_calls;
// Only its address matters: it serves as a non-null device handle, and the value is not read.
int g_device = 0;

// The reference holds only until the next Record, since growing the vector may move its elements.
ProbeCall& Record(const char* name) {
    ProbeCall& call = g_calls.emplace_back();
    call.name = name;
    return call;
}

DHPDEV EnablePdev(DEVMODEW* devmode, LPWSTR, ULONG, HSURF*, ULONG capsSize, ULONG* caps, ULONG, DEVINFO*, HDEV,
                  LPWSTR deviceName, HANDLE printer) {
    ProbeCall& call = Record("EnablePDEV");
    call.text = deviceName != nullptr ? deviceName : u"";
    // Bit 1 tells that a DEVMODE came, bit 2 that a printer handle came, so 3 means both.
    call.flags = (devmode != nullptr ? 1 : 0) | (printer != nullptr ? 2 : 0);
    GDIINFO info{};
    info.ulTechnology = DT_RASPRINTER;
    info.ulHorzRes = 4800;
    info.ulVertRes = 6600;
    info.ulLogPixelsX = 600;
    info.ulLogPixelsY = 600;
    // The printable area plus a margin of 150 pixels on each side: 150 + 4800 + 150 = 5100 and 150
    // + 6600 + 150 = 6900.
    info.szlPhysSize = {5100, 6900};
    info.ptlPhysOffset = {150, 150};
    // A buffer too small for the whole GDIINFO is left untouched, yet the device is still
    // returned.
    if (caps != nullptr && capsSize >= sizeof info) *reinterpret_cast<GDIINFO*>(caps) = info;
    return reinterpret_cast<DHPDEV>(&g_device);
}

// The surface is the device pointer under another type, and this call leaves no record.
HSURF EnableSurface(DHPDEV device) { return reinterpret_cast<HSURF>(device); }
void DisablePdev(DHPDEV) { Record("DisablePDEV"); }

// The job number is recorded in `flags`.
BOOL StartDoc(SURFOBJ*, LPWSTR name, DWORD jobId) {
    ProbeCall& call = Record("StartDoc");
    call.text = name != nullptr ? name : u"";
    call.flags = jobId;
    return TRUE;
}

BOOL StartPage(SURFOBJ*) {
    Record("StartPage");
    return TRUE;
}

BOOL SendPage(SURFOBJ*) {
    Record("SendPage");
    return TRUE;
}

BOOL EndDoc(SURFOBJ*, FLONG flags) {
    Record("EndDoc").flags = flags;
    return TRUE;
}

BOOL StrokePath(SURFOBJ*, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ*, BRUSHOBJ* brush, POINTL*, LINEATTRS* line, MIX) {
    ProbeCall& call = Record("StrokePath");
    // Points, clip, colour and line are copied into the record, so a test can read them after the
    // caller's objects are gone.
    call.points = path->points;
    call.clip = *clip;
    call.colour = brush->iSolidColor;
    call.lineWidth = line->width;
    call.flags = line->style;
    return TRUE;
}

BOOL FillPath(SURFOBJ*, PATHOBJ* path, CLIPOBJ* clip, BRUSHOBJ* brush, POINTL*, MIX, FLONG options) {
    ProbeCall& call = Record("FillPath");
    call.points = path->points;
    call.clip = *clip;
    call.colour = brush->iSolidColor;
    call.flags = options;
    return TRUE;
}

BOOL TextOut(SURFOBJ*, STROBJ* string, FONTOBJ* font, CLIPOBJ* clip, RECTL*, RECTL*, BRUSHOBJ* foreground, BRUSHOBJ*,
             POINTL*, MIX) {
    ProbeCall& call = Record("TextOut");
    call.points = {string->origin};
    call.text = string->text;
    call.font = *font;
    call.clip = *clip;
    call.colour = foreground->iSolidColor;
    return TRUE;
}

// Answers only the QFD_MAXEXTENTS query with a large enough buffer and returns the bytes written;
// anything else is FD_ERROR. Font queries are not recorded.
LONG QueryFontData(DHPDEV, FONTOBJ*, ULONG mode, HGLYPH, GLYPHDATA*, void* buffer, ULONG size) {
    if (mode != QFD_MAXEXTENTS || buffer == nullptr || size < sizeof(DEVICE_FONT_METRICS)) return FD_ERROR;
    *static_cast<DEVICE_FONT_METRICS*>(buffer) = {800, 200};
    return sizeof(DEVICE_FONT_METRICS);
}

// `widths` must have room for `count` USHORT values; the glyphs themselves are not looked at.
BOOL QueryAdvanceWidths(DHPDEV, FONTOBJ*, ULONG, HGLYPH*, void* widths, ULONG count) {
    for (ULONG i = 0; i < count; ++i) static_cast<USHORT*>(widths)[i] = 600;
    return TRUE;
}

// Entries of different signatures share the PFN type in the table, so the caller must cast each
// one back to the signature that belongs to its index.
template <class Function>
DRVFN Row(ULONG index, Function function) {
    return {index, reinterpret_cast<PFN>(function)};
}

DRVFN g_table[] = {
    Row(INDEX_DrvEnablePDEV, &EnablePdev),
    Row(INDEX_DrvEnableSurface, &EnableSurface),
    Row(INDEX_DrvDisablePDEV, &DisablePdev),
    Row(INDEX_DrvStartDoc, &StartDoc),
    Row(INDEX_DrvStartPage, &StartPage),
    Row(INDEX_DrvSendPage, &SendPage),
    Row(INDEX_DrvEndDoc, &EndDoc),
    Row(INDEX_DrvStrokePath, &StrokePath),
    Row(INDEX_DrvFillPath, &FillPath),
    Row(INDEX_DrvTextOut, &TextOut),
    Row(INDEX_DrvQueryFontData, &QueryFontData),
    Row(INDEX_DrvQueryAdvanceWidths, &QueryAdvanceWidths),
};

}  // namespace

extern "C" {

// The caller gets a pointer to the table and not a copy, so it must not use the entries after the
// module is unloaded.
[[gnu::visibility("default")]] BOOL DrvEnableDriver(ULONG, ULONG, DRVENABLEDATA* data) {
    *data = {DDI_DRIVER_VERSION_NT5, sizeof g_table / sizeof g_table[0], g_table};
    return TRUE;
}

// Hands out the live vector: later calls appear in it, and clearing it empties the record. The
// pointer is valid only while the module stays loaded.
[[gnu::visibility("default")]] std::vector<ProbeCall>* ProbeCalls() { return &g_calls; }

}  // extern "C"
