#include "hosts/ps-driver/driver_functions.h"

#include <cstring>
#include <string>

#include "hosts/ps-driver/engine_objects.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "hosts/ps-driver/ps_number.h"
#include "hosts/ps-driver/sim_device.h"

namespace psdriver {

namespace {

PsDriverSession* SessionOf(const SURFOBJ* surface) {
    return surface != nullptr ? SimDeviceOf(surface->dhpdev)->session : nullptr;
}

std::string PathText(const PsDriverSession& session, const PATHOBJ& path) {
    std::string text = "newpath";
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        text += ' ';
        text += session.PointText(path.points[i]);
        text += i == 0 ? " moveto" : " lineto";
    }
    if (path.closed) text += " closepath";
    return text;
}

BOOL DrvStartDoc(SURFOBJ* surface, LPWSTR documentName, DWORD) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr) return FALSE;
    session->WriteDocumentHeader(documentName != nullptr ? documentName : u"");
    return TRUE;
}

BOOL DrvStartPage(SURFOBJ* surface) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr) return FALSE;
    session->WritePageHeader();
    return TRUE;
}

BOOL DrvSendPage(SURFOBJ* surface) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr) return FALSE;
    session->WritePageTrailer();
    return TRUE;
}

BOOL DrvEndDoc(SURFOBJ* surface, FLONG) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr) return FALSE;
    session->WriteDocumentTrailer();
    return TRUE;
}

ULONG DrvEscape(SURFOBJ*, ULONG escape, ULONG inputSize, void* input, ULONG, void*) {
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

BOOL DrvStrokePath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ*, XFORMOBJ*, BRUSHOBJ*, POINTL*, LINEATTRS*, MIX) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr || path == nullptr) return FALSE;
    session->WriteDriverText(PathText(*session, *path) + " stroke\n");
    return TRUE;
}

BOOL DrvFillPath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ*, BRUSHOBJ*, POINTL*, MIX, FLONG) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr || path == nullptr) return FALSE;
    session->WriteDriverText(PathText(*session, *path) + " fill\n");
    return TRUE;
}

BOOL DrvTextOut(SURFOBJ* surface, STROBJ* string, FONTOBJ*, CLIPOBJ*, RECTL*, RECTL*, BRUSHOBJ*, BRUSHOBJ*, POINTL*,
                MIX) {
    PsDriverSession* session = SessionOf(surface);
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

BOOL DrvBitBlt(SURFOBJ* target, SURFOBJ*, SURFOBJ*, CLIPOBJ*, XLATEOBJ*, RECTL* targetRect, POINTL*, POINTL*,
               BRUSHOBJ*, POINTL*, ROP4) {
    PsDriverSession* session = SessionOf(target);
    if (session == nullptr || targetRect == nullptr) return FALSE;
    const POINTL lowerLeft{targetRect->left, targetRect->bottom};
    std::string text = session->PointText(lowerLeft);
    text += ' ';
    AppendPsNumber(text, session->PixelsToPoints(targetRect->right - targetRect->left, true));
    text += ' ';
    AppendPsNumber(text, session->PixelsToPoints(targetRect->bottom - targetRect->top, false));
    text += " rectfill\n";
    session->WriteDriverText(text);
    return TRUE;
}

BOOL DrvRealizeBrush(BRUSHOBJ*, SURFOBJ*, SURFOBJ*, SURFOBJ*, XLATEOBJ*, ULONG) { return TRUE; }

template <class Function>
DRVFN Row(ULONG index, Function function) {
    return {index, reinterpret_cast<PFN>(function)};
}

}  // namespace

std::vector<DRVFN> DriverFunctionTable(const std::set<ULONG>& withheld) {
    const DRVFN all[] = {
        Row(INDEX_DrvStartDoc, &DrvStartDoc),     Row(INDEX_DrvStartPage, &DrvStartPage),
        Row(INDEX_DrvSendPage, &DrvSendPage),     Row(INDEX_DrvEndDoc, &DrvEndDoc),
        Row(INDEX_DrvEscape, &DrvEscape),         Row(INDEX_DrvStrokePath, &DrvStrokePath),
        Row(INDEX_DrvFillPath, &DrvFillPath),     Row(INDEX_DrvTextOut, &DrvTextOut),
        Row(INDEX_DrvBitBlt, &DrvBitBlt),         Row(INDEX_DrvRealizeBrush, &DrvRealizeBrush),
    };
    std::vector<DRVFN> table;
    for (const DRVFN& function : all) {
        if (withheld.count(function.iFunc) == 0) table.push_back(function);
    }
    return table;
}

}  // namespace psdriver
