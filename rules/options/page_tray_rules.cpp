// The rules of the page exceptions (PageSpecificTrays): pages from other
// trays, pages punched or stapled on their own, blank and tab sheets. Each
// entry of the stored list is held against the job's finishing, entry by
// entry, by the rows below in their order: what a page takes from a tray
// cannot also feed the perfect-binding cover, and the job's folding,
// stitching, creasing, slitting, ring binding, rotation, output bin and
// order give way to the page's own punching and stapling.
#include <cstdint>

#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/options/fold_groups.h"
#include "rules/units/unit_conditions.h"
#include "settings/lists/finishing_predicates.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/paper/tray_index_map.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// The values of a page exception's own fields.
namespace page {
// Zero means that the page follows the job, and this holds alike for the kind, the punch and the
// staple of an entry. It differs from 1, which switches punching or stapling off for the page.
constexpr std::uint8_t kSameAsBody = 0;
constexpr std::uint8_t kInsertBlankBeforeFirstPage = 1;
constexpr std::uint8_t kInsertBlankSheet = 2;
// Stitching gives way to this kind, and also to kSameAsBody when the job itself is not duplex.
constexpr std::uint8_t kPrintSingleSided = 3;
// Punch: 1 none, 2 to 5 the job's punch values 1 to 4, one higher.
constexpr std::uint8_t kPunch2Holes = 2;
// The upper end of the hole patterns; the range tests below rely on 2 to 4 being holes and 5 being
// stream punching.
constexpr std::uint8_t kPunch4Holes = 4;
constexpr std::uint8_t kPunchGBCStreampunch = 5;
// Staple: 1 none, 2 to 7 a staple position.
constexpr std::uint8_t kFirstStaple = 2;
constexpr std::uint8_t kLastStaple = 7;
}  // namespace page

// PunchOfPage and PunchUnlikePage convert by subtracting one, so a renumbered job enumeration must
// stop the build. Only the two ends are checked, 2 against 1 and 5 against 4; the patterns between
// them rest on both numberings being consecutive.
static_assert(values::Punch::k2Holes == page::kPunch2Holes - 1 &&
              values::Punch::kGBCStreampunch == page::kPunchGBCStreampunch - 1);

// Tray ids of the trays that do not feed the engine's body paper.
constexpr std::int32_t kPITray1Id = 13;
constexpr std::int32_t kPITray2Id = 14;
// The inserter trays 13 and 14 and the feeder trays up to 17 form one unbroken range, which
// FromInserterOrFeederTray relies on. The id 19, for no tray, lies outside it.
constexpr std::int32_t kLastPFUTrayId = 17;
constexpr std::int32_t kTray1Id = 1;

// What the rows read of one entry.
struct PageEntry {
    std::uint8_t kind;
    std::uint8_t punch;
    std::uint8_t staple;
    // Set when the stored setEnd is not zero. It is separate from the page's own staple position
    // and can make the job itself stapled.
    bool finishStapling;
    std::int32_t tray;  // a tray id; 19 for none
    // Borrowed from the tracker and handed on to the unit tests; the entry does not own it.
    const settings::InstallableOptions* installed;
};

// The initializers follow the order of the fields in PageEntry. The first three are all bytes, so
// a swap would compile without notice. The tray is translated into a tray id here, so that the
// conditions can compare it with the ids of other fields.
PageEntry EntryOf(const settings::PageException& exception, const settings::InstallableOptions* installed) {
    return {exception.kind,
            exception.punch,
            exception.staple,
            exception.setEnd != 0,
            settings::TrayIdFromPageTray(exception.tray),
            installed};
}

// Looks at the tray alone and does not ask whether the inserter is installed; InserterPage adds
// that question.
bool FromInserterTray(const PageEntry& e) { return e.tray == kPITray1Id || e.tray == kPITray2Id; }
bool FromInserterOrFeederTray(const PageEntry& e) { return e.tray >= kPITray1Id && e.tray <= kLastPFUTrayId; }

// Used where the clash exists only with a post inserter present. Rows that call FromInserterTray
// directly fire whatever is installed.
bool InserterPage(const PageEntry& e) { return FromInserterTray(e) && PostInserterInstalled(e.installed); }

