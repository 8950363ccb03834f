// The workers behind the library's exports: binding the application to a
// printer and its settings, the main dialog in the host's page, the commit
// of an apply and the help file of the page shown.
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "settings/record/core_data.h"
#include "ui/interface/dev_mode_summary.h"
#include "winapi/user.h"

class wxWindow;

namespace kestrum {

// What the library's exports need of an application.
class EmbeddingApp {
public:
    // EmbedExtern runs these three in this order.
    virtual void SetDriverDataFile(const wxString& fileName) = 0;
    virtual void SetPrinterAndSettings(const settings::CoreData* record, const summary::DevModeSummary* summary,
                                       const char16_t* printerName) = 0;
    virtual bool CreateMainDialog(HWND hostPage, std::uint8_t readOnly) = 0;
    // False when the settings were committed and copied into the buffers
    // whose sizes are right; true when there is no main dialog to commit
    // or the commit could not be written.
    virtual bool ApplyToHost(std::uint64_t recordSize, settings::CoreData* record, std::uint64_t summarySize,
                             summary::DevModeSummary* summary) = 0;
    virtual wxString GetCurrentHelpFile() const = 0;
    // Makes the given summary and record the application's own; the step
    // of SetPrinterAndSettings that takes the settings.
    virtual void LoadSettings(const summary::DevModeSummary* summary, const settings::CoreData* record) = 0;
    virtual wxWindow* MainDialog() const = 0;

protected:
    ~EmbeddingApp() = default;
};

}  // namespace kestrum
