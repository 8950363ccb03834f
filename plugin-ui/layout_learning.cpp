/*
 * Finds out by experiment where the core driver keeps its option selections in the driver-extra
 * bytes of the devmode, and which byte stands for which option. LearnPrivateDevmodeLayout checks
 * the preconditions and starts one LearningPass. The pass saves the user's options as a snapshot,
 * sets options one at a time, commits the page and compares the bytes. A reference feature that
 * changes a single byte fixes the offsets of the others, at which the option values are then read.
 * Since the trials run on the user's live sheet, the snapshot has to be put back at the end of a
 * pass.
 */
#include "plugin-ui/layout_learning.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "driver-shared/devmode/core_private_part.h"
#include "driver-shared/devmode/private_devmode.h"
#include "driver-shared/ppd/multi_text.h"
#include "driver-shared/ppd/ppd_feature_table.h"
#include "driver-shared/ppd/pscript_tables.h"
#include "plugin-ui/core_option_lists.h"
#include "plugin-ui/ppd_options_push.h"
#include "plugin-ui/setting_change_watch.h"
#include "settings/platform/printer_data.h"

namespace varnel {

namespace {

constexpr std::int32_t kFirstLearningDriverVersion = 0x502;
// From this version on the core driver's own bytes end at its "SMTJ" mark.
constexpr std::int32_t kMarkedLayoutDriverVersion = 0x600;
constexpr std::uint64_t kCoreLengthOffset = 114;
constexpr std::uint64_t kSmallestRegion = 5;
constexpr std::uint64_t kSmallestCorePart = 4;
// A byte that no option value takes.
constexpr std::uint32_t kUnrecordedValue = 255;
constexpr char kMark[] = {'S', 'M', 'T', 'J'};

std::int32_t InitDriverVersion(settings::PrinterHandle& printer) {
    std::int32_t version = 0;
    // An unreadable version counts as 0, which is below kFirstLearningDriverVersion, so no pass
    // starts.
    return settings::GetPrinterDataDword(&printer, driver_shared::kInitDriverVersionValue, &version) ? version : 0;
}

// The length the core driver declares for its own bytes, after which the
// plug-ins' parts follow; 0 when the driver-extra bytes are too short to
// tell.
std::uint64_t CorePartLength(const DEVMODEW* devmode) {
    const std::span<const std::uint8_t> part = driver_shared::DriverExtraBytes(devmode);
    if (part.size() < kCoreLengthOffset + 3) return 0;
    // The low byte comes first: 0x34 at offset 114 and 0x12 at 115 give 0x1234.
    return part[kCoreLengthOffset] | (std::uint64_t{part[kCoreLengthOffset + 1]} << 8);
}

// Commit and QueryCoreUi use these four pointers and handles without testing them, so this check
// has to come before a pass is built.
bool SheetReachable(const DocumentSheetContext& context) {
    return context.core != nullptr && context.sheetFunction != nullptr && context.sheet != nullptr &&
           context.page != nullptr;
}

// Ties the reference gained from QueryInterface to the pointer's lifetime, so it is given back on
// early returns and exceptions too.
struct ReleaseInterface {
    void operator()(IPrintCoreUI2* core) const { core->Release(); }
};
using CoreInterface = std::unique_ptr<IPrintCoreUI2, ReleaseInterface>;

// The returned pointer owns the new reference; null tells Learn that the interface is not offered
// and the pass must give up.
CoreInterface QueryCoreUi(IUnknown* core) {
    void* found = nullptr;
    if (FAILED(core->QueryInterface(IID_IPrintCoreUI2, &found))) return nullptr;
    return CoreInterface(static_cast<IPrintCoreUI2*>(found));
}

struct DestroyWatcher {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using WatcherWindow = std::unique_ptr<std::remove_pointer_t<HWND>, DestroyWatcher>;

// The reference feature: the first whose options change exactly one byte.
struct Reference {
    std::string keyword;
    std::uint64_t offset;
    std::size_t index;  // in the core driver's feature list
};

// With several changed bytes lastOffset holds the highest one, so it identifies a selection only
// when count is 1.
struct ByteChange {
    std::size_t count = 0;
    std::uint64_t lastOffset = 0;
};

// How a pass ends: tables learned and stored; given up on with empty
// tables; stopped by a settings change, the user's options restored; or
// ended before anything was tried, to be tried again later. The first two
// set the process's flag, the others clear it.
enum class Outcome { Learned, GiveUp, Abort, TryLater };

// Takes its list by value because sorting would destroy the order of the caller's list, and
// positions in that list are what offsets and values are derived from.
bool HasDuplicate(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return std::adjacent_find(texts.begin(), texts.end()) != texts.end();
}

// PageSize and InputSlot are passed over as references, yet AssignOffsets still gives them an
// offset when the core driver lists them.
bool IsReferenceCandidate(const driver_shared::PpdFeatureEntry& entry) {
    return !entry.keyword.empty() && !entry.pairs.empty() && entry.keyword != "PageSize" &&
           entry.keyword != "InputSlot";
}

// One run of the pass over the sheet, from its examined region to the
// stored tables.
class LearningPass {
public:
    // Dereferences pageParameters, so the caller tests it first. The context, printer and flag are
    // held by reference and must outlive the pass.
    LearningPass(DocumentSheetContext& context, settings::PrinterHandle& printer, std::atomic<bool>& learned)
        : context_(context),
          printer_(printer),
          learned_(learned),
          devmode_(context.pageParameters->pPublicDM),
          object_(context.pageParameters->poemuiobj) {}

