// The PostScript driver's plug-in interfaces on the user-interface side:
// the blocks the driver hands a plug-in for its property sheets, the
// plug-in interface IPrintOemUI2 and the driver's helper interfaces
// IPrintOemDriverUI and IPrintCoreUI2, with their interface ids. The
// printer events and the upgrade record that UpgradePrinter and
// PrinterEvent pass on are the spooler's (winapi/spooler.h).
//
// Multi-texts (the feature and option lists of IPrintCoreUI2) are narrow
// texts one after the other, each with its NUL, ending with one more NUL.
#pragma once

#include "winapi/com.h"
#include "winapi/common_property_sheet.h"
#include "winapi/devmode.h"
#include "winapi/printer_driver_oem.h"
#include "winapi/spooler.h"
#include "winapi/types.h"
#include "winapi/user.h"

// The driver's handle on one use of its user interface; the plug-in hands
// it back to the helper interfaces.
struct OEMUIPROCS;
struct OEMUIOBJ {
    DWORD cbSize;
    OEMUIPROCS* pOemUIProcs;
};
using POEMUIOBJ = OEMUIOBJ*;

// CommonUIProp and the sheet functions: document or printer properties.
inline constexpr DWORD OEMCUIP_DOCPROP = 1;
inline constexpr DWORD OEMCUIP_PRNPROP = 2;

struct OEMCUIPPARAM;
using POEMCUIPPARAM = OEMCUIPPARAM*;
// The plug-in's callback for the driver's own items.
using OEMCUIPCALLBACK = LONG (*)(PCPSUICBPARAM callback, POEMCUIPPARAM param);

struct OEMCUIPPARAM {
    DWORD cbSize;
    POEMUIOBJ poemuiobj;
    HANDLE hPrinter;
    LPWSTR pPrinterName;
    HANDLE hModule;
    HANDLE hOEMHeap;
    PDEVMODEW pPublicDM;
    void* pOEMDM;
    DWORD dwFlags;
    POPTITEM pDrvOptItems;
    DWORD cDrvOptItems;
    POPTITEM pOEMOptItems;
    DWORD cOEMOptItems;
    void* pOEMUserData;
    OEMCUIPCALLBACK OEMCUIPCallback;
};

// What DocumentPropertySheets gets as the lParamInit of its sheet block:
// the printer, the plug-in's heap of this sheet, both DEVMODE parts, the
// sheet's flags and a slot for the plug-in's own data.
struct OEMUIPSPARAM {
    DWORD cbSize;
    POEMUIOBJ poemuiobj;
    HANDLE hPrinter;
    LPWSTR pPrinterName;
    HANDLE hModule;
    HANDLE hOEMHeap;
    PDEVMODEW pPublicDM;
    void* pOEMDM;
    void* pOEMUserData;
    DWORD dwFlags;
    void* pOemEntry;
};
using POEMUIPSPARAM = OEMUIPSPARAM*;

// dwFlags: the user may not change the settings.
inline constexpr DWORD DM_NOPERMISSION = 0x00000020;

// HideStandardUI and the modes of the sheet functions.
inline constexpr DWORD OEMHSUI_DOCPROP = OEMCUIP_DOCPROP;

struct DEVQUERYPRINT_INFO {
    WORD cbSize;
    WORD Level;
    HANDLE hPrinter;
    DEVMODEW* pDevMode;
    LPWSTR pszErrorStr;
    DWORD cchErrorStr;
    DWORD cchNeeded;
};
using PDEVQUERYPRINT_INFO = DEVQUERYPRINT_INFO*;

// IPrintCoreUI2::SetOptions flags and results.
inline constexpr DWORD SETOPTIONS_FLAG_RESOLVE_CONFLICT = 0x00000001;
inline constexpr DWORD SETOPTIONS_FLAG_KEEP_CONFLICT = 0x00000002;
inline constexpr DWORD SETOPTIONS_RESULT_NO_CONFLICT = 0;
inline constexpr DWORD SETOPTIONS_RESULT_CONFLICT_RESOLVED = 1;
inline constexpr DWORD SETOPTIONS_RESULT_CONFLICT_REMAINED = 2;

