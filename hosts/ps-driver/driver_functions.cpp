#include "hosts/ps-driver/driver_functions.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "hosts/ps-driver/engine_objects.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "hosts/ps-driver/sim_device.h"

namespace psdriver {

namespace {

PsDriverSession* sessionOf(const SURFOBJ* surface) {
    return surface != nullptr ? SimDeviceOf(surface->dhpdev)->session : nullptr;
}

std::string pathText(const PsDriverSession& session, const PATHOBJ& path) {
    std::string text = "newpath";
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        text += " " + session.PointText(path.points[i]) + (i == 0 ? " moveto" : " lineto");
    }
    if (path.closed) text += " closepath";
    return text;
}

BOOL drvStartDoc(SURFOBJ* surface, LPWSTR documentName, DWORD) {
    PsDriverSession* session = sessionOf(surface);
    if (session == nullptr) return FALSE;
    session->WriteDocumentHeader(documentName != nullptr ? documentName : u"");
    return TRUE;
}

BOOL drvStartPage(SURFOBJ* surface) {
    PsDriverSession* session = sessionOf(surface);
    if (session == nullptr) return FALSE;
    session->WritePageHeader();
    return TRUE;
}

BOOL drvSendPage(SURFOBJ* surface) {
    PsDriverSession* session = sessionOf(surface);
    if (session == nullptr) return FALSE;
    session->WritePageTrailer();
    return TRUE;
}

BOOL drvEndDoc(SURFOBJ* surface, FLONG) {
    PsDriverSession* session = sessionOf(surface);
    if (session == nullptr) return FALSE;
    session->WriteDocumentTrailer();
    return TRUE;
}

ULONG drvEscape(SURFOBJ*, ULONG escape, ULONG inputSize, void* input, ULONG, void*) {
    // Answers QUERYESCSUPPORT for the escapes it implements: the PostScript
    // ones of the pass-through family.
    if (escape != QUERYESCSUPPORT || input == nullptr || inputSize < sizeof(DWORD)) return 0;
    DWORD asked = 0;
    std::memcpy(&asked, input, sizeof asked);
    return asked == POSTSCRIPT_PASSTHROUGH || asked == POSTSCRIPT_DATA || asked == POSTSCRIPT_IDENTIFY ||
                   asked == POSTSCRIPT_IGNORE || asked == PASSTHROUGH
               ? 1
               : 0;
}

BOOL drvStrokePath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ*, XFORMOBJ*, BRUSHOBJ*, POINTL*, LINEATTRS*, MIX) {
    PsDriverSession* session = sessionOf(surface);
    if (session == nullptr || path == nullptr) return FALSE;
    session->WriteDriverText(pathText(*session, *path) + " stroke\n");
    return TRUE;
}

BOOL drvFillPath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ*, BRUSHOBJ*, POINTL*, MIX, FLONG) {
    PsDriverSession* session = sessionOf(surface);
    if (session == nullptr || path == nullptr) return FALSE;
    session->WriteDriverText(pathText(*session, *path) + " fill\n");
    return TRUE;
}

BOOL drvTextOut(SURFOBJ* surface, STROBJ* string, FONTOBJ*, CLIPOBJ*, RECTL*, RECTL*, BRUSHOBJ*, BRUSHOBJ*, POINTL*,
                MIX) {
    PsDriverSession* session = sessionOf(surface);
    if (session == nullptr || string == nullptr) return FALSE;
    std::string escaped;
    for (char c : string->text) {
        if (c == '(' || c == ')' || c == '\\') escaped.push_back('\\');
        escaped.push_back(c);
    }
    session->WriteDriverText("/Helvetica findfont 12 scalefont setfont " + session->PointText(string->origin) +
                             " moveto (" + escaped + ") show\n");
    return TRUE;
}

BOOL drvBitBlt(SURFOBJ* target, SURFOBJ*, SURFOBJ*, CLIPOBJ*, XLATEOBJ*, RECTL* targetRect, POINTL*, POINTL*,
               BRUSHOBJ*, POINTL*, ROP4) {
    PsDriverSession* session = sessionOf(target);
    if (session == nullptr || targetRect == nullptr) return FALSE;
    const POINTL lowerLeft{targetRect->left, targetRect->bottom};
    char size[64];
    std::snprintf(size, sizeof size, " %.2f %.2f", session->PixelsToPoints(targetRect->right - targetRect->left, true),
                  session->PixelsToPoints(targetRect->bottom - targetRect->top, false));
    session->WriteDriverText(session->PointText(lowerLeft) + size + " rectfill\n");
    return TRUE;
}

BOOL drvRealizeBrush(BRUSHOBJ*, SURFOBJ*, SURFOBJ*, SURFOBJ*, XLATEOBJ*, ULONG) { return TRUE; }

template <class Function>
DRVFN row(ULONG index, Function function) {
    return {index, reinterpret_cast<PFN>(function)};
}

}  // namespace

std::vector<DRVFN> DriverFunctionTable(const std::set<ULONG>& withheld) {
    const DRVFN all[] = {
        row(INDEX_DrvStartDoc, &drvStartDoc),     row(INDEX_DrvStartPage, &drvStartPage),
        row(INDEX_DrvSendPage, &drvSendPage),     row(INDEX_DrvEndDoc, &drvEndDoc),
        row(INDEX_DrvEscape, &drvEscape),         row(INDEX_DrvStrokePath, &drvStrokePath),
        row(INDEX_DrvFillPath, &drvFillPath),     row(INDEX_DrvTextOut, &drvTextOut),
        row(INDEX_DrvBitBlt, &drvBitBlt),         row(INDEX_DrvRealizeBrush, &drvRealizeBrush),
    };
    std::vector<DRVFN> table;
    for (const DRVFN& function : all) {
        if (withheld.count(function.iFunc) == 0) table.push_back(function);
    }
    return table;
}

}  // namespace psdriver
