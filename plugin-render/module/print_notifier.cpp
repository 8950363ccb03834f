/*
 * Tells an optional sibling module about a print job: loads it, looks up its export, reads the
 * printer's name and makes the call, giving up silently at the first step that fails. The module
 * is loaded and freed anew on each call.
 */
#include "plugin-render/module/print_notifier.h"

#include "plugin-render/module/sibling_library.h"
#include "settings/platform/printer_handle.h"
#include "settings/platform/sibling_files.h"
#include "settings/util/wide_text.h"

namespace ostrak {

namespace {

// Frees the module on every path out.
class LoadedModule {
public:
    explicit LoadedModule(HMODULE module) : module_(module) {}
    ~LoadedModule() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    // A copy would free the same module handle a second time.
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    HMODULE Get() const { return module_; }

private:
    HMODULE module_;
};

}  // namespace

void NotifyPrintJob(const DEVOBJ& device, const std::string& jobId) {
    // Declared first and so destroyed last: the export's code stays loaded until the call has
    // returned.
    const LoadedModule notifier(
        LoadSiblingLibrary(static_cast<HMODULE>(device.hOEM), settings::kSiblingNotifierModule));
    if (notifier.Get() == nullptr) return;
    const auto notify = reinterpret_cast<NotifyPrintFunction>(GetProcAddress(notifier.Get(), kNotifyPrintExport));
    if (notify == nullptr) return;
    const settings::PrinterHandle printer(device.hPrinter);
    if (printer.Info() == nullptr) return;
    const std::string printerName = settings::WideToUtf8Text(printer.PrinterName());
    notify(jobId.c_str(), printerName.c_str());
}

}  // namespace ostrak
