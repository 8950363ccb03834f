// The plug-in's state of one device context, from EnablePDEV to
// DisablePDEV: the driver's own entry of every hooked function, the page
// and document bookkeeping, the job's settings and the settings built for
// the injection points.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugin-render/device/job_settings_cache.h"
#include "settings/record/core_data.h"
#include "winapi/gdi_driver.h"

namespace ostrak {

inline constexpr std::size_t kHookCount = 27;
inline constexpr std::size_t kDocumentNameLength = 512;

struct OemPdev {
    // In the order of the hook table; null where the driver offered none.
    std::array<PFN, kHookCount> driverEntries{};
    // Pages begun in the current job.
    std::uint64_t pageCount = 0;
    // A printed tab sheet's end-of-tab code is owed until the page trailer.
    std::uint8_t restorePending = 0;
    // Whether the current page was set up with tab sheets wanted: only then
    // does its trailer write tab code.
    std::uint8_t pageWantsTabSheets = 0;
    // The name of the last DrvStartDoc, NUL-terminated; empty outside a document.
    std::array<char16_t, kDocumentNameLength> documentName{};
    // Device pixels of the drawing surface of the last DrvStartDoc or DrvStartPage.
    std::int32_t surfaceWidth = 0;
    std::int32_t surfaceHeight = 0;
    // The spooler job id of the last DrvStartDoc that gave one.
    std::uint32_t jobId = 0;
    // DrvStartDoc calls minus DrvEndDoc calls.
    std::uint64_t documentDepth = 0;
    // Whether the device context had a private part at the first DrvStartDoc.
    std::uint8_t hasPrivatePart = 0;
    // The job's settings, taken from the private part at the first DrvStartDoc.
    settings::CoreData jobSettings;
    // The settings the injection points write from, kept while the device's
    // DEVMODE and the printer store stay the same.
    JobSettingsCache settingsCache;
    // The page set-up code of the kept settings and the build of them it
    // was made from (0: none yet): it is made from the settings alone.
    std::uint64_t pageSetupCodeBuild = 0;
    std::string pageSetupCode;
};

}  // namespace ostrak
