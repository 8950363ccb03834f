/*
 * Rebuilds the list of page entries from the record and brings each entry in line with the
 * document's finishing. ReconcileAllEntries decodes the entries and hands those that are not
 * skipped to an EntryAlignment, which edits them in place. Its rule groups run in a fixed order,
 * and each real change is reconciled at once through PageEntryRules, so later groups work on the
 * results of earlier ones. The record is only read; the caller receives the list and a flag
 * telling whether an entry was altered or erased.
 */
#include "rules/page_entries/page_entry_alignment.h"

#include "rules/page_entries/stored_page_entries.h"
#include "settings/lists/finishing_predicates.h"
#include "settings/paper/tray_index_map.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
using settings::PageException;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

using Unit = settings::InstalledUnit;

bool IsPITray(std::uint8_t tray) { return tray == entry_tray::kPITray1 || tray == entry_tray::kPITray2; }
// True for a punch or staple that the entry chooses itself, neither following the document nor
// switched off.
bool IsExplicit(std::uint8_t value) { return value != kAsDocument && value != kEntryOff; }
bool InRange(std::uint8_t value, std::uint8_t low, std::uint8_t high) { return value >= low && value <= high; }

// One entry aligned with the document; each change runs the entry's rules
// for the changed member.
class EntryAlignment {
public:
    EntryAlignment(const PageEntryRules& rules, PageException& entry)
        : rules_(rules), record_(rules.Record()), units_(rules.Installed()), e_(entry) {}

    // A null knownPapers skips the check of paper names, and an entry without a name passes it.
    // The final reconcile covers all attributes and runs even if no rule changed anything.
    void Run(const PaperNameSet* knownPapers) {
        FoldAndCutRules();
        RotationRule();
        DocumentPunchRule();
        FinishStaplingRules();
        InserterRules();
        PerfectBindRules();
        OutputBinRules();
        StitchRule();
        RingBindingAndNTo1Rules();
        if (knownPapers != nullptr && !e_.paperName.empty() && !knownPapers->contains(e_.paperName)) {
            ClearPaperName(e_);
            rules_.ReconcileEntry(e_, EntryAttribute::PaperName);
        }
        rules_.ReconcileEntry(e_, EntryAttribute::All);
    }

private:
    // The member must belong to e_, since the rules are run on that entry. An equal value returns
    // early, so repeated resets cost nothing and do not run the rules again.
    void Change(std::uint8_t& member, std::uint8_t value, EntryAttribute attribute) {
        if (member == value) return;
        member = value;
        rules_.ReconcileEntry(e_, attribute);
    }
    void ResetExplicitPunch() {
        if (IsExplicit(e_.punch)) Change(e_.punch, kAsDocument, EntryAttribute::Punch);
    }
    void ResetExplicitStaple() {
        if (IsExplicit(e_.staple)) Change(e_.staple, kAsDocument, EntryAttribute::Staple);
    }
    void ResetPunchWhen(bool reset) {
        if (reset) Change(e_.punch, kAsDocument, EntryAttribute::Punch);
    }
    void ToAutoWhen(bool onTray) {
        if (onTray) Change(e_.tray, entry_tray::kAuto, EntryAttribute::Tray);
    }
    bool PostInserterIsOne() const { return units_[Unit::PostInserter] == 1; }

    void FoldAndCutRules() {
        namespace fold = values::Fold;
        const std::uint8_t foldValue = Get<field::Fold>(record_);
        // The range test depends on the numeric order of the fold values: a value placed between
        // kLetterFold and kMultiCenterFold counts as one of these folds.
        const bool foldsAll =
            foldValue == fold::kCenterFold || InRange(foldValue, fold::kLetterFold, fold::kMultiCenterFold);
        if (foldsAll || InRange(Get<field::Crease>(record_), 1, 4) || InRange(Get<field::Slit>(record_), 1, 2)) {
            ResetExplicitPunch();
            ResetExplicitStaple();
        }
        // A Z-fold takes back kMultiPunch only; other punches of the entry stay.
        if (foldValue == fold::kZFold1 || foldValue == fold::kZFold2) ResetPunchWhen(e_.punch == kMultiPunch);
        const std::uint8_t stitcher = units_[Unit::SaddleStitcher];
        if (foldValue == fold::kMultiCenterFold && PostInserterIsOne() && (stitcher == 1 || stitcher == 2))
            ToAutoWhen(IsPITray(e_.tray));
    }

    void RotationRule() {
        if (Get<field::Rotate180>(record_) != values::Rotate180::kTrue) return;
        ResetPunchWhen(rules_.Punches(e_));
        // Asked after the punch was reset, so it sees the reconciled entry. An entry that staples
        // by following the document is already kAsDocument and stays as it is.
        if (rules_.Staples(e_)) Change(e_.staple, kAsDocument, EntryAttribute::Staple);
    }

    void DocumentPunchRule() {
        // A punch switched off for the entry stays off, whatever the document does.
        if (e_.punch == kEntryOff || (e_.punch == kAsDocument && !rules_.DocumentPunches())) return;
        // Entry punches are numbered one above the document's: a document punch of 2 becomes 3 in
        // the entry. Entries that follow the document get the explicit value too, including those
        // that an earlier rule has just reset to kAsDocument.
        if (rules_.DocumentPunches())
            Change(e_.punch, static_cast<std::uint8_t>(Get<field::Punch>(record_) + 1), EntryAttribute::Punch);
    }

    void FinishStaplingRules() {
        const bool noStaple = Get<field::Staple>(record_) == values::Staple::kNone;
        // Any one of the three is enough to clear the mark: no staple, NTo1 output or grouped
        // output.
        if (noStaple || Get<field::NTo1>(record_) == values::NTo1::kTrue ||
            Get<field::Collate>(record_) == values::Collate::kGroup)
            Change(e_.setEnd, 0, EntryAttribute::FinishStapling);
        if (!noStaple) ResetPunchWhen(e_.punch == kMultiPunch);
    }

