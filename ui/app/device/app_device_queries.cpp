/*
 * Passes what the device reports on to the change engine, which has a separate setter method for
 * each tray and media property. A table of member pointers, generated from the tray list, turns a
 * tray number known at run time into the matching method. Installed units go straight to the
 * engine, and fitting the options is left to the rules.
 */
#include "ui/app/device/app_device_queries.h"

#include <iterator>

#include "rules/layer/fit_installable_options.h"
#include "ui/app/toolkit/wide_text.h"

namespace kestrum {

namespace {

using MediaSetter = void (ChangeEngine::*)(std::uint8_t value, ChangeScope scope);

struct TrayMediaSetters {
    MediaSetter type;
    MediaSetter weight;
    MediaSetter color;
    MediaSetter prepunched;
};

// Tray 1 to 11, then the roll feeder as 12.
#define AUTO_TRAY(tray)
// TRAY(3) pastes the number onto four method names, such as UserSetMediaType3, and makes one row.
// AUTO_TRAY expands to nothing, so it takes no row. Rows are found by position, so the order of
// the list must match the tray numbers.
#define TRAY(tray)                                                                   \
    {&ChangeEngine::UserSetMediaType##tray, &ChangeEngine::UserSetMediaWeight##tray, \
     &ChangeEngine::UserSetMediaColor##tray, &ChangeEngine::UserSetMediaPrepunched##tray},
constexpr TrayMediaSetters kTraySetters[] = {
#include "settings/paper/trays.def"
};

// setter picks the column and tray the row; a tray outside the table is ignored without a report.
void SetMedia(ChangeEngine& engine, MediaSetter TrayMediaSetters::*setter, int tray, std::int32_t value, int scope) {
    if (tray < 1 || tray > static_cast<int>(std::size(kTraySetters))) return;
    (engine.*(kTraySetters[tray - 1].*setter))(static_cast<std::uint8_t>(value), static_cast<ChangeScope>(scope));
}

}  // namespace

// Read through a reference, so the string given to the constructor must outlive this object.
std::u16string AppDeviceQueries::PrinterName() const { return ToUtf16(printerName_); }

void AppDeviceQueries::SetInstalled(settings::InstalledUnit unit, std::uint8_t value, int changeScope) {
    engine_.SetInstalled(unit, value, static_cast<ChangeScope>(changeScope));
}

void AppDeviceQueries::UserSetMediaType(int tray, std::int32_t value, int changeScope) {
    SetMedia(engine_, &TrayMediaSetters::type, tray, value, changeScope);
}

void AppDeviceQueries::UserSetMediaWeight(int tray, std::int32_t value, int changeScope) {
    SetMedia(engine_, &TrayMediaSetters::weight, tray, value, changeScope);
}

void AppDeviceQueries::UserSetMediaColor(int tray, std::int32_t value, int changeScope) {
    SetMedia(engine_, &TrayMediaSetters::color, tray, value, changeScope);
}

void AppDeviceQueries::UserSetMediaPrepunched(int tray, std::int32_t value, int changeScope) {
    SetMedia(engine_, &TrayMediaSetters::prepunched, tray, value, changeScope);
}

void AppDeviceQueries::FitInstallableOptions(settings::CoreData& scratch, settings::InstallableOptions& options,
                                             settings::InstalledUnit changed) {
    rules::FitInstallableOptions(scratch, options, changed, nullptr);
}

}  // namespace kestrum
