// The PostScript driver's plug-in interfaces on the rendering side: the
// device object the driver hands a plug-in, the plug-in interface
// IPrintOemPS2, the driver's helper interface IPrintOemDriverPS, the
// injection points and the interface ids.
#pragma once

#include "winapi/com.h"
#include "winapi/devmode.h"
#include "winapi/gdi_driver.h"
#include "winapi/printer_driver_oem.h"
#include "winapi/types.h"

// The driver's device object of one device context, as a plug-in sees it:
// its own per-device state (pdevOEM), the printer, the plug-in's module,
// the public DEVMODE and the plug-in's private part of it.
struct DEVOBJ {
    DWORD dwSize;
    void* pdevOEM;
    HANDLE hEngine;
    HANDLE hPrinter;
    HANDLE hOEM;
    PDEVMODEW pPublicDM;
    void* pOEMDM;
    void* pDrvProcs;
};
using PDEVOBJ = DEVOBJ*;
using PDEVOEM = void*;

static_assert(sizeof(DEVOBJ) == (sizeof(void*) == 8 ? 64 : 32));

struct PUBLISHERINFO {
    DWORD dwMode;
    WORD wMinoutlinePPEM;
    WORD wMaxbitmapPPEM;
};
static_assert(sizeof(PUBLISHERINFO) == 8);

// IPrintOemPS2::GetPDEVAdjustment: the buffer holds the imageable area as
// a RECTL in micrometres.
inline constexpr DWORD PDEV_ADJUST_PAPER_MARGIN_TYPE = 1;

// The injection points at which the driver calls IPrintOemPS::Command, by
// where they stand in the PostScript it writes.
inline constexpr DWORD PSINJECT_BEGINSTREAM = 1;
inline constexpr DWORD PSINJECT_PSADOBE = 2;
inline constexpr DWORD PSINJECT_PAGESATEND = 3;
inline constexpr DWORD PSINJECT_PAGES = 4;
inline constexpr DWORD PSINJECT_DOCNEEDEDRES = 5;
inline constexpr DWORD PSINJECT_DOCSUPPLIEDRES = 6;
inline constexpr DWORD PSINJECT_PAGEORDER = 7;
inline constexpr DWORD PSINJECT_ORIENTATION = 8;
inline constexpr DWORD PSINJECT_BOUNDINGBOX = 9;
inline constexpr DWORD PSINJECT_DOCUMENTPROCESSCOLORS = 10;
inline constexpr DWORD PSINJECT_COMMENTS = 11;
inline constexpr DWORD PSINJECT_BEGINDEFAULTS = 12;
inline constexpr DWORD PSINJECT_ENDDEFAULTS = 13;
inline constexpr DWORD PSINJECT_BEGINPROLOG = 14;
inline constexpr DWORD PSINJECT_ENDPROLOG = 15;
inline constexpr DWORD PSINJECT_BEGINSETUP = 16;
inline constexpr DWORD PSINJECT_ENDSETUP = 17;
inline constexpr DWORD PSINJECT_TRAILER = 18;
inline constexpr DWORD PSINJECT_EOF = 19;
inline constexpr DWORD PSINJECT_ENDSTREAM = 20;
inline constexpr DWORD PSINJECT_PAGENUMBER = 100;
inline constexpr DWORD PSINJECT_BEGINPAGESETUP = 101;
inline constexpr DWORD PSINJECT_ENDPAGESETUP = 102;
inline constexpr DWORD PSINJECT_PAGETRAILER = 103;
inline constexpr DWORD PSINJECT_PLATECOLOR = 104;
inline constexpr DWORD PSINJECT_SHOWPAGE = 105;
inline constexpr DWORD PSINJECT_PAGEBBOX = 106;
inline constexpr DWORD PSINJECT_ENDPAGECOMMENTS = 107;

// {688342B5-8E1A-11D1-881F-00C04FB961EC}
inline constexpr IID IID_IPrintOemPS{0x688342B5, 0x8E1A, 0x11D1, {0x88, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
// {BECF7F34-51B3-46C9-8A1C-18679BD21F36}
inline constexpr IID IID_IPrintOemPS2{0xBECF7F34, 0x51B3, 0x46C9, {0x8A, 0x1C, 0x18, 0x67, 0x9B, 0xD2, 0x1F, 0x36}};
// {D90060C7-8E1A-11D1-881F-00C04FB961EC}
inline constexpr IID IID_IPrintOemDriverPS{
    0xD90060C7, 0x8E1A, 0x11D1, {0x88, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
// {CDBB0B0B-A917-40D7-9FBF-483B3BE7EF22}: the driver's core helper, which a
// plug-in asks for with OEMPUBLISH_IPRINTCOREHELPER.
inline constexpr IID IID_IPrintCoreHelperPS{
    0xCDBB0B0B, 0xA917, 0x40D7, {0x9F, 0xBF, 0x48, 0x3B, 0x3B, 0xE7, 0xEF, 0x22}};

// The plug-in interface, slots in this order.
class IPrintOemPS : public IUnknown {
public:
    virtual HRESULT GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) = 0;
    virtual HRESULT DevMode(DWORD mode, POEMDMPARAM param) = 0;
    virtual HRESULT EnableDriver(DWORD driverVersion, DWORD size, PDRVENABLEDATA enableData) = 0;
    virtual HRESULT DisableDriver() = 0;
    virtual HRESULT EnablePDEV(PDEVOBJ device, LPWSTR printerName, ULONG patternCount, HSURF* patterns,
                               ULONG gdiInfoSize, GDIINFO* gdiInfo, ULONG devInfoSize, DEVINFO* devInfo,
                               DRVENABLEDATA* driverEnableData, PDEVOEM* deviceState) = 0;
    virtual HRESULT DisablePDEV(PDEVOBJ device) = 0;
    virtual HRESULT ResetPDEV(PDEVOBJ oldDevice, PDEVOBJ newDevice) = 0;
    virtual HRESULT PublishDriverInterface(IUnknown* driver) = 0;
    virtual HRESULT Command(PDEVOBJ device, DWORD index, void* data, DWORD size, DWORD* result) = 0;

protected:
    ~IPrintOemPS() = default;
};

class IPrintOemPS2 : public IPrintOemPS {
public:
    virtual HRESULT WritePrinter(PDEVOBJ device, void* buffer, DWORD size, DWORD* written) = 0;
    virtual HRESULT GetPDEVAdjustment(PDEVOBJ device, DWORD adjustType, void* buffer, DWORD size,
                                      BOOL* adjustmentDone) = 0;

protected:
    ~IPrintOemPS2() = default;
};

// The driver's helper: every byte a plug-in adds to the job goes through
// DrvWriteSpoolBuf.
class IPrintOemDriverPS : public IUnknown {
public:
    virtual HRESULT DrvGetDriverSetting(void* driverObject, const char* feature, void* output, DWORD size,
                                        DWORD* needed, DWORD* optionsReturned) = 0;
    virtual HRESULT DrvWriteSpoolBuf(PDEVOBJ device, void* buffer, DWORD size, DWORD* written) = 0;

protected:
    ~IPrintOemDriverPS() = default;
};
