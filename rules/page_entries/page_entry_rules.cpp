/*
 * Keeps the values of one page entry consistent with each other, with the document and with the
 * installed units. ReconcileEntry starts a ReconcileRun for the attribute that changed; its block
 * corrects that value and then the values depending on it, and each corrected value can start its
 * own step in turn. The blocks ask PageEntryRules which values are hidden, which tray to fall back
 * on and which punch or staple really applies. The set of running steps, shared by the whole run,
 * keeps the consequences of a change from overwriting the value that caused it.
 */
#include "rules/page_entries/page_entry_rules.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "rules/page_entries/page_entry_paper.h"
#include "rules/paper/media_rules.h"
#include "rules/units/unit_availability.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::Get;
using settings::GetTrayMedia;
using settings::PageException;
using settings::PageSetting;
using settings::TrayMedia;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

using Unit = settings::InstalledUnit;

// (document value, entry value) pairs, in the order their hidden entry
// values are listed.
constexpr std::array<std::pair<std::uint8_t, int>, 4> kPunchPairs{{{1, 2}, {2, 3}, {3, 4}, {4, 5}}};
// Each entry value is the document value plus 1, the same shift that EffectiveStaple applies; the
// two must stay in agreement.
constexpr std::array<std::pair<std::uint8_t, int>, 6> kStaplePairs{{{3, 4}, {1, 2}, {2, 3}, {5, 6}, {4, 5}, {6, 7}}};

// The PerfectBindTray values of the inserter trays, which tell whether the
// units provide them.
constexpr std::uint8_t kPerfectBindPITray1 = values::PerfectBindTray::kPITray1;
constexpr std::uint8_t kPerfectBindPITray2 = values::PerfectBindTray::kPITray2;
constexpr std::uint8_t kPerfectBindPFUTray1 = values::PerfectBindTray::kPFUTray1;
constexpr std::uint8_t kPerfectBindPFUTray2 = values::PerfectBindTray::kPFUTray2;
constexpr std::uint8_t kPerfectBindPFUTray3 = values::PerfectBindTray::kPFUTray3;

// The roll feeder counts as an input tray here, though PickTrayForFeature stops at Tray11 and does
// not choose it.
constexpr std::uint8_t kLastInputTray = entry_tray::kRollFeeder;
constexpr MediaFeature kStapleFeature = media_feature::kStapleAny;

