/*
 * Gives out one shared configuration object and turns a printer name into a group path, "lab/a_b"
 * becoming "/lab_a__b".
 */
#include "ui/app/config/app_config.h"

namespace kestrum {

RegistryConfig& ApplicationConfig() {
    static RegistryConfig config(kConfigApplicationName, kConfigVendorName);
    return config;
}

wxString PrinterConfigPath(const wxString& printerName) {
    if (printerName.empty()) return wxString();
    wxString group = printerName;
    // Underscores go first; the other way round, those made from slashes would be doubled as well.
    group.Replace("_", "__");
    group.Replace("/", "_");
    return "/" + group;
}

}  // namespace kestrum