// {C6A7A9D0-774C-11D1-947F-00A0C90640B8}
inline constexpr IID IID_IPrintOemUI{0xC6A7A9D0, 0x774C, 0x11D1, {0x94, 0x7F, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};
// {292515F9-B54B-489B-9275-BAB56821395E}
inline constexpr IID IID_IPrintOemUI2{0x292515F9, 0xB54B, 0x489B, {0x92, 0x75, 0xBA, 0xB5, 0x68, 0x21, 0x39, 0x5E}};
// {92B05D50-78BC-11D1-9480-00A0C90640B8}
inline constexpr IID IID_IPrintOemDriverUI{
    0x92B05D50, 0x78BC, 0x11D1, {0x94, 0x80, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};
// {085CCFCA-3ADF-4C9E-B491-D851A6EDC997}
inline constexpr IID IID_IPrintCoreUI2{0x085CCFCA, 0x3ADF, 0x4C9E, {0xB4, 0x91, 0xD8, 0x51, 0xA6, 0xED, 0xC9, 0x97}};

// The two slots every driver plug-in begins with.
class IPrintOemCommon : public IUnknown {
public:
    virtual HRESULT GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) = 0;
    virtual HRESULT DevMode(DWORD mode, POEMDMPARAM param) = 0;

protected:
    ~IPrintOemCommon() = default;
};

// The plug-in interface, slots in this order.
class IPrintOemUI : public IPrintOemCommon {
public:
    virtual HRESULT PublishDriverInterface(IUnknown* driver) = 0;
    virtual HRESULT CommonUIProp(DWORD mode, POEMCUIPPARAM param) = 0;
    virtual HRESULT DocumentPropertySheets(PPROPSHEETUI_INFO sheet, LPARAM param) = 0;
    virtual HRESULT DevicePropertySheets(PPROPSHEETUI_INFO sheet, LPARAM param) = 0;
    virtual HRESULT DevQueryPrintEx(POEMUIOBJ object, PDEVQUERYPRINT_INFO info, PDEVMODEW publicDevmode,
                                    void* privateDevmode) = 0;
    virtual HRESULT DeviceCapabilities(POEMUIOBJ object, HANDLE printer, LPWSTR deviceName, WORD capability,
                                       void* output, PDEVMODEW publicDevmode, void* privateDevmode, DWORD oldResult,
                                       DWORD* result) = 0;
    virtual HRESULT UpgradePrinter(DWORD level, BYTE* upgradeInfo) = 0;
    virtual HRESULT PrinterEvent(LPWSTR printerName, INT driverEvent, DWORD flags, LPARAM param) = 0;
    virtual HRESULT DriverEvent(DWORD driverEvent, DWORD level, BYTE* driverInfo, LPARAM param) = 0;
    virtual HRESULT QueryColorProfile(HANDLE printer, POEMUIOBJ object, PDEVMODEW publicDevmode, void* privateDevmode,
                                      ULONG queryMode, void* profileData, ULONG* profileSize, ULONG* profileFlags) = 0;
    virtual HRESULT FontInstallerDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual HRESULT UpdateExternalFonts(HANDLE printer, HANDLE heap, LPWSTR cartridges) = 0;

protected:
    ~IPrintOemUI() = default;
};

class IPrintOemUI2 : public IPrintOemUI {
public:
    virtual HRESULT QueryJobAttributes(HANDLE printer, PDEVMODEW devmode, DWORD level, BYTE* attributeInfo) = 0;
    virtual HRESULT HideStandardUI(DWORD mode) = 0;
    virtual HRESULT DocumentEvent(HANDLE printer, HDC dc, INT escape, ULONG inputSize, void* input, ULONG outputSize,
                                  void* output, INT* result) = 0;

protected:
    ~IPrintOemUI2() = default;
};

// The driver's first helper of the user-interface side.
class IPrintOemDriverUI : public IUnknown {
public:
    virtual HRESULT DrvGetDriverSetting(void* driverObject, const char* feature, void* output, DWORD size,
                                        DWORD* needed, DWORD* optionsReturned) = 0;
    virtual HRESULT DrvUpgradeRegistrySetting(HANDLE printer, const char* feature, const char* option) = 0;
    virtual HRESULT DrvUpdateUISetting(void* driverObject, void* optItem, DWORD previousSelection, DWORD mode) = 0;

protected:
    ~IPrintOemDriverUI() = default;
};

// The core driver's interface to its PPD features and their selection in
// the DEVMODE of one use of the user interface. A buffer too small for an
// answer gives E_OUTOFMEMORY with `needed` set.
class IPrintCoreUI2 : public IPrintOemDriverUI {
public:
    // The selected option of each requested feature (null: every feature)
    // as feature, option pairs.
    virtual HRESULT GetOptions(POEMUIOBJ object, DWORD flags, const char* featuresRequested, DWORD requestSize,
                               char* featureOptions, DWORD size, DWORD* needed) = 0;
    // Selects the options of the feature, option pairs.
    virtual HRESULT SetOptions(POEMUIOBJ object, DWORD flags, const char* featureOptions, DWORD size,
                               DWORD* result) = 0;
    virtual HRESULT EnumConstrainedOptions(POEMUIOBJ object, DWORD flags, const char* feature, char* options,
                                           DWORD size, DWORD* needed) = 0;
    virtual HRESULT WhyConstrained(POEMUIOBJ object, DWORD flags, const char* feature, const char* option,
                                   char* reasons, DWORD size, DWORD* needed) = 0;
    virtual HRESULT GetGlobalAttribute(POEMUIOBJ object, DWORD flags, const char* attribute, DWORD* dataType,
                                       BYTE* data, DWORD size, DWORD* needed) = 0;
    virtual HRESULT GetFeatureAttribute(POEMUIOBJ object, DWORD flags, const char* feature, const char* attribute,
                                        DWORD* dataType, BYTE* data, DWORD size, DWORD* needed) = 0;
    virtual HRESULT GetOptionAttribute(POEMUIOBJ object, DWORD flags, const char* feature, const char* option,
                                       const char* attribute, DWORD* dataType, BYTE* data, DWORD size,
                                       DWORD* needed) = 0;
    virtual HRESULT EnumFeatures(POEMUIOBJ object, DWORD flags, char* features, DWORD size, DWORD* needed) = 0;
    virtual HRESULT EnumOptions(POEMUIOBJ object, DWORD flags, const char* feature, char* options, DWORD size,
                                DWORD* needed) = 0;
    virtual HRESULT QuerySimulationSupport(HANDLE printer, DWORD level, BYTE* capabilities, DWORD size,
                                           DWORD* needed) = 0;

protected:
    ~IPrintCoreUI2() = default;
};