bool TabSheet(const PageEntry& e) { return settings::IsTabKind(e.kind); }
// Covers 2 to 5. Both 0, as the job, and 1, none, fall outside, so only punching set on the page
// itself counts.
bool PagePunched(const PageEntry& e) { return e.punch >= page::kPunch2Holes && e.punch <= page::kPunchGBCStreampunch; }
bool PagePunchedWithHoles(const PageEntry& e) { return e.punch >= page::kPunch2Holes && e.punch <= page::kPunch4Holes; }
bool PageStreamPunched(const PageEntry& e) { return e.punch == page::kPunchGBCStreampunch; }
bool PageStapledItself(const PageEntry& e) { return e.staple >= page::kFirstStaple && e.staple <= page::kLastStaple; }
// Leaves inherited finishing out: a page that merely follows a stapled or punched job does not
// count.
bool ExplicitlyFinished(const PageEntry& e) { return PagePunched(e) || PageStapledItself(e); }

// Counts inherited stapling too. With the job at k2StaplesNormal, a page staple of 0 gives true,
// while 1 gives false because that page opts out.
bool PageStapled(const CoreData& record, const PageEntry& e) {
    return PageStapledItself(e) ||
           (e.staple == page::kSameAsBody && Get<field::Staple>(record) != values::Staple::kNone);
}

// The same idea for punching: the page's own pattern counts, and so does the job's pattern when
// the page follows it.
bool PagePunchedAsJob(const CoreData& record, const PageEntry& e) {
    return PagePunched(e) || (e.punch == page::kSameAsBody && Get<field::Punch>(record) != values::Punch::kNone);
}

bool PerfectBinding(const CoreData& record) {
    return Get<field::PerfectBindMode>(record) != values::PerfectBindMode::kNone;
}

bool FoldIn(const CoreData& record, ValueSet folds) { return folds.Has(Get<field::Fold>(record)); }

// Z-folds fold each sheet apart from the rest and leave room for a page's
// punching and stapling.
bool FoldBesidesZ(const CoreData& record) {
    const std::uint8_t fold = Get<field::Fold>(record);
    return fold != values::Fold::kNone && fold != values::Fold::kZFold1 && fold != values::Fold::kZFold2;
}

using fold_groups::kMultiFolds;
using fold_groups::kSheetFolds;
// kStaplerMain is left out, so a job with a stapled page may keep that bin.
constexpr ValueSet kAnyBinButAutoStaplerAndFinisher{
    values::OutputBin::kStackerAuto,  values::OutputBin::kStacker1Main,  values::OutputBin::kStacker1Sub,
    values::OutputBin::kStacker2Main, values::OutputBin::kStacker2Sub,   values::OutputBin::kStacker3Main,
    values::OutputBin::kStacker3Sub,  values::OutputBin::kMultiFoldMain, values::OutputBin::kMultiFoldSub,
    values::OutputBin::kSaddleSub,    values::OutputBin::kStaplerSub,    values::OutputBin::kBinderSub};
// Unlike the set above, this one leaves out the multi-folder bins and kStaplerSub, so an inserter
// page does not move the job off them.
constexpr ValueSet kBinsBesideInserter{
    values::OutputBin::kStackerAuto,  values::OutputBin::kStacker1Main, values::OutputBin::kStacker1Sub,
    values::OutputBin::kStacker2Main, values::OutputBin::kStacker2Sub,  values::OutputBin::kStacker3Main,
    values::OutputBin::kStacker3Sub,  values::OutputBin::kSaddleSub,    values::OutputBin::kBinderSub};
// The stacker 3 bins are missing here, so hole punching on a page does not move the job off them.
constexpr ValueSet kBinsBesidePunchUnit{values::OutputBin::kStackerAuto, values::OutputBin::kStacker1Main,
                                        values::OutputBin::kStacker1Sub, values::OutputBin::kStacker2Main,
                                        values::OutputBin::kStacker2Sub, values::OutputBin::kSaddleSub,
                                        values::OutputBin::kBinderSub};

bool BinIn(const CoreData& record, ValueSet bins) { return bins.Has(Get<field::OutputBin>(record)); }

