// The process-wide per-user configuration of the library, under
// HKEY_CURRENT_USER\Software\Tarvik Nolbern\731RX-4 Printer Driver.
#pragma once

#include <wx/string.h>

#include "ui/app/config/registry_config.h"

namespace kestrum {

inline constexpr char kConfigVendorName[] = "Tarvik Nolbern";
inline constexpr char kConfigApplicationName[] = "731RX-4 Printer Driver";

// Created on first use; lives until the process ends. Its current path
// belongs to whoever set it last.
RegistryConfig& ApplicationConfig();

// The group of a printer's values: every "_" doubled, then every "/" made
// "_", behind a "/" (so "a_b" and "a/b" differ); empty for an empty name.
wxString PrinterConfigPath(const wxString& printerName);

}  // namespace kestrum
