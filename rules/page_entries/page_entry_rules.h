// What keeps an entry of the page-settings page sound: the values that the
// installed units and the document leave it, and how a change of one of its
// values moves the others.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/paper/media_deny_lists.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/paper/tray_media.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// The print types of an entry (its kind).
namespace print_type {
inline constexpr std::uint8_t kSameAsBody = 0;
inline constexpr std::uint8_t kBlankBeforeFirstPage = 1;
inline constexpr std::uint8_t kBlankAfterPage = 2;
inline constexpr std::uint8_t kSingleSided = 3;
inline constexpr std::uint8_t kDoubleSided = 4;
inline constexpr std::uint8_t kTab = 5;
inline constexpr std::uint8_t kTabBefore = 6;
inline constexpr std::uint8_t kTabAfter = 7;
}  // namespace print_type

// The trays of an entry: 0 Auto, 1 to 11 Tray1 to Tray11, 12 RollFeeder,
// then the inserter trays.
namespace entry_tray {
inline constexpr std::uint8_t kAuto = 0;
inline constexpr std::uint8_t kTray1 = 1;
inline constexpr std::uint8_t kTray11 = 11;
inline constexpr std::uint8_t kRollFeeder = 12;
inline constexpr std::uint8_t kPITray1 = 13;
inline constexpr std::uint8_t kPITray2 = 14;
inline constexpr std::uint8_t kPFUTray1 = 15;
inline constexpr std::uint8_t kPFUTray3 = 17;
}  // namespace entry_tray

// An entry's punch and staple: 0 as the document, 1 off, v >= 2 the
// document's value v - 1.
inline constexpr std::uint8_t kAsDocument = 0;
inline constexpr std::uint8_t kEntryOff = 1;
inline constexpr std::uint8_t kMultiPunch = 5;

// What an entry change names as changed.
enum class EntryAttribute : int {
    All = 1,
    PrintType = 2,
    Tray = 3,
    PaperName = 4,
    Sheets = 5,
    Punch = 6,
    Staple = 7,
    Pages = 8,
    FinishStapling = 9,
};

constexpr bool IsInserterTray(std::uint8_t tray) {
    return tray >= entry_tray::kPITray1 && tray <= entry_tray::kPFUTray3;
}
constexpr bool IsInsertionType(std::uint8_t type) {
    return type == print_type::kBlankBeforeFirstPage || type == print_type::kBlankAfterPage;
}

using EntryValues = std::vector<int>;

// The rules over one document and its installed units; the record must
// outlive the rules, the units are copied.
class PageEntryRules {
public:
    PageEntryRules(const settings::CoreData& record, const settings::InstallableOptions& installed)
        : record_(record), installed_(installed) {}

    const settings::CoreData& Record() const noexcept { return record_; }
    const settings::InstallableOptions& Installed() const noexcept { return installed_; }

    bool IsPunchAvailable() const;
    bool IsStapleAvailable() const;
    bool CanInsertSheets() const;

    void ListHiddenPunchValues(EntryValues& list) const;
    void ListHiddenStapleValues(EntryValues& list) const;
    void ListHiddenInputTrays(EntryValues& list) const;
    // The first inserter tray the units provide, 0 for none; with a list it
    // also appends the inserter trays that are not available.
    std::uint8_t DefaultInserterTray(EntryValues* hidden = nullptr) const;
    // 0 pages take any setting, 1 they can only get inserted sheets, 2 nothing
    // can be set per page.
    int SheetInsertionMode() const;
    settings::TrayMedia GetEntryTrayMedia(const settings::PageSetting& entry) const;
    std::uint8_t PickTrayForFeature(MediaFeature code, bool insertion, bool severalSheets) const;

    // The punch and staple that apply (own value, or the document's + 1).
    std::uint8_t EffectivePunch(const settings::PageSetting& entry) const;
    std::uint8_t EffectiveStaple(const settings::PageSetting& entry) const;
    bool Punches(const settings::PageSetting& entry) const;
    bool HasMultiPunch(const settings::PageSetting& entry) const;
    bool Staples(const settings::PageSetting& entry) const;
    bool DocumentPunches() const;
    bool DocumentStaples() const;

    // Moves the entry's other values after a change of `attribute`; true when
    // the entry changed.
    bool ReconcileEntry(settings::PageException& entry, EntryAttribute attribute) const;

private:
    const settings::CoreData& record_;
    settings::InstallableOptions installed_;
};

}  // namespace rules