    void InserterRules() {
        if (!PostInserterIsOne()) return;
        if (Get<field::Slit>(record_) != values::Slit::kOff) ToAutoWhen(IsInserterTray(e_.tray));
        if (Get<field::Crease>(record_) != values::Crease::kOff) ToAutoWhen(IsInserterTray(e_.tray));
    }

    void PerfectBindRules() {
        const std::uint8_t bindTray = Get<field::PerfectBindTray>(record_);
        if (Get<field::PerfectBindMode>(record_) != values::PerfectBindMode::kNone) {
            // The two fields number their trays differently, so both are turned into tray ids
            // before they are compared.
            ToAutoWhen(settings::TrayIdFromPageTray(e_.tray) == settings::TrayIdFromPerfectBindTray(bindTray));
            if (e_.staple != kEntryOff) Change(e_.staple, kAsDocument, EntryAttribute::Staple);
            if (e_.punch != kEntryOff) Change(e_.punch, kAsDocument, EntryAttribute::Punch);
            if (PostInserterIsOne()) ToAutoWhen(IsPITray(e_.tray));
        }
        // Tested outside the mode check, so it applies even without perfect binding and whatever
        // the number of post inserters.
        if (bindTray == values::PerfectBindTray::kPITray1 || bindTray == values::PerfectBindTray::kPITray2)
            ToAutoWhen(IsPITray(e_.tray));
    }

    void OutputBinRules() {
        const std::uint8_t bin = Get<field::OutputBin>(record_);
        // The three tests cover different bins. Bin 8 resets only the staple, bin 6 the staple and
        // a PI tray, bin 13 the staple, the tray and the punch, and bin 11 nothing. The tray also
        // needs the post inserter, and the punch a punch unit from 1 to 4.
        if (InRange(bin, 1, 10) || bin == 12 || bin == 13) ResetExplicitStaple();
        if ((InRange(bin, 1, 7) || bin == 10 || bin == 13) && PostInserterIsOne()) ToAutoWhen(IsPITray(e_.tray));
        const bool punchesInBin = InRange(bin, 1, 5) || bin == 10 || bin == 13;
        if (InRange(units_[Unit::PunchUnit], 1, 4) && punchesInBin) ResetPunchWhen(InRange(e_.punch, 2, 4));
    }

    void StitchRule() {
        if (Get<field::Stitch>(record_) == values::Stitch::kNone) return;
        const bool duplex = Get<field::Duplex>(record_) == values::Duplex::kTrue;
        // Stitched sheets must be printed on both sides. A single-sided entry follows the body if
        // that is duplex and becomes double-sided otherwise; an entry that follows a simplex body
        // becomes double-sided as well.
        if (e_.kind == print_type::kSingleSided)
            Change(e_.kind, duplex ? print_type::kSameAsBody : print_type::kDoubleSided, EntryAttribute::PrintType);
        else if (e_.kind == print_type::kSameAsBody && !duplex)
            Change(e_.kind, print_type::kDoubleSided, EntryAttribute::PrintType);
    }

    void RingBindingAndNTo1Rules() {
        if (Get<field::RingBinding>(record_) == values::RingBinding::kTrue) {
            ToAutoWhen(IsInserterTray(e_.tray));
            ResetExplicitPunch();
            ResetExplicitStaple();
        }
        const bool nTo1 = Get<field::NTo1>(record_) == values::NTo1::kTrue;
        if (nTo1) {
            ResetExplicitPunch();
            ResetExplicitStaple();
        }
        if (nTo1 || Get<field::Fold>(record_) == values::Fold::kMultiLetterFold) ToAutoWhen(IsInserterTray(e_.tray));
    }

    const PageEntryRules& rules_;
    const CoreData& record_;
    const settings::InstallableOptions& units_;
    PageException& e_;
};

// Skipped entries stay in the list unaligned. In the two book layouts only insertion entries are
// aligned.
bool Skipped(const PageException& entry, const CoreData& record) {
    if (settings::IsTabKind(entry.kind) && !settings::TabInsertionPossible(record)) return true;
    const std::uint8_t layout = Get<field::Layout>(record);
    const bool bookLayout = layout == values::Layout::kAdhBinding || layout == values::Layout::kBooklet;
    return !IsInsertionType(entry.kind) && bookLayout;
}

}  // namespace

bool ReconcileAllEntries(const PageEntryRules& rules, const PaperNameSet* knownPapers,
                         settings::PageExceptionList& entries) {
    // Cleared before the first return, so a document that allows no page settings yields an empty
    // list and false.
    entries.entries.clear();
    const CoreData& record = rules.Record();
    if (!settings::PageSettingsPossible(record)) return false;
    DecodeStoredPageExceptions(record, entries);
    const bool frontCover = Get<field::FrontCoverTray>(record) != values::FrontCoverTray::kNone;
    bool changed = false;
    for (auto entry = entries.entries.begin(); entry != entries.entries.end();) {
        if (Skipped(*entry, record)) {
            ++entry;
            continue;
        }
        // Comparing with a copy means that changes which cancel each other out do not count.
        const PageException before = *entry;
        EntryAlignment(rules, *entry).Run(knownPapers);
        changed |= !(*entry == before);
        // The kind is tested after the alignment, which may have changed it. Erasing returns the
        // next entry, so the loop must continue without advancing, or that entry would be missed.
        if (frontCover && entry->kind == print_type::kBlankBeforeFirstPage) {
            entry = entries.entries.erase(entry);
            changed = true;
            continue;
        }
        ++entry;
    }
    return changed;
}

}  // namespace rules