bool Holds(const EntryValues& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

bool HoldsEnvelopes(const TrayMedia& media) { return media.mediaType == values::MediaTypeAuto::kEnvelope; }

// One reconciliation of an entry: the attributes whose steps are running,
// so that a step does not set a member whose own step is already under way.
class ReconcileRun {
public:
    ReconcileRun(const PageEntryRules& rules, PageException& entry) : rules_(rules), e_(entry) {}

    // A single attribute runs one block; All runs them in this order, each working on what the
    // previous one left. All marks only itself as running, so nested steps for the separate
    // attributes stay possible. Print type comes first: a blank-before-first-page entry thus loses
    // its pages, where a Pages step alone would turn it into blank-after-page.
    bool Step(EntryAttribute a) {
        inProgress_.insert(a);
        bool changed = false;
        const auto runs = [a](EntryAttribute block) { return a == EntryAttribute::All || a == block; };
        if (runs(EntryAttribute::PrintType)) changed |= PrintTypeBlock();
        if (runs(EntryAttribute::Tray)) changed |= TrayBlock();
        if (runs(EntryAttribute::PaperName)) changed |= PaperNameBlock();
        if (runs(EntryAttribute::Sheets)) changed |= SheetsBlock();
        if (runs(EntryAttribute::Pages)) changed |= PagesBlock();
        if (runs(EntryAttribute::Punch)) changed |= PunchBlock();
        if (runs(EntryAttribute::Staple)) changed |= StapleBlock();
        if (runs(EntryAttribute::FinishStapling)) changed |= FinishStaplingBlock();
        inProgress_.erase(a);
        return changed;
    }

private:
    // None is for corrections whose consequences the running block handles itself. Recurse leaves
    // a member alone while its own step is under way. AlwaysRecurse sets it even then, for the
    // media checks, where tray and finishing must be able to answer each other.
    enum class Follow { None, Recurse, AlwaysRecurse };

    // Sets a member; a changed value may run the member's own step.
    template <class T, class V>
    bool SetMember(T& member, V value, EntryAttribute attribute, Follow follow) {
        if (follow == Follow::Recurse && inProgress_.contains(attribute)) return false;
        // An unchanged value starts no step, which lets chains of steps that set each other come
        // to rest.
        if (member == static_cast<T>(value)) return false;
        member = static_cast<T>(value);
        if (follow != Follow::None) Step(attribute);
        return true;
    }

    bool SetType(std::uint8_t type, Follow follow = Follow::Recurse) {
        return SetMember(e_.kind, type, EntryAttribute::PrintType, follow);
    }
    bool SetTray(std::uint8_t tray, Follow follow = Follow::Recurse) {
        return SetMember(e_.tray, tray, EntryAttribute::Tray, follow);
    }
    bool SetSheets(std::uint16_t sheets, Follow follow = Follow::Recurse) {
        return SetMember(e_.insertCount, sheets, EntryAttribute::Sheets, follow);
    }
    bool SetPunch(std::uint8_t punch, Follow follow = Follow::Recurse) {
        return SetMember(e_.punch, punch, EntryAttribute::Punch, follow);
    }
    bool SetStaple(std::uint8_t staple, Follow follow = Follow::Recurse) {
        return SetMember(e_.staple, staple, EntryAttribute::Staple, follow);
    }
    bool SetFinishStapling(std::uint8_t on) {
        return SetMember(e_.setEnd, on, EntryAttribute::FinishStapling, Follow::Recurse);
    }
    bool ClearPages() {
        if (inProgress_.contains(EntryAttribute::Pages) || e_.pages.Empty()) return false;
        e_.pages.ranges.clear();
        Step(EntryAttribute::Pages);
        return true;
    }
    bool ClearPaperName() {
        if (inProgress_.contains(EntryAttribute::PaperName)) return false;
        // Comparing the whole setting also catches media bytes left over beside an empty name,
        // which a test of the name alone would miss.
        const PageSetting before = e_;
        // Qualified, because the member function of the same name hides the free one.
        rules::ClearPaperName(e_);
        if (before == e_) return false;
        Step(EntryAttribute::PaperName);
        return true;
    }

    bool IsInsertion() const { return IsInsertionType(e_.kind); }
    bool OnEnvelopes() const { return HoldsEnvelopes(rules_.GetEntryTrayMedia(e_)); }

    // An envelope tray takes no pages; the entry moves to the inserter tray.
    bool EnvelopeRules() {
        bool changed = false;
        if (OnEnvelopes() && !e_.pages.Empty()) changed |= ClearPages();
        changed |= EnvelopeTrayRule();
        return changed;
    }
    bool EnvelopeTrayRule() {
        // Tests the type and tray anew, since clearing the pages or a type change just before may
        // already have moved the entry. Without an inserter tray the entry stays where it is.
        if (IsInsertion() || !OnEnvelopes() || IsInserterTray(e_.tray)) return false;
        const std::uint8_t inserter = rules_.DefaultInserterTray();
        return inserter != 0 && SetTray(inserter);
    }

    // Whether the entry's punch or staple is to be checked against its media.
    bool ChecksPunch() const {
        // Nothing needs checking when no punch results, either by the entry's own off or by
        // following a document without one. On Auto there is no definite tray whose media could
        // refuse it.
        if (e_.punch == kEntryOff || (e_.punch == kAsDocument && !rules_.DocumentPunches())) return false;
        return e_.tray != entry_tray::kAuto;
    }
    bool ChecksStaple() const {
        if (e_.staple == kEntryOff || (e_.staple == kAsDocument && !rules_.DocumentStaples())) return false;
        return e_.tray != entry_tray::kAuto;
    }
    bool MediaAllows(MediaFeature code) const {
        return MediaAllowedForFeature(rules_.GetEntryTrayMedia(e_), code, &rules_.Installed());
    }
    std::uint8_t TrayFor(MediaFeature code) const {
        return rules_.PickTrayForFeature(code, IsInsertion(), e_.insertCount > 1);
    }

    bool PrintTypeBlock() {
        bool changed = false;
        if (!IsInsertion()) {
            if (IsInserterTray(e_.tray)) changed |= SetTray(entry_tray::kAuto);
            if (e_.insertCount != 0) changed |= SetSheets(0);
        }
        // Asked again, because the nested tray and sheets steps above may have changed the type.
        if (!IsInsertion()) changed |= EnvelopeRules();
        if (e_.kind == print_type::kBlankBeforeFirstPage) changed |= ClearPages();
        if (IsInsertion()) {
            if (e_.insertCount == 0) changed |= SetSheets(1);
            if (e_.insertCount > 1 && e_.tray < entry_tray::kPITray1) changed |= SetTray(rules_.DefaultInserterTray());
            if (e_.tray == entry_tray::kAuto) {
                const std::uint8_t inserter = rules_.DefaultInserterTray();
                // Inserted sheets need a named tray: TrayBlock takes an insertion left on Auto
                // back to a body page.
                changed |= SetTray(inserter != 0 ? inserter : entry_tray::kTray1);
            }
        }
        return changed;
    }

    bool TrayBlock() {
        bool changed = false;
        EntryValues hidden;
        rules_.ListHiddenInputTrays(hidden);
        // Also appends the unavailable inserter trays to the list, so the test below covers both
        // groups of trays.
        const std::uint8_t inserter = rules_.DefaultInserterTray(&hidden);
        // With a post inserter but no large one, tray 16 moves to 13; an input tray that is gone
        // moves to Auto. No nested step is needed, since the rest of this block draws the
        // consequences.
        if (Holds(hidden, e_.tray))
            changed |= SetTray(IsInserterTray(e_.tray) ? inserter : entry_tray::kAuto, Follow::None);
        if (IsInserterTray(e_.tray) && !IsInsertion()) changed |= SetType(print_type::kBlankAfterPage);
        if (e_.tray <= kLastInputTray && e_.insertCount > 1) changed |= SetSheets(1);
        if (e_.tray == entry_tray::kAuto && IsInsertion()) changed |= SetType(print_type::kSameAsBody);
        // After a tray change the name gives way; after a name change PaperNameBlock gives up the
        // inserter tray instead.
        if (IsInserterTray(e_.tray) && !e_.paperName.empty()) changed |= ClearPaperName();
        if (!IsInsertion()) changed |= EnvelopeRules();
        // Here the tray is favoured and the punch goes, whereas PunchBlock keeps the punch and
        // looks for another tray. Off also ends the check, as ChecksPunch then answers false.
        if (ChecksPunch() && !MediaAllows(rules_.EffectivePunch(e_)))
            changed |= SetPunch(kEntryOff, Follow::AlwaysRecurse);
        if (ChecksStaple() && !MediaAllows(kStapleFeature)) changed |= SetStaple(kEntryOff, Follow::AlwaysRecurse);
        return changed;
    }

    bool PaperNameBlock() {
        if (e_.paperName.empty() || !IsInserterTray(e_.tray)) return false;
        return SetTray(entry_tray::kAuto);
    }

    bool SheetsBlock() {
        bool changed = false;
        if (!rules_.CanInsertSheets() && e_.insertCount > 1) changed |= SetSheets(1, Follow::None);
        // Setting 3 sheets on a body page on Auto, with a post inserter, makes it
        // blank-after-page; the print type step then sees more than one sheet on a tray below 13
        // and selects tray 13.
        if (e_.insertCount != 0 && !IsInsertion()) changed |= SetType(print_type::kBlankAfterPage);
        if (e_.insertCount == 0 && IsInsertion()) changed |= SetType(print_type::kSameAsBody);
        if (e_.insertCount > 1 && e_.tray < entry_tray::kPITray1) changed |= SetTray(rules_.DefaultInserterTray());
        return changed;
    }

    bool PagesBlock() {
        bool changed = false;
        // A blank before the first page has no page range, so giving it pages makes it a blank
        // after those pages.
        if (e_.kind == print_type::kBlankBeforeFirstPage && !e_.pages.Empty())
            changed |= SetType(print_type::kBlankAfterPage);
        if (!IsInsertion()) {
            // Pages on an envelope tray can only get inserted sheets, so the pages are kept and
            // the type changes; PrintTypeBlock would clear the pages instead.
            if (OnEnvelopes() && !e_.pages.Empty()) changed |= SetType(print_type::kBlankAfterPage);
            changed |= EnvelopeTrayRule();
        }
        return changed;
    }

    // For 4 and 3: a hidden 4 becomes 3 if that is offered, a hidden 3 becomes 4, and anything
    // else follows the document.
    static int Neighbour(int value, const EntryValues& hidden, int a, int b) {
        if (value == a && !Holds(hidden, b)) return b;
        if (value == b && !Holds(hidden, a)) return a;
        return kAsDocument;
    }

    bool PunchBlock() {
        bool changed = false;
        if (rules_.IsPunchAvailable()) {
            EntryValues hidden;
            rules_.ListHiddenPunchValues(hidden);
            if (Holds(hidden, e_.punch))
                changed |= SetPunch(static_cast<std::uint8_t>(Neighbour(e_.punch, hidden, 4, 3)), Follow::None);
        } else if (e_.punch != kAsDocument && e_.punch != kEntryOff) {
            changed |= SetPunch(kAsDocument, Follow::None);
        }
        // Multi punch excludes stapling. The punch step drops the staple, while StapleBlock drops
        // the multi punch, so the value just edited prevails.
        if (rules_.HasMultiPunch(e_)) {
            if (rules_.Staples(e_)) changed |= SetStaple(kAsDocument);
            if (e_.setEnd != 0) changed |= SetFinishStapling(0);
        }
        // The nested tray step tests the punch again on the new tray and turns it off if that
        // media refuses it too.
        if (ChecksPunch() && !MediaAllows(rules_.EffectivePunch(e_)))
            changed |= SetTray(TrayFor(rules_.EffectivePunch(e_)), Follow::AlwaysRecurse);
        return changed;
    }

    // Corner (4) and the left and right corners (2, 3) stand in for each other.
    static int StapleNeighbour(int value, const EntryValues& hidden) {
        // Going back and forth does not restore a 3: leaving top binding turns it into 4, and
        // returning to top binding turns that into 2.
        if (value == 4) return Holds(hidden, 2) ? kAsDocument : 2;
        if (value == 2 || value == 3) return Holds(hidden, 4) ? kAsDocument : 4;
        return kAsDocument;
    }

    bool StapleBlock() {
        bool changed = false;
        if (rules_.IsStapleAvailable()) {
            EntryValues hidden;
            rules_.ListHiddenStapleValues(hidden);
            if (Holds(hidden, e_.staple))
                changed |= SetStaple(static_cast<std::uint8_t>(StapleNeighbour(e_.staple, hidden)), Follow::None);
        } else if (e_.staple != kAsDocument && e_.staple != kEntryOff) {
            changed |= SetStaple(kAsDocument, Follow::None);
        }
        if (rules_.Staples(e_)) {
            // Following the document would bring in the document's own punch, so the entry is
            // switched off unless the document has none.
            if (rules_.HasMultiPunch(e_)) changed |= SetPunch(rules_.DocumentPunches() ? kEntryOff : kAsDocument);
        } else if (e_.setEnd != 0) {
            // Finish stapling needs a staple in effect, its own or the document's.
            changed |= SetFinishStapling(0);
        }
        if (ChecksStaple() && !MediaAllows(kStapleFeature))
            changed |= SetTray(TrayFor(kStapleFeature), Follow::AlwaysRecurse);
        return changed;
    }

    bool FinishStaplingBlock() {
        bool changed = false;
        if (!rules_.IsStapleAvailable())
            changed |= SetMember(e_.setEnd, 0, EntryAttribute::FinishStapling, Follow::None);
        if (e_.setEnd != 0) {
            if (rules_.HasMultiPunch(e_)) changed |= SetPunch(kAsDocument);
            if (e_.staple == kEntryOff) changed |= SetStaple(kAsDocument);
        }
        return changed;
    }

    const PageEntryRules& rules_;
    PageException& e_;
    std::set<EntryAttribute> inProgress_;
};

}  // namespace

