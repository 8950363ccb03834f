// The twelve fields of the settings record that belong to the user rather
// than to a document, kept in the per-user configuration as "GLOBAL2" to
// "GLOBAL13" (2 to 7 in the global group, 8 to 13 in the printer's group),
// each a REG_SZ of Base64 over a text and its NUL: the field's text or the
// decimal text of a one-byte field. The three passwords and the upper-case
// hexadecimal text of the relay-server block (which holds the relay
// server's login values) are kept in the protected form instead; a value
// an earlier version stored in the clear is still read, and written
// protected at the next store.
#pragma once

#include <wx/confbase.h>

#include <cstdint>

#include "settings/record/core_data.h"
#include "ui/app/engine/changes/program_change.h"

namespace kestrum {

inline constexpr std::int32_t kGlobalLoad = 0;   // configuration -> application and/or record
inline constexpr std::int32_t kGlobalStore = 1;  // application's live record -> configuration
inline constexpr std::int32_t kGlobalCopy = 2;   // application's live record -> record
inline constexpr std::int32_t kGlobalReset = 4;  // default record -> application and/or record
inline constexpr std::int32_t kGlobalResetAlike = 5;

// What the transfer needs of an application.
class GlobalSettingsApp {
public:
    // The configuration at its root, or at the group of the application's
    // printer (null without a printer name); null without a configuration.
    virtual wxConfigBase* GetConfig(bool global) = 0;
    virtual const settings::CoreData& LiveSettings() const = 0;
    // A change of the live record by the program: it enters the live record
    // (and every recorded snapshot) without becoming a change of its own.
    virtual void ChangeByProgram(const ProgramChange& change) = 0;

protected:
    ~GlobalSettingsApp() = default;
};

// The owner supplies the configuration and the printer; `app` and `record`
// are the targets or sources the mode needs (load and reset: either; store:
// the app; copy: both). Any other mode or a missing target does nothing,
// as does an owner without configuration. Without a printer name only the
// global group is transferred.
void TransferGlobalSettings(GlobalSettingsApp& owner, std::int32_t mode, GlobalSettingsApp* app,
                            settings::CoreData* record);

}  // namespace kestrum