// The conditions of the rows, in row order.
bool SharesPerfectBindTray(const CoreData& r, const PageEntry& e) {
    // The two fields have their own tray numbering, so both sides are compared as tray ids. The
    // binding mode is not tested: the cover tray moves even while perfect binding is off.
    return settings::TrayIdFromPerfectBindTray(Get<field::PerfectBindTray>(r)) == e.tray;
}
bool PerfectBindingOfPunchedPage(const CoreData& r, const PageEntry& e) {
    return PerfectBinding(r) && PagePunchedAsJob(r, e);
}
// Inherited stapling counts as well, so a page that follows a stapled job is enough to end perfect
// binding.
bool PerfectBindingOfStapledPage(const CoreData& r, const PageEntry& e) {
    return PerfectBinding(r) && PageStapled(r, e);
}
bool PerfectBindingOfTabSheet(const CoreData& r, const PageEntry& e) { return PerfectBinding(r) && TabSheet(e); }
bool PerfectBindingOfInserterPage(const CoreData& r, const PageEntry& e) {
    return PerfectBinding(r) && InserterPage(e);
}
// Any mix of the two inserter trays clashes, not just the same tray twice. A cover from kPITray2
// and a page from tray 13 pass the first row but are caught here.
bool CoverAndPageFromInserterTrays(const CoreData& r, const PageEntry& e) {
    const std::uint8_t tray = Get<field::PerfectBindTray>(r);
    return (tray == values::PerfectBindTray::kPITray1 || tray == values::PerfectBindTray::kPITray2) &&
           FromInserterTray(e);
}
// The entry is not looked at: a single entry that takes part is enough to drop a sheet fold.
bool SheetFold(const CoreData& r, const PageEntry&) { return FoldIn(r, kSheetFolds); }
bool MultiFoldOfTabSheet(const CoreData& r, const PageEntry& e) { return TabSheet(e) && FoldIn(r, kMultiFolds); }
bool StitchedTabSheet(const CoreData& r, const PageEntry& e) {
    return Get<field::Stitch>(r) != values::Stitch::kNone && TabSheet(e);
}
// A tab sheet clashes with any setup, an inserter page only when the post inserter is installed.
bool SlitTabOrInserterPage(const CoreData& r, const PageEntry& e) {
    return Get<field::Slit>(r) != values::Slit::kOff && (TabSheet(e) || InserterPage(e));
}
bool CreasedTabOrInserterPage(const CoreData& r, const PageEntry& e) {
    return Get<field::Crease>(r) != values::Crease::kOff && (TabSheet(e) || InserterPage(e));
}
// Narrower than the tab sheet row above: only this one fold, and only with a saddle stitcher
// installed beside the inserter.
bool MultiCenterFoldOfInserterPageBesideStitcher(const CoreData& r, const PageEntry& e) {
    return Get<field::Fold>(r) == values::Fold::kMultiCenterFold && InserterPage(e) &&
           SaddleStitcherInstalled(e.installed);
}
bool RotatedFinishedPage(const CoreData& r, const PageEntry& e) {
    return Get<field::Rotate180>(r) == values::Rotate180::kTrue && ExplicitlyFinished(e);
}
// Like the sheet fold, this depends on the job alone, so any entry that takes part brings the job
// back to sorted output.
bool Unsorted(const CoreData& r, const PageEntry&) { return Get<field::Collate>(r) != values::Collate::kSort; }
// Stream punching excludes every fold, the Z-folds included. Hole patterns, in the next condition,
// let the Z-folds stay.
bool FoldOfStreamPunchedPage(const CoreData& r, const PageEntry& e) {
    return Get<field::Fold>(r) != values::Fold::kNone && PageStreamPunched(e);
}
bool FoldBesidesZOfHolePunchedPage(const CoreData& r, const PageEntry& e) {
    return FoldBesidesZ(r) && PagePunchedWithHoles(e);
}
bool FoldBesidesZOfStapledPage(const CoreData& r, const PageEntry& e) { return FoldBesidesZ(r) && PageStapled(r, e); }
// Goes by the tray id alone, 13 to 17, with no question about installed units.
bool MultiLetterFoldOfPageFromInserterOrFeeder(const CoreData& r, const PageEntry& e) {
    return Get<field::Fold>(r) == values::Fold::kMultiLetterFold && FromInserterOrFeederTray(e);
}
// Here the job gains a setting instead of losing one: its staple becomes k2StaplesNormal. The row
// has to stand before the stream punch row, which takes the staple away again if the same page is
// stream punched.
bool UnstapledWithFinishStapling(const CoreData& r, const PageEntry& e) {
    return Get<field::Staple>(r) == values::Staple::kNone && e.finishStapling;
}
bool StapledWithStreamPunchedPage(const CoreData& r, const PageEntry& e) {
    return Get<field::Staple>(r) != values::Staple::kNone && PageStreamPunched(e);
}
// A page is single-sided either by its own kind or by following a job that is not duplex. Other
// kinds do not disturb the stitching.
bool StitchedWithSingleSidedPage(const CoreData& r, const PageEntry& e) {
    if (Get<field::Stitch>(r) == values::Stitch::kNone) return false;
    return e.kind == page::kPrintSingleSided ||
           (e.kind == page::kSameAsBody && Get<field::Duplex>(r) == values::Duplex::kFalse);
}
bool CreasedWithFinishedPage(const CoreData& r, const PageEntry& e) {
    return Get<field::Crease>(r) != values::Crease::kOff && ExplicitlyFinished(e);
}
bool SlitWithFinishedPage(const CoreData& r, const PageEntry& e) {
    return Get<field::Slit>(r) != values::Slit::kOff && ExplicitlyFinished(e);
}
// An inserter tray counts here even when no post inserter is reported as installed.
bool RingBoundWithInserterOrFinishedPage(const CoreData& r, const PageEntry& e) {
    return Get<field::RingBinding>(r) == values::RingBinding::kTrue && (FromInserterTray(e) || ExplicitlyFinished(e));
}
bool BinOfStapledPage(const CoreData& r, const PageEntry& e) {
    return BinIn(r, kAnyBinButAutoStaplerAndFinisher) && PageStapled(r, e);
}
bool BinOfInserterPage(const CoreData& r, const PageEntry& e) {
    return BinIn(r, kBinsBesideInserter) && InserterPage(e);
}
// Stream punching is not meant: only the hole patterns 2 to 4 count, and only with a punch unit
// installed.
bool BinOfPunchUnitPage(const CoreData& r, const PageEntry& e) {
    return PagePunchedWithHoles(e) && PunchUnitInstalled(e.installed) && BinIn(r, kBinsBesidePunchUnit);
}
// A job without punching stays without it; only a different pattern is corrected. With the job at
// 1, a page punch of 2 agrees, since 2 - 1 = 1, while a page punch of 3 differs and PunchOfPage
// gives the job 2. When entries disagree with each other, the later one in the list decides.
bool PunchUnlikePage(const CoreData& r, const PageEntry& e) {
    const std::uint8_t punch = Get<field::Punch>(r);
    return punch != values::Punch::kNone && PagePunched(e) && punch != e.punch - 1;
}
bool FrontCoverWithBlankBeforeFirstPage(const CoreData& r, const PageEntry& e) {
    return Get<field::FrontCoverTray>(r) != values::FrontCoverTray::kNone &&
           e.kind == page::kInsertBlankBeforeFirstPage;
}
// Reverse order gives way to feeder trays as well as inserter trays, and to finishing set on the
// page itself.
bool NTo1WithInserterFeederOrFinishedPage(const CoreData& r, const PageEntry& e) {
    return Get<field::NTo1>(r) == values::NTo1::kTrue && (FromInserterOrFeederTray(e) || ExplicitlyFinished(e));
}