bool PageEntryRules::IsPunchAvailable() const {
    return std::any_of(kPunchPairs.begin(), kPunchPairs.end(),
                       [this](const auto& pair) { return !PunchUnavailable(pair.first, installed_); });
}

bool PageEntryRules::IsStapleAvailable() const { return installed_.Installed(Unit::Stapler); }

bool PageEntryRules::CanInsertSheets() const {
    return installed_.Installed(Unit::PostInserter) || installed_.Installed(Unit::MultiFolder) ||
           installed_.Installed(Unit::LargePostInserter);
}

void PageEntryRules::ListHiddenPunchValues(EntryValues& list) const {
    for (const auto& [documentValue, entryValue] : kPunchPairs)
        if (PunchUnavailable(documentValue, installed_)) list.push_back(entryValue);
}

void PageEntryRules::ListHiddenStapleValues(EntryValues& list) const {
    // Without a stapler all six values are listed, and those added for the binding appear twice;
    // Holds is not affected by duplicates.
    if (!IsStapleAvailable())
        for (const auto& pair : kStaplePairs) list.push_back(pair.second);
    if (Get<field::Binding>(record_) == values::Binding::kTop) {
        list.push_back(4);
    } else {
        list.push_back(2);
        list.push_back(3);
    }
}

void PageEntryRules::ListHiddenInputTrays(EntryValues& list) const {
    for (std::uint8_t tray = 0; tray <= kLastInputTray; ++tray)
        if (TrayUnavailable(tray, installed_)) list.push_back(tray);
}

