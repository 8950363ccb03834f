/*
 * Runs one printing preferences sheet from opening the printer to storing the user's DEVMODE. Open
 * acquires the driver files, the PPD, the plug-in and a DEVMODE buffer sized by the plug-in,
 * settles the buffer's contents and then opens the sheet. From there the sheet drives everything
 * through OnSheet, which forwards each reason to the plug-in. The plug-in, the core object and the
 * sheet parameters all work on the same buffer, so saving means copying its bytes once the core
 * object has committed.
 */
#include "hosts/ps-driver-ui/printing_preferences.h"

#include <algorithm>
#include <vector>

#include "hosts/ps-driver-ui/core_feature_selection.h"
#include "hosts/ps-driver-ui/driver_files.h"
#include "hosts/ps-driver-ui/ppd_devmode_defaults.h"
#include "hosts/ps-driver-ui/user_devmode.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "winapi/memory.h"
#include "winapi/spooler.h"

namespace psdriverui {

namespace {

// A stored DEVMODE of this driver's layout: the full public part, a core
// part of the driver's length and a plug-in part of the plug-in's size.
bool MatchesLayout(const std::vector<std::uint8_t>& stored, std::size_t expectedSize) {
    // The total size is compared first, so that the header and core part read below lie inside the
    // vector.
    if (stored.size() != expectedSize) return false;
    const auto* devmode = reinterpret_cast<const DEVMODEW*>(stored.data());
    if (devmode->dmSize != sizeof(DEVMODEW) || sizeof(DEVMODEW) + devmode->dmDriverExtra != stored.size()) return false;
    const std::span<const std::uint8_t> core(stored.data() + sizeof(DEVMODEW), psdriver::kCorePartLength);
    return psdriver::DeclaredCorePartLength(core) == psdriver::kCorePartLength;
}

}  // namespace

// A stored DEVMODE of another size or version, as the driver validates and
// converts it; nothing when the driver refuses it.
std::optional<std::vector<std::uint8_t>> PrintingPreferences::ConvertedByDriver(std::vector<std::uint8_t> stored) {
    // The caller checks the converted bytes with MatchesLayout again before it uses them.
    std::vector<std::uint8_t> converted(devmode_->Bytes().size());
    const LONG answer =
        DocumentPropertiesW(nullptr, printer_, printerName_.data(), reinterpret_cast<DEVMODEW*>(converted.data()),
                            reinterpret_cast<DEVMODEW*>(stored.data()), DM_IN_BUFFER | DM_OUT_BUFFER);
    if (answer != IDOK) return std::nullopt;
    return converted;
}

// The title is built from the member and not from the parameter, which has been moved from; this
// relies on printerName_ being declared before sheet_.
PrintingPreferences::PrintingPreferences(std::u16string printerName, HMODULE sheetTexts)
    : printerName_(std::move(printerName)), sheet_(printerName_ + u" Printing Preferences", sheetTexts) {}

PrintingPreferences::~PrintingPreferences() {
    // The sheet closes first because its callback still needs the plug-in. The plug-in goes before
    // the core object and the heap it was given, and the printer handle that all of them used goes
    // last.
    if (sheet_.IsOpen()) sheet_.Cancel();
    plugin_.Unload();
    if (core_ != nullptr) core_->Release();
    if (heap_ != nullptr) HeapDestroy(heap_);
    if (configModule_ != nullptr) FreeLibrary(configModule_);
    if (printer_ != nullptr) ClosePrinter(printer_);
}

HRESULT PrintingPreferences::Open() {
    if (!OpenPrinterW(printerName_.data(), &printer_, nullptr)) return E_FAIL;
    const std::optional<PrinterDriverFiles> files = ReadPrinterDriverFiles(printer_);
    if (!files) return E_FAIL;
    ppd_ = PpdDescription::Read(std::filesystem::path(files->ppd));
    if (!ppd_) return E_FAIL;
    // Opening goes on when this module cannot be loaded; the destructor frees it only if it was.
    configModule_ = LoadLibraryW(files->configModule.c_str());

    core_ = new CoreDriverUi(*ppd_);
    if (const HRESULT loaded = plugin_.Load(files->plugin, core_); FAILED(loaded)) return loaded;
    // With null DEVMODE pointers and a size of 0, this query only asks the plug-in how many bytes
    // its private part needs, which it returns in cbBufSize.
    OEMDMPARAM sizeQuery{
        sizeof(OEMDMPARAM), nullptr, printer_, plugin_.Module(), nullptr, nullptr, nullptr, nullptr, 0};
    if (const HRESULT sized = plugin_.Plugin()->DevMode(OEMDM_SIZE, &sizeQuery); FAILED(sized)) return sized;
    devmode_ = std::make_unique<psdriver::DevmodeBuffer>(sizeQuery.cbBufSize);
    if (const HRESULT settled = SettleDevmode(); FAILED(settled)) return settled;
    core_->Attach(devmode_->CorePart());

    heap_ = HeapCreate(0, 0, 0);
    // These pointers lead into members, so the object must stay in place while the sheet is open.
    // The structure has to be complete before sheet_.Open, because OnSheet hands its address to
    // the plug-in on initialisation.
    parameters_ = OEMUIPSPARAM{sizeof(OEMUIPSPARAM),
                               core_->UiObject(),
                               printer_,
                               printerName_.data(),
                               plugin_.Module(),
                               heap_,
                               devmode_->Public(),
                               devmode_->PluginPart().data(),
                               nullptr,
                               0,
                               nullptr};
    return sheet_.Open([this](PROPSHEETUI_INFO& info, LPARAM param) { return OnSheet(info, param); }) ? S_OK : E_FAIL;
}

// The user's stored preferences converted by the plug-in, else the
// driver's and the plug-in's defaults.
HRESULT PrintingPreferences::SettleDevmode() {
    DEVMODEW& devmode = *devmode_->Public();
    std::fill(std::begin(devmode.dmDeviceName), std::end(devmode.dmDeviceName), u'\0');
    // At most CCHDEVICENAME - 1 = 31 characters are copied, which leaves a null from the fill
    // above as terminator; a name of 40 characters is cut to 31.
    std::copy_n(printerName_.begin(), std::min<std::size_t>(printerName_.size(), CCHDEVICENAME - 1),
                devmode.dmDeviceName);
    // The defaults go in first, so that they stand when there is no usable stored DEVMODE.
    SelectDefaults(*ppd_, devmode_->CorePart());
    TakePpdDefaults(*ppd_, devmode);

    IPrintOemUI2* plugin = plugin_.Plugin();
    OEMDMPARAM param{sizeof(OEMDMPARAM),
                     nullptr,
                     printer_,
                     plugin_.Module(),
                     nullptr,
                     devmode_->Public(),
                     nullptr,
                     devmode_->PluginPart().data(),
                     static_cast<DWORD>(devmode_->PluginPart().size())};
    std::optional<std::vector<std::uint8_t>> stored = ReadUserDevmode(printerName_);
    if (stored && !MatchesLayout(*stored, devmode_->Bytes().size())) stored = ConvertedByDriver(*stored);
    // A second check covers both ways here: a DEVMODE that matched at once and one that the driver
    // has just converted.
    if (stored && MatchesLayout(*stored, devmode_->Bytes().size())) {
        // The public and core parts are taken over as they are. Only the plug-in's part goes
        // through its own conversion, which reads from the stored vector and writes into the
        // buffer.
        std::copy_n(stored->begin(), sizeof(DEVMODEW) + psdriver::kCorePartLength, devmode_->Bytes().begin());
        param.pPublicDMIn = const_cast<DEVMODEW*>(reinterpret_cast<const DEVMODEW*>(stored->data()));
        param.pOEMDMIn = const_cast<std::uint8_t*>(stored->data() + sizeof(DEVMODEW) + psdriver::kCorePartLength);
        if (SUCCEEDED(plugin->DevMode(OEMDM_CONVERT, &param))) return S_OK;
    }
    // The default request has no input, so pointers left from a failed conversion are cleared.
    param.pPublicDMIn = nullptr;
    param.pOEMDMIn = nullptr;
    return plugin->DevMode(OEMDM_DEFAULT, &param);
}

// The plug-in gets the same pluginSheet_ each time, so what it keeps there, such as UserData,
// lasts from one reason to the next. A failed call gives 0, which is also CPSUI_CANCEL, so it
// cannot pass for an OK.
LONG_PTR PrintingPreferences::CallPlugin(WORD reason, LPARAM param) {
    pluginSheet_.Reason = reason;
    return SUCCEEDED(plugin_.Plugin()->DocumentPropertySheets(&pluginSheet_, param))
               ? static_cast<LONG_PTR>(pluginSheet_.Result)
               : 0;
}

void PrintingPreferences::TakeOverResult() {
    core_->Commit();
    // Apply leaves the sheet open and is saved at once. When the sheet is closing, saving waits
    // for the destroy call, so that what the plug-in still changes there is included.
    if (sheet_.Closing()) {
        saveWhenClosed_ = true;
    } else {
        SaveDevmode();
    }
}

void PrintingPreferences::SaveDevmode() {
    const std::span<std::uint8_t> bytes = devmode_->Bytes();
    // Only a successful write is counted.
    if (WriteUserDevmode(printerName_, std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) ++devmodeWrites_;
}

LONG_PTR PrintingPreferences::OnSheet(PROPSHEETUI_INFO& info, LPARAM param) {
    IPrintOemUI2* plugin = plugin_.Plugin();
    switch (info.Reason) {
    case PROPSHEETUI_REASON_INIT: {
        OEMCUIPPARAM items{};
        items.cbSize = sizeof(items);
        items.poemuiobj = core_->UiObject();
        items.hPrinter = printer_;
        items.pPrinterName = printerName_.data();
        items.hModule = plugin_.Module();
        items.hOEMHeap = heap_;
        items.pPublicDM = devmode_->Public();
        items.pOEMDM = devmode_->PluginPart().data();
        plugin->CommonUIProp(OEMCUIP_DOCPROP, &items);
        plugin->HideStandardUI(OEMCUIP_DOCPROP);
        // The plug-in works on a copy of the sheet's info in which lParamInit leads to the
        // OEMUIPSPARAM it expects; the sheet's own info gets only the result.
        pluginSheet_ = info;
        pluginSheet_.lParamInit = reinterpret_cast<LPARAM>(&parameters_);
        return info.Result = static_cast<ULONG_PTR>(CallPlugin(PROPSHEETUI_REASON_INIT, 0));
    }
    case PROPSHEETUI_REASON_SET_RESULT: {
        const LONG_PTR result = CallPlugin(PROPSHEETUI_REASON_SET_RESULT, param);
        if (result == CPSUI_OK) TakeOverResult();
        return result;
    }
    case PROPSHEETUI_REASON_DESTROY: {
        const LONG_PTR result = CallPlugin(PROPSHEETUI_REASON_DESTROY, 0);
        // Without an earlier OK on a closing sheet the flag is false and nothing is written.
        if (saveWhenClosed_) SaveDevmode();
        saveWhenClosed_ = false;
        return result;
    }
    default: return 0;
    }
}

}  // namespace psdriverui