// Turns a constant into a function with the signature the table needs, so that rows with a fixed
// value and rows that compute one from the entry look alike.
template <std::uint8_t Value>
std::uint8_t Fixed(const PageEntry&) {
    return Value;
}

// The perfect-binding cover moves off the page's tray, to Tray1, or to
// Tray2 when the page comes from Tray1.
std::uint8_t AnotherCoverTray(const PageEntry& e) {
    return e.tray == kTray1Id ? values::PerfectBindTray::kTray2 : values::PerfectBindTray::kTray1;
}

// The job takes the page's hole pattern.
std::uint8_t PunchOfPage(const PageEntry& e) { return static_cast<std::uint8_t>(e.punch - 1); }

// One row of the table: if applies is true for the record and the entry, the target's setter
// writes what value returns. A new value can depend on the entry only, since value does not see
// the record.
struct PageEntryRule {
    bool guarded;  // by the target's own field
    RuleTarget target;
    bool (*applies)(const CoreData& record, const PageEntry& entry);
    std::uint8_t (*value)(const PageEntry& entry);
};

constexpr bool kGuarded = true;
// Used by the punch unit row alone: the job leaves such a bin even while OutputBin is itself the
// field in progress.
constexpr bool kUnguarded = false;

// The order is part of the rules, because each row reads the record as the rows before it left it.
// For example, when cover and page both come from kPITray1, the first row moves the cover to
// kTray1, so the later row for inserter trays finds no clash and does not choose kPBTray.
constexpr PageEntryRule kPageEntryRules[] = {
    {kGuarded, kRuleTarget<field::PerfectBindTray>, &SharesPerfectBindTray, &AnotherCoverTray},
    {kGuarded, kRuleTarget<field::PerfectBindMode>, &PerfectBindingOfPunchedPage,
     &Fixed<values::PerfectBindMode::kNone>},
    {kGuarded, kRuleTarget<field::PerfectBindMode>, &PerfectBindingOfStapledPage,
     &Fixed<values::PerfectBindMode::kNone>},
    {kGuarded, kRuleTarget<field::PerfectBindMode>, &PerfectBindingOfTabSheet, &Fixed<values::PerfectBindMode::kNone>},
    {kGuarded, kRuleTarget<field::PerfectBindMode>, &PerfectBindingOfInserterPage,
     &Fixed<values::PerfectBindMode::kNone>},
    {kGuarded, kRuleTarget<field::PerfectBindTray>, &CoverAndPageFromInserterTrays,
     &Fixed<values::PerfectBindTray::kPBTray>},
    {kGuarded, kRuleTarget<field::Fold>, &SheetFold, &Fixed<values::Fold::kNone>},
    {kGuarded, kRuleTarget<field::Fold>, &MultiFoldOfTabSheet, &Fixed<values::Fold::kNone>},
    {kGuarded, kRuleTarget<field::Stitch>, &StitchedTabSheet, &Fixed<values::Stitch::kNone>},
    {kGuarded, kRuleTarget<field::Slit>, &SlitTabOrInserterPage, &Fixed<values::Slit::kOff>},
    {kGuarded, kRuleTarget<field::Crease>, &CreasedTabOrInserterPage, &Fixed<values::Crease::kOff>},
    {kGuarded, kRuleTarget<field::Fold>, &MultiCenterFoldOfInserterPageBesideStitcher, &Fixed<values::Fold::kNone>},
    {kGuarded, kRuleTarget<field::Rotate180>, &RotatedFinishedPage, &Fixed<values::Rotate180::kFalse>},
    {kGuarded, kRuleTarget<field::Collate>, &Unsorted, &Fixed<values::Collate::kSort>},
    {kGuarded, kRuleTarget<field::Fold>, &FoldOfStreamPunchedPage, &Fixed<values::Fold::kNone>},
    {kGuarded, kRuleTarget<field::Fold>, &FoldBesidesZOfHolePunchedPage, &Fixed<values::Fold::kNone>},
    {kGuarded, kRuleTarget<field::Fold>, &FoldBesidesZOfStapledPage, &Fixed<values::Fold::kNone>},
    {kGuarded, kRuleTarget<field::Fold>, &MultiLetterFoldOfPageFromInserterOrFeeder, &Fixed<values::Fold::kNone>},
    {kGuarded, kRuleTarget<field::Staple>, &UnstapledWithFinishStapling, &Fixed<values::Staple::k2StaplesNormal>},
    {kGuarded, kRuleTarget<field::Staple>, &StapledWithStreamPunchedPage, &Fixed<values::Staple::kNone>},
    {kGuarded, kRuleTarget<field::Stitch>, &StitchedWithSingleSidedPage, &Fixed<values::Stitch::kNone>},
    {kGuarded, kRuleTarget<field::Crease>, &CreasedWithFinishedPage, &Fixed<values::Crease::kOff>},
    {kGuarded, kRuleTarget<field::Slit>, &SlitWithFinishedPage, &Fixed<values::Slit::kOff>},
    {kGuarded, kRuleTarget<field::RingBinding>, &RingBoundWithInserterOrFinishedPage,
     &Fixed<values::RingBinding::kFalse>},
    {kGuarded, kRuleTarget<field::OutputBin>, &BinOfStapledPage, &Fixed<values::OutputBin::kAuto>},
    {kGuarded, kRuleTarget<field::OutputBin>, &BinOfInserterPage, &Fixed<values::OutputBin::kAuto>},
    {kUnguarded, kRuleTarget<field::OutputBin>, &BinOfPunchUnitPage, &Fixed<values::OutputBin::kAuto>},
    {kGuarded, kRuleTarget<field::Punch>, &PunchUnlikePage, &PunchOfPage},
    {kGuarded, kRuleTarget<field::FrontCoverTray>, &FrontCoverWithBlankBeforeFirstPage,
     &Fixed<values::FrontCoverTray::kNone>},
    {kGuarded, kRuleTarget<field::NTo1>, &NTo1WithInserterFeederOrFinishedPage, &Fixed<values::NTo1::kFalse>},
};

