// The printing preferences of a printer as the simulated PostScript
// driver's user interface shows them: the driver's files read from the
// spooler, its user-interface plug-in loaded by file name, the DEVMODE of
// the sheet settled with the plug-in, and the common property sheet whose
// pages the plug-in adds. When a page sets the sheet's result to OK, the
// driver takes the DEVMODE over as the user's preferences.
//
// The order of the calls is the driver's: DllGetClassObject, the plug-in
// object, PublishDriverInterface, DevMode (size, then convert the
// user's stored DEVMODE or make a default one), CommonUIProp,
// HideStandardUI and DocumentPropertySheets (initialise); set result when
// a page sets it; DocumentPropertySheets (destroy) when the sheet closes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/ps-driver-ui/common_property_sheet.h"
#include "hosts/ps-driver-ui/core_driver_ui.h"
#include "hosts/ps-driver-ui/ppd_description.h"
#include "hosts/ps-driver-ui/ui_plugin.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"

namespace psdriverui {

class PrintingPreferences {
public:
    // `sheetTexts` holds the common property sheet's own strings (may be null).
    PrintingPreferences(std::u16string printerName, HMODULE sheetTexts);
    ~PrintingPreferences();
    PrintingPreferences(const PrintingPreferences&) = delete;
    PrintingPreferences& operator=(const PrintingPreferences&) = delete;

    // S_OK with the sheet open, or the HRESULT of the step that failed
    // (E_FAIL for a printer, driver or driver file that cannot be had).
    HRESULT Open();

    CommonPropertySheet& Sheet() { return sheet_; }
    CoreDriverUi& Core() { return *core_; }
    psdriver::DevmodeBuffer& Devmode() { return *devmode_; }
    UiPlugin& Plugin() { return plugin_; }
    // How often the DEVMODE was taken over as the user's preferences.
    int DevmodeWrites() const { return devmodeWrites_; }
    // The machine's printer handle of the sheet.
    HANDLE Printer() const { return printer_; }

private:
    HRESULT SettleDevmode();
    std::optional<std::vector<std::uint8_t>> ConvertedByDriver(std::vector<std::uint8_t> stored);
    LONG_PTR OnSheet(PROPSHEETUI_INFO& info, LPARAM param);
    LONG_PTR CallPlugin(WORD reason, LPARAM param);
    void TakeOverResult();
    void SaveDevmode();

    std::u16string printerName_;
    HANDLE printer_ = nullptr;
    HMODULE configModule_ = nullptr;
    std::optional<PpdDescription> ppd_;
    std::unique_ptr<psdriver::DevmodeBuffer> devmode_;
    CoreDriverUi* core_ = nullptr;
    UiPlugin plugin_;
    HANDLE heap_ = nullptr;
    OEMUIPSPARAM parameters_{};
    PROPSHEETUI_INFO pluginSheet_{};
    CommonPropertySheet sheet_;
    int devmodeWrites_ = 0;
    bool saveWhenClosed_ = false;
};

}  // namespace psdriverui