std::uint8_t PageEntryRules::DefaultInserterTray(EntryValues* hidden) const {
    const bool postInserter = installed_.Installed(Unit::PostInserter) || installed_.Installed(Unit::MultiFolder);
    const bool largePostInserter = installed_.Installed(Unit::LargePostInserter);
    const auto unavailable = [this](std::uint8_t tray) { return PerfectBindTrayUnavailable(tray, installed_); };
    // The list and the answer are separate: passing a list does not alter which tray is returned.
    if (hidden != nullptr) {
        if (!postInserter) hidden->insert(hidden->end(), {entry_tray::kPITray1, entry_tray::kPITray2});
        if (!largePostInserter) hidden->insert(hidden->end(), {entry_tray::kPFUTray1, entry_tray::kPFUTray1 + 1});
        if (!largePostInserter && unavailable(kPerfectBindPFUTray3)) hidden->push_back(entry_tray::kPFUTray3);
    }
    if (!unavailable(kPerfectBindPITray1) || postInserter) return entry_tray::kPITray1;
    if (!unavailable(kPerfectBindPITray2)) return entry_tray::kPITray2;
    if (!unavailable(kPerfectBindPFUTray1) || largePostInserter) return entry_tray::kPFUTray1;
    if (!unavailable(kPerfectBindPFUTray2)) return entry_tray::kPFUTray1 + 1;
    if (!unavailable(kPerfectBindPFUTray3)) return entry_tray::kPFUTray3;
    // 0 is also Auto, so a caller handing the answer straight to SetTray puts the entry on Auto.
    return 0;
}