    bool Run(std::int32_t driverVersion);

private:
    Outcome Learn(std::int32_t driverVersion);
    std::optional<std::uint64_t> ExaminedRegion(std::int32_t driverVersion) const;
    std::optional<Outcome> ReadCoreLists();
    std::optional<Reference> FindReference();
    ByteChange TryReferencePair(const driver_shared::PpdOptionPair& pair);
    void AssignOffsets(const Reference& reference);
    void LearnValues();
    void LearnValuesOf(const driver_shared::PpdFeatureEntry& entry, std::uint16_t offset);
    bool ValuesTellOptionsApart() const;

    std::optional<std::size_t> CoreIndex(const std::string& keyword) const;
    std::vector<std::uint8_t> Region() const;
    void SetSnapshot();
    void Commit();
    // Commits, and notes when a system-wide settings change arrived
    // meanwhile: the pass then stops.
    void CommitWatching();
    DWORD SetOne(const driver_shared::PpdOptionPair& pair);
    void RestoreAndCommit();

    DocumentSheetContext& context_;
    settings::PrinterHandle& printer_;
    std::atomic<bool>& learned_;
    // The sheet's live devmode, not a copy: each read shows what the latest commit left there.
    DEVMODEW* devmode_;
    POEMUIOBJ object_;
    std::uint64_t region_ = 0;
    WatcherWindow watcher_;
    CoreInterface core_;
    // Once set it stays set for the rest of the pass, so each loop can test it and unwind.
    bool settingsChanged_ = false;
    driver_shared::PpdFeatureTable features_;
    std::vector<std::string> coreFeatures_;
    // Stays empty until the user's options have been read; Run takes a non-empty snapshot as the
    // sign that there is something to restore.
    std::string snapshot_;
    // The region as it looks with the user's own options committed.
    std::vector<std::uint8_t> baseline_;
    driver_shared::PScriptTable offsets_;
    driver_shared::PScriptTable values_;
};

std::optional<std::uint64_t> LearningPass::ExaminedRegion(std::int32_t driverVersion) const {
    const std::span<const std::uint8_t> part = driver_shared::DriverExtraBytes(devmode_);
    std::uint64_t region = 0;
    if (driverVersion >= kMarkedLayoutDriverVersion) {
        if (driver_shared::CorePrivatePart(devmode_).empty()) return std::nullopt;
        const auto mark = std::search(part.begin(), part.end(), std::begin(kMark), std::end(kMark));
        if (mark == part.end()) return std::nullopt;
        // The mark itself is left out: found at index 700, it gives a region of offsets 0 to 699.
        region = static_cast<std::uint64_t>(mark - part.begin());
    } else {
        // Cannot go below zero, because LearnPrivateDevmodeLayout has checked that the extra bytes
        // hold the core part plus the private part.
        region = std::uint64_t{devmode_->dmDriverExtra} - driver_shared::kPrivateDevmodeSize;
    }
    // For the unmarked layout that earlier check makes the region at least as long as the core
    // part, so here just an exact match passes.
    if (region < kSmallestRegion || region > CorePartLength(devmode_)) return std::nullopt;
    return region;
}

// The list holds no duplicates by the time this is used, so the first match is the feature's one
// position.
std::optional<std::size_t> LearningPass::CoreIndex(const std::string& keyword) const {
    const auto found = std::find(coreFeatures_.begin(), coreFeatures_.end(), keyword);
    if (found == coreFeatures_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - coreFeatures_.begin());
}

std::vector<std::uint8_t> LearningPass::Region() const {
    const std::span<const std::uint8_t> part = driver_shared::DriverExtraBytes(devmode_);
    // Clipped to the bytes present now, as the devmode is read again after each commit.
    const std::size_t length = std::min<std::size_t>(region_, part.size());
    return std::vector<std::uint8_t>(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(length));
}

// Hands the options back without committing them. The flag asks the driver to keep conflicting
// choices rather than resolve them, so a conflict the user already had comes back as it was.
void LearningPass::SetSnapshot() {
    DWORD result = 0;
    core_->SetOptions(object_, SETOPTIONS_FLAG_KEEP_CONFLICT, snapshot_.data(), static_cast<DWORD>(snapshot_.size()),
                      &result);
}

// Setting options alone is not enough for the pass: it reads the devmode after this call, once the
// result has been requested for the page.
void LearningPass::Commit() {
    context_.sheetFunction(context_.sheet, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(context_.page), CPSUI_OK);
}

void LearningPass::CommitWatching() {
    // Reset before the commit, so that changes counted earlier are not blamed on it.
    ResetSettingChangeCount();
    Commit();
    if (DrainSettingChangeWindow(watcher_.get())) settingsChanged_ = true;
}

// Selects one option without committing it. The result tells callers whether the choice conflicts
// with the options already set.
DWORD LearningPass::SetOne(const driver_shared::PpdOptionPair& pair) {
    DWORD result = 0;
    SendPpdOptions({pair}, core_.get(), object_, &result);
    return result;
}

void LearningPass::RestoreAndCommit() {
    SetSnapshot();
    Commit();
}

// The feature table, the core driver's feature list and the snapshot of
// the user's options, then the baseline region once the snapshot has been
// committed; the outcome when the pass cannot go on.
std::optional<Outcome> LearningPass::ReadCoreLists() {
    driver_shared::BuildFeatureTable(features_);
    const std::string features = EnumFeatureList(*core_, object_);
    if (features.empty()) return Outcome::GiveUp;
    snapshot_ = GetSelectedOptions(*core_, object_, features);
    // Without a snapshot the user's options could not be put back, so the pass ends before it
    // changes anything.
    if (snapshot_.empty()) return Outcome::TryLater;
    if (!driver_shared::SplitMultiText(features, coreFeatures_)) return Outcome::TryLater;
    // A repeated keyword would make its position ambiguous, and the offsets are computed from
    // positions.
    if (coreFeatures_.empty() || HasDuplicate(coreFeatures_)) return Outcome::GiveUp;

    watcher_.reset(CreateSettingChangeWindow());
    // The snapshot is committed once before the baseline is taken, so bytes that change merely
    // through committing do not count as the effect of a later trial.
    RestoreAndCommit();
    baseline_ = Region();
    return std::nullopt;
}

// How many bytes of the region the pair changed (none when it conflicts).
ByteChange LearningPass::TryReferencePair(const driver_shared::PpdOptionPair& pair) {
    ByteChange change;
    if (SetOne(pair) == SETOPTIONS_RESULT_NO_CONFLICT) {
        CommitWatching();
        // Leaves the trial option set; Run restores the snapshot when the pass ends as an abort.
        if (settingsChanged_) return change;
        const std::vector<std::uint8_t> region = Region();
        for (std::size_t i = 0; i < region.size() && i < baseline_.size(); ++i) {
            if (region[i] == baseline_[i]) continue;
            ++change.count;
            change.lastOffset = i;
        }
    }
    // Set but not committed: the next commit carries it along, so the next pair is tried against
    // the user's own options and compares fairly with the baseline.
    SetSnapshot();
    return change;
}

std::optional<Reference> LearningPass::FindReference() {
    for (const driver_shared::PpdFeatureEntry& entry : features_) {
        if (!IsReferenceCandidate(entry)) continue;
        for (const driver_shared::PpdOptionPair& pair : entry.pairs) {
            const ByteChange change = TryReferencePair(pair);
            if (settingsChanged_) return std::nullopt;
            // An option that changes no byte or several does not rule out the feature; its
            // remaining options are still tried.
            if (change.count != 1) continue;
            if (const std::optional<std::size_t> index = CoreIndex(entry.keyword)) {
                return Reference{entry.keyword, change.lastOffset, *index};
            }
            // The feature has no position in the core driver's list, so its other options could
            // not serve either.
            break;
        }
    }
    return std::nullopt;
}

// The core driver's option selections lie two bytes apart, in the order of
// its feature list.
void LearningPass::AssignOffsets(const Reference& reference) {
    offsets_[reference.keyword] = static_cast<std::uint16_t>(reference.offset);
    for (const driver_shared::PpdFeatureEntry& entry : features_) {
        if (entry.keyword.empty() || entry.keyword == reference.keyword) continue;
        const std::optional<std::size_t> index = CoreIndex(entry.keyword);
        if (!index || *index == reference.index) continue;
        const std::int64_t distance =
            2 * (static_cast<std::int64_t>(*index) - static_cast<std::int64_t>(reference.index));
        // With the reference at offset 40 and index 5, a feature at index 8 gets 40 + 6 = 46 and
        // one at index 3 gets 40 - 4 = 36.
        offsets_[entry.keyword] = static_cast<std::uint16_t>(static_cast<std::int64_t>(reference.offset) + distance);
    }
}

// The value of each option of the feature: its position when the driver
// reports a conflict, else the byte the driver stores at the offset.
void LearningPass::LearnValuesOf(const driver_shared::PpdFeatureEntry& entry, std::uint16_t offset) {
    const std::optional<std::string> list = EnumOptionList(*core_, object_, entry.keyword);
    if (!list) return;
    std::vector<std::string> options;
    driver_shared::SplitMultiText(*list, options);
    // With repeated option names a position would not identify one option, so the feature gets no
    // values.
    if (HasDuplicate(options)) return;
    for (const driver_shared::PpdOptionPair& pair : entry.pairs) {
        const auto found = std::find(options.begin(), options.end(), pair.option);
        // An option the core driver does not list is neither set nor recorded.
        if (found == options.end()) continue;
        const auto position = static_cast<std::uint32_t>(found - options.begin());
        // The options follow one another without a restore in between; Learn puts the snapshot
        // back after the last feature.
        const DWORD result = SetOne(pair);
        CommitWatching();
        if (settingsChanged_) return;
        // Stands for the conflict case: the third option listed gets 2 although the driver refused
        // to combine it with the others.
        std::uint32_t value = position;
        if (result == SETOPTIONS_RESULT_NO_CONFLICT) {
            const std::span<const std::uint8_t> part = driver_shared::DriverExtraBytes(devmode_);
            if (offset >= part.size()) continue;
            value = part[offset];
        }
        // Values from 0 to 254 are recorded; an option beyond that stays out of the table.
        if (value >= kUnrecordedValue) continue;
        values_[driver_shared::MakePScriptValueName(pair.keyword, pair.option)] = static_cast<std::uint16_t>(value);
    }
}

void LearningPass::LearnValues() {
    for (const driver_shared::PpdFeatureEntry& entry : features_) {
        if (entry.keyword.empty() || entry.pairs.empty()) continue;
        const auto offset = offsets_.find(entry.keyword);
        // Features absent from the core driver's list were given no offset and are skipped.
        if (offset == offsets_.end()) continue;
        LearnValuesOf(entry, offset->second);
        // LearnValuesOf returns nothing, so the flag is what shows that it stopped early.
        if (settingsChanged_) return;
    }
}

// Two options of one feature that leave the same byte cannot be told apart.
bool LearningPass::ValuesTellOptionsApart() const {
    for (const driver_shared::PpdFeatureEntry& entry : features_) {
        for (std::size_t p = 0; p < entry.pairs.size(); ++p) {
            const std::string first = driver_shared::MakePScriptValueName(entry.keyword, entry.pairs[p].option);
            const auto firstValue = values_.find(first);
            // Options without a recorded value cannot clash and are passed over.
            if (firstValue == values_.end()) continue;
            for (std::size_t q = p + 1; q < entry.pairs.size(); ++q) {
                const std::string later = driver_shared::MakePScriptValueName(entry.keyword, entry.pairs[q].option);
                const auto laterValue = values_.find(later);
                // Two different options both recorded as 3 fail the test, while the same option
                // listed twice does not.
                if (later != first && laterValue != values_.end() && laterValue->second == firstValue->second) {
                    return false;
                }
            }
        }
    }
    return true;
}

// The order matters: the region is fixed before bytes are compared, and the core interface is
// obtained before the lists and the snapshot are read through it.
Outcome LearningPass::Learn(std::int32_t driverVersion) {
    const std::optional<std::uint64_t> region = ExaminedRegion(driverVersion);
    if (!region) return Outcome::GiveUp;
    region_ = *region;
    core_ = QueryCoreUi(context_.core);
    if (!core_) return Outcome::GiveUp;
    if (const std::optional<Outcome> ended = ReadCoreLists()) return *ended;

    const std::optional<Reference> reference = FindReference();
    if (settingsChanged_) return Outcome::Abort;
    if (!reference) {
        // FindReference has set the snapshot back but its last commit may still carry a trial
        // option, so a further commit is needed.
        RestoreAndCommit();
        return Outcome::GiveUp;
    }
    AssignOffsets(*reference);
    LearnValues();
    if (settingsChanged_) return Outcome::Abort;
    // Comes before the verdict, so the user's options return whether or not the tables prove
    // usable.
    RestoreAndCommit();
    return ValuesTellOptionsApart() ? Outcome::Learned : Outcome::GiveUp;
}

// Turns the outcome into the stored tables, the process's flag and the result, which is true just
// for Learned.
bool LearningPass::Run(std::int32_t driverVersion) {
    Outcome outcome = Outcome::TryLater;
    try {
        outcome = Learn(driverVersion);
    } catch (...) {
        // Out of memory halfway: the user's options go back as for an abort.
        outcome = Outcome::Abort;
    }
    switch (outcome) {
    case Outcome::Learned:
        learned_ = true;
        driver_shared::WritePScriptTables(printer_, offsets_, values_);
        return true;
    case Outcome::GiveUp: return StoreEmptyPScriptTables(printer_, learned_);
    case Outcome::Abort:
        // Both a settings change and an exception arrive here with a trial option possibly still
        // set. A non-empty snapshot implies that the core interface was obtained, so the restore
        // can use it.
        if (!snapshot_.empty()) RestoreAndCommit();
        learned_ = false;
        return false;
    case Outcome::TryLater: learned_ = false; return false;
    }
    return false;
}

// Both tables must be readable; one without the other counts as not stored, and the pass may run
// again.
bool TablesAlreadyStored(settings::PrinterHandle& printer) {
    driver_shared::PScriptTable offsets;
    driver_shared::PScriptTable values;
    return driver_shared::ReadPScriptOffsets(&printer, offsets) && driver_shared::ReadPScriptValues(&printer, values);
}

}  // namespace

std::atomic<bool>& ProcessLayoutLearned() {
    // One flag for the whole process, whichever printer or sheet asks; atomic, so sheets on
    // different threads can read and set it.
    static std::atomic<bool> learned{false};
    return learned;
}

bool StoreEmptyPScriptTables(settings::PrinterHandle& printer, std::atomic<bool>& layoutLearned) {
    driver_shared::WritePScriptTables(printer, {}, {});
    // The flag means that learning is settled, not that it succeeded: it is set here too, so
    // LearnPrivateDevmodeLayout does not start another pass. The false result lets Run return this
    // call directly.
    layoutLearned = true;
    return false;
}

// Returns true when tables were found in store or have just been learned. The checks that merely
// read come first, so a sheet that does not qualify is left without any option being touched.
bool LearnPrivateDevmodeLayout(DocumentSheetContext* context, std::atomic<bool>& layoutLearned) {
    if (context == nullptr || context->pageParameters == nullptr) return false;
    settings::PrinterHandle printer(context->pageParameters->hPrinter);
    const std::int32_t driverVersion = InitDriverVersion(printer);
    if (driverVersion < kFirstLearningDriverVersion) return false;
    const DEVMODEW* devmode = context->pageParameters->pPublicDM;
    if (devmode == nullptr) return false;
    const std::uint64_t coreLength = CorePartLength(devmode);
    // The extra bytes must have room for the core part and the private part together;
    // ExaminedRegion subtracts the latter without checking again.
    if (coreLength < kSmallestCorePart || devmode->dmDriverExtra < coreLength + driver_shared::kPrivateDevmodeSize) {
        return false;
    }
    // A flag that is already set also gives false, even if an earlier pass learned the tables.
    if (!SheetReachable(*context) || layoutLearned) return false;
    // Tables already stored for this printer spare the user's sheet the trials.
    if (TablesAlreadyStored(printer)) {
        layoutLearned = true;
        return true;
    }
    return LearningPass(*context, printer, layoutLearned).Run(driverVersion);
}

}  // namespace varnel
