/*
 * Brings the installed units back to a combination from a table of valid ones after a single unit
 * byte has changed, then adjusts the job settings to them. A fit scans the table for a row, stores
 * that row's columns through a writer that logs changed units, settles the units that depend on
 * one another, and resets settings last. The index of the chosen row outlives the call and decides
 * where the next scan begins, so equal input can give another row after a different history. An
 * exception at any point is caught once, at the public entry, where units, lists and index are
 * restored.
 */
#include "rules/layer/fit_installable_options.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <span>

#include "rules/layer/reset_unavailable_options.h"
#include "rules/units/unit_configurations.h"
#include "settings/platform/locale_defaults.h"

using settings::InstallableOptions;
using settings::InstalledUnit;

namespace rules {

namespace {

using Unit = InstalledUnit;

// Index into kValidUnitConfigurations, shared by all fits of the process. It settles ties, because
// the scan begins just behind it.
std::atomic<std::size_t> g_lastChosenRow{0};

// Stores unit bytes, recording each one that changes before it is stored.
class UnitWriter {
public:
    UnitWriter(InstallableOptions& installed, std::vector<InstalledUnit>* changedUnits) noexcept
        : installed_(installed), changedUnits_(changedUnits) {}

    const InstallableOptions& Units() const noexcept { return installed_; }

