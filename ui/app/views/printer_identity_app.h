// The printer an embedding is bound to: its name and port, the data file
// of its driver, and whether the host lets the user change the settings.
#pragma once

#include <wx/string.h>

#include <cstdint>

namespace kestrum {

// The kind of driver the data file names: 1 a PostScript description
// (".ppd", and any name not of kind 2), 2 ".xpi" or ".gpd".
inline constexpr std::int32_t kPostScriptDriverKind = 1;
inline constexpr std::int32_t kOtherDriverKind = 2;

// What the pages know of the printer.
class PrinterIdentityApp {
public:
    virtual const wxString& PrinterName() const = 0;
    virtual const wxString& PortName() const = 0;
    // The data file's name without its folder.
    virtual const wxString& DriverDataFile() const = 0;
    virtual std::int32_t DriverKind() const = 0;
    // Nonzero when the host opened the settings read-only.
    virtual std::uint8_t ReadOnly() const = 0;

protected:
    ~PrinterIdentityApp() = default;
};

}  // namespace kestrum