// Tab sheets need room for tabs; under a bound layout only the blank sheets
// take part.
bool EntryTakesPart(const CoreData& record, const PageEntry& e) {
    // Such an entry is passed over entirely, so a tab sheet that cannot be inserted changes
    // nothing in the job's finishing.
    if (TabSheet(e) && !settings::TabInsertionPossible(record)) return false;
    const std::uint8_t layout = Get<field::Layout>(record);
    const bool boundLayout = layout == values::Layout::kAdhBinding || layout == values::Layout::kBooklet;
    // Under the two bound layouts this lets only kinds 1 and 2 through; page punching, stapling or
    // trays in entries of other kinds then have no effect on the job.
    return !boundLayout || e.kind == page::kInsertBlankBeforeFirstPage || e.kind == page::kInsertBlankSheet;
}

// Goes through the table once and does not start again after a change, so a row placed too early
// misses a clash that a later row creates.
void ApplyEntryRules(CoreData& record, ChangeTracker& tracker, const PageEntry& entry) {
    for (const PageEntryRule& rule : kPageEntryRules) {
        // Asked before the condition: a guarded row must not overwrite the very field whose change
        // is being carried out.
        if (rule.guarded && IsFieldInProgress(record, tracker, rule.target.field)) continue;
        // The condition is tested right before the write and not collected beforehand, which is
        // what lets one row settle a clash for the next. The tracker goes along so that the setter
        // knows which fields are in progress.
        if (rule.applies(record, entry)) rule.target.set(record, rule.value(entry), tracker);
    }
}

}  // namespace

// Holds each stored page exception against the job in list order. The block parameter is unused;
// the list is read from the record, which must already hold the new bytes. An empty list changes
// nothing.
template <>
void Rules<field::PageSpecificTrays>(CoreData& record, BlockSource<field::PageSpecificTrays::kSize>,
                                     ChangeTracker& tracker) {
    // The whole list is decoded into this local object before any rule runs, so the loop is not
    // disturbed by what the setters write to the record.
    settings::PageExceptionList exceptions;
    const auto stored = settings::FieldBytes<field::PageSpecificTrays>(record);
    settings::DecodePageExceptions(stored.data(), stored.size(), exceptions, false, false);
    for (const settings::PageException& exception : exceptions.entries) {
        const PageEntry entry = EntryOf(exception, tracker.Installed());
        // Whether an entry takes part is asked anew each time, against the record as the entries
        // before it left it.
        if (EntryTakesPart(record, entry)) ApplyEntryRules(record, tracker, entry);
    }
}

}  // namespace rules