    // A byte that already has the value leaves no entry in the list. The entry is added first, so
    // a push_back that throws leaves the unit as it was. A unit whose byte changes twice during
    // one fit is listed twice.
    void Store(Unit unit, std::uint8_t value) {
        if (installed_[unit] == value) return;
        if (changedUnits_ != nullptr) changedUnits_->push_back(unit);
        installed_.Set(unit, value);
    }

private:
    InstallableOptions& installed_;
    std::vector<InstalledUnit>* changedUnits_;
};

// Outcome of a scan. `row` stays at the starting row until a candidate replaces it; `taken` marks
// a row that won by its number of matches, `exact` one that the units match in full. The two are
// never both true.
struct Scan {
    std::size_t row;
    bool taken = false;
    bool exact = false;
};

std::size_t MatchingColumns(const UnitConfiguration& row, const UnitConfiguration& state) noexcept {
    std::size_t matches = 0;
    for (std::size_t column = 0; column < kUnitColumnCount; ++column)
        if (row[column] == state[column]) ++matches;
    return matches;
}

// Tries each valid row once and keeps the best one that agrees with the changed column. Without a
// changed column no row can win by its matches, so only an exact row can be found.
Scan ScanConfigurations(const UnitConfiguration& state, std::optional<UnitColumn> changedColumn,
                        std::size_t lastRow) noexcept {
    Scan scan{lastRow};
    std::size_t best = 0;
    // Steps count from 1, so the previous row is tried last: with lastRow 3 the order is 4, 5 and
    // so on to the end, then 0, 1, 2, 3.
    for (std::size_t step = 1; step <= kValidUnitConfigurationCount; ++step) {
        const std::size_t row = (lastRow + step) % kValidUnitConfigurationCount;
        const UnitConfiguration& candidate = kValidUnitConfigurations[row];
        const std::size_t matches = MatchingColumns(candidate, state);
        const bool changedMatches =
            changedColumn.has_value() && ColumnOf(candidate, *changedColumn) == ColumnOf(state, *changedColumn);
        // The strict comparison keeps the earlier row on a tie. Using >= would favour the row
        // nearest to the end of the scan.
        if (matches > best && changedMatches) {
            best = matches;
            scan = {row, true, false};
        }
        // An exact row replaces whatever was taken before and clears `taken`, so the fit then
        // leaves the stored index at 0.
        if (matches == kUnitColumnCount) {
            scan = {row, false, true};
            break;
        }
    }
    return scan;
}

// Creasing, trimming and square folding need the saddle stitcher of kind 2.
constexpr std::array<Unit, 3> kUnitsOnTheStitcher = {Unit::CreasingUnit, Unit::SquareFoldUnit, Unit::TrimUnit};

bool AnyOfInstalled(const InstallableOptions& installed, std::span<const Unit> units) noexcept {
    for (const Unit unit : units)
        if (installed.Installed(unit)) return true;
    return false;
}

// A kind the row needs is chosen by the locale's measure; a kind already
// installed stays.
void AdoptKind(UnitWriter& units, Unit unit, std::uint8_t present, std::uint8_t inchKind, std::uint8_t metricKind) {
    // The column says only whether the unit is there, while the byte also holds its kind. A folder
    // of kind 2 therefore stays 2 when the row asks for a folder, even where the locale would
    // choose 1.
    if (present == 1 && !units.Units().Installed(unit))
        units.Store(unit, settings::LocaleUsesInches() ? inchKind : metricKind);
    if (present == 0) units.Store(unit, 0);
}

// Compared through StackerCount and not by the raw byte, so a byte that already gives the row's
// count is left alone.
void AdoptStackers(UnitWriter& units, std::uint8_t count) {
    if (count == 0) units.Store(Unit::Stacker, 0);
    else if (units.Units().StackerCount() != count) units.Store(Unit::Stacker, count);
}

void AdoptStitcher(UnitWriter& units, std::uint8_t present, Unit changed) {
    if (present == 0) {
        units.Store(Unit::SaddleStitcher, 0);
        return;
    }
    // The kind the caller has just stored stands. If it is 1 while a trim unit is installed,
    // FitUnitsOnTheStitcher later removes the trim unit instead of raising the kind.
    if (changed == Unit::SaddleStitcher) return;
    // Kind 2 is tried first, so the next line gives kind 1 only when no stitcher is installed and
    // nothing stands on it. A stitcher of kind 2 with no units on it keeps its kind.
    if (AnyOfInstalled(units.Units(), kUnitsOnTheStitcher)) units.Store(Unit::SaddleStitcher, 2);
    if (!units.Units().Installed(Unit::SaddleStitcher)) units.Store(Unit::SaddleStitcher, 1);
}

// Writes the row's eleven columns into the unit bytes. Seven of them are copied as they are; the
// folder, the stackers, the stitcher and the punch unit go through helpers, because their byte can
// say more than the column. The order of the calls is also the order of entries in the list of
// changed units.
void AdoptRow(UnitWriter& units, const UnitConfiguration& row, Unit changed) {
    AdoptKind(units, Unit::MultiFolder, ColumnOf(row, UnitColumn::kFolder), 1, 2);
    AdoptStackers(units, ColumnOf(row, UnitColumn::kStackerCount));
    units.Store(Unit::Stapler, ColumnOf(row, UnitColumn::kStapler));
    units.Store(Unit::SaddleUnit, ColumnOf(row, UnitColumn::kSaddleUnit));
    units.Store(Unit::PostInserter, ColumnOf(row, UnitColumn::kPostInserter));
    AdoptStitcher(units, ColumnOf(row, UnitColumn::kStitcherGroup), changed);
    units.Store(Unit::Binder, ColumnOf(row, UnitColumn::kBinder));
    units.Store(Unit::ThirdPartyFinisher, ColumnOf(row, UnitColumn::kThirdPartyFinisher));
    units.Store(Unit::RingBinder, ColumnOf(row, UnitColumn::kRingBinder));
    units.Store(Unit::MultiHolePunch, ColumnOf(row, UnitColumn::kMultiHolePunch));
    AdoptKind(units, Unit::PunchUnit, ColumnOf(row, UnitColumn::kPunchUnit), 2, 3);
}

// The envelope unit needs paper sources that give Tray4 without kind 2;
// the large post inserter cannot stand beside kind 5. The byte the caller
// changed wins over the other.
void FitUnitsBesidePaperSources(UnitWriter& units, Unit changed) {
    const std::uint8_t sources = units.Units()[Unit::PaperSources];
    // With sources 2 and the envelope unit just installed, the sources become 1; with the envelope
    // unit present and the sources just set to 2, the envelope unit goes. A change to another unit
    // alters neither.
    if (units.Units()[Unit::EnvelopeUnit] == 1 && (sources == 0 || sources == 2)) {
        if (changed == Unit::EnvelopeUnit) units.Store(Unit::PaperSources, 1);
        else if (changed == Unit::PaperSources) units.Store(Unit::EnvelopeUnit, 0);
    }
    // The paper sources are read afresh here, since the step above may have stored 1.
    if (units.Units()[Unit::LargePostInserter] == 1 && units.Units()[Unit::PaperSources] == 5) {
        if (changed == Unit::LargePostInserter) units.Store(Unit::PaperSources, 1);
        else if (changed == Unit::PaperSources) units.Store(Unit::LargePostInserter, 0);
    }
}

// A unit on the stitcher that the caller installed brings the stitcher of
// kind 2; otherwise the units on the stitcher go.
void FitUnitsOnTheStitcher(UnitWriter& units, Unit changed) {
    // Runs after AdoptRow, so it judges the stitcher the row has left and not the one at entry.
    if (units.Units()[Unit::SaddleStitcher] == 2 || !AnyOfInstalled(units.Units(), kUnitsOnTheStitcher)) return;
    if (std::find(kUnitsOnTheStitcher.begin(), kUnitsOnTheStitcher.end(), changed) != kUnitsOnTheStitcher.end()) {
        units.Store(Unit::SaddleStitcher, 2);
        return;
    }
    for (const Unit unit : kUnitsOnTheStitcher)
        if (units.Units().Installed(unit)) units.Store(unit, 0);
}

bool Fit(settings::CoreData& record, InstallableOptions& installed, Unit changed, ChangedFieldList* changes,
         std::vector<InstalledUnit>* changedUnits) {
    UnitWriter units(installed, changedUnits);
    const std::optional<UnitColumn> changedColumn = ColumnOfUnit(changed);
    // The scan reads the units before anything is stored; AdoptRow then overwrites the columns it
    // was based on.
    const Scan scan = ScanConfigurations(UnitConfigurationOf(installed), changedColumn, g_lastChosenRow.load());
    // A byte of no column takes no row, and the row left from an earlier
    // fit says nothing of these units: they keep their columns unless they
    // are a row as they stand.
    if (changedColumn.has_value() || scan.exact) AdoptRow(units, kValidUnitConfigurations[scan.row], changed);
    FitUnitsBesidePaperSources(units, changed);
    FitUnitsOnTheStitcher(units, changed);
    g_lastChosenRow.store(scan.taken ? scan.row : 0);
    // Has to come last, because the settings are judged against the final units.
    return ResetUnavailableOptions(installed, record, changes);
}

}  // namespace

bool FitInstallableOptions(settings::CoreData& record, InstallableOptions& installed, InstalledUnit changed,
                           ChangedFieldList* changes, std::vector<InstalledUnit>* changedUnits) {
    // Taken after the caller has stored the changed byte, so a failed fit goes back to the units
    // including that change.
    const InstallableOptions unitsAtEntry = installed;
    // Sizes are enough to restore the lists, as a fit only appends to them; entries the caller
    // already had are kept.
    const std::size_t changesAtEntry = changes != nullptr ? changes->Size() : 0;
    const std::size_t changedUnitsAtEntry = changedUnits != nullptr ? changedUnits->size() : 0;
    const std::size_t rowAtEntry = g_lastChosenRow.load();
    try {
        return Fit(record, installed, changed, changes, changedUnits);
    } catch (...) {
        // The record changes only in the final reset, which puts it back
        // itself when it fails.
        installed = unitsAtEntry;
        if (changes != nullptr) changes->TruncateTo(changesAtEntry);
        if (changedUnits != nullptr) changedUnits->resize(changedUnitsAtEntry);
        g_lastChosenRow.store(rowAtEntry);
        throw;
    }
}

std::size_t LastChosenUnitConfiguration() noexcept { return g_lastChosenRow.load(); }

void ResetLastChosenUnitConfiguration() noexcept { g_lastChosenRow.store(0); }

}  // namespace rules