int PageEntryRules::SheetInsertionMode() const {
    const bool envelopes = installed_.Installed(Unit::EnvelopeUnit) ||
                           HoldsEnvelopes(GetTrayMedia(Get<field::InputSlot>(record_), record_));
    if (!envelopes) return 0;
    return DefaultInserterTray() != 0 ? 1 : 2;
}

TrayMedia PageEntryRules::GetEntryTrayMedia(const PageSetting& entry) const {
    if (IsInserterTray(entry.tray)) return TrayMedia{};
    // Whatever input tray the entry names, even Auto, tray 4 then supplies the media, so only a
    // move to an inserter tray changes the result.
    if (SheetInsertionMode() != 0 && installed_.Installed(Unit::PaperSources)) return GetTrayMedia(4, record_);
    return GetTrayMedia(entry.tray, record_);
}

std::uint8_t PageEntryRules::PickTrayForFeature(MediaFeature code, bool insertion, bool severalSheets) const {
    // Only inserter trays take more than one sheet, so the media is not consulted; the answer is 0
    // when there is none.
    if (severalSheets) return DefaultInserterTray();
    EntryValues hidden;
    ListHiddenInputTrays(hidden);
    for (std::uint8_t tray = entry_tray::kTray1; tray <= entry_tray::kTray11; ++tray) {
        if (!Holds(hidden, tray) && MediaAllowedForFeature(GetTrayMedia(tray, record_), code, &installed_)) return tray;
    }
    // Auto ends the search for a page, because ChecksPunch and ChecksStaple skip entries on Auto.
    return insertion ? DefaultInserterTray() : entry_tray::kAuto;
}

std::uint8_t PageEntryRules::EffectivePunch(const PageSetting& entry) const {
    // The shift brings the document's value onto the entry's scale: document punch 4 becomes 5,
    // multi punch, so an entry that follows the document is held to the same rules as one with its
    // own value.
    return entry.punch != kAsDocument ? entry.punch : static_cast<std::uint8_t>(Get<field::Punch>(record_) + 1);
}

std::uint8_t PageEntryRules::EffectiveStaple(const PageSetting& entry) const {
    return entry.staple != kAsDocument ? entry.staple : static_cast<std::uint8_t>(Get<field::Staple>(record_) + 1);
}

bool PageEntryRules::Punches(const PageSetting& entry) const {
    const std::uint8_t punch = EffectivePunch(entry);
    return punch >= 2 && punch <= kMultiPunch;
}

bool PageEntryRules::HasMultiPunch(const PageSetting& entry) const { return EffectivePunch(entry) == kMultiPunch; }

bool PageEntryRules::Staples(const PageSetting& entry) const {
    const std::uint8_t staple = EffectiveStaple(entry);
    return staple >= 2 && staple <= 7;
}

bool PageEntryRules::DocumentPunches() const { return Get<field::Punch>(record_) != values::Punch::kNone; }

bool PageEntryRules::DocumentStaples() const { return Get<field::Staple>(record_) != values::Staple::kNone; }

bool PageEntryRules::ReconcileEntry(PageException& entry, EntryAttribute attribute) const {
    // Each call gets a fresh run, so no running step carries over from one entry to the next.
    return ReconcileRun(*this, entry).Step(attribute);
}

}  // namespace rules
