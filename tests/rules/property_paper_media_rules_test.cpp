// Random in-range records, random installed units, random guards and
// random calls of the paper and media rule entry points: every call ends,
// within a bounded cascade and a bounded stack, leaves the in-progress list
// as it found it, and writes only values that the fields can hold.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/change_tracker.h"
#include "rules/finishing_predicates.h"
#include "rules/media_enforcement.h"
#include "rules/paper_enforcement.h"
#include "rules/paper_media_steps.h"
#include "rules/perfect_bind_tray_choice.h"
#include "rules/rule_setters.h"
#include "rules/target_paper_search.h"
#include "rules_harness.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/default_record.h"
#include "settings/record/enum_values.h"

namespace settings {
namespace {

// Far beyond any real cascade, so that only a runaway one reaches it.
constexpr std::size_t kMaxChanges = 20000;
// The stack is 8 MiB and the bound 1 MiB, so a run that uses 3 MiB, say, still ends and is
// reported by the expectation instead of faulting in the guard page.
constexpr std::size_t kStackSize = 8u << 20;
constexpr std::size_t kStackBound = 1u << 20;
constexpr int kRecords = 1000;
constexpr int kCallsPerRecord = 3;

using Random = std::mt19937;

// Both ends are included: Uniform(random, 0, 3) gives one of four values. `low` must not exceed
// `high`.
int Uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// These fields may start one past their value list, at the value count; a name that contains
// "Cover" keeps a field out of this.
bool IsMediaField(const FieldInfo& info) {
    return info.name.starts_with("Media") && info.name.find("Cover") == std::string_view::npos;
}

// The custom paper of PageSize and TargetPaperSize lies one past their
// value lists.
std::uint32_t UpperBound(const FieldInfo& info) {
    if (info.index == field::PageSize::kIndex) return kCustomPaperId;
    if (info.index == field::TargetPaperSize::kIndex) return kCustomPaperClass;
    // Needs a field that passes IsEnumByte: the list is dereferenced, and a count of 0 would wrap
    // to the largest unsigned value. A list of 5 values gives 4.
    return info.values->valueCount - 1;
}

// RandomRecord and ExpectOnlyInRangeWrites share this test, so the fields that get random values
// are the ones whose writes are checked. A field that fails it starts at its default.
bool IsEnumByte(const FieldInfo& info) {
    return info.kind == FieldKind::S && info.storage == FieldStorage::U8 && info.values != nullptr &&
           info.values->valueCount > 0;
}

CoreData RandomRecord(Random& random) {
    CoreData record = DefaultCoreData();
    for (const FieldInfo& info : kCoreDataFields) {
        if (!IsEnumByte(info)) continue;
        // Each field is drawn without regard to the others, so the rules also have to cope with
        // combinations of options that exclude each other.
        std::uint32_t value = static_cast<std::uint32_t>(Uniform(random, 0, static_cast<int>(UpperBound(info))));
        // An absent tray holds the value counts.
        if (IsMediaField(info) && Uniform(random, 0, 7) == 0) value = info.values->valueCount;
        WriteFieldBits(record, info, value);
    }
    return record;
}

std::optional<InstallableOptions> RandomUnits(Random& random) {
    if (Uniform(random, 0, 3) == 0) return std::nullopt;
    // The highest value drawn for each byte; 0 can be drawn too. The loop starts at byte 1, so the
    // first entry is not read. If the options grew without a new entry here, the added byte would
    // stay at 0.
    static constexpr std::uint8_t kKinds[kInstallableOptionsSize] = {1, 1, 4, 1, 1, 1, 7, 1, 2,
                                                                     6, 2, 1, 1, 1, 1, 1, 1, 1};
    InstallableOptions units;
    units.Set(InstalledUnit::Known, 1);
    for (std::size_t byte = 1; byte < kInstallableOptionsSize; ++byte)
        units.Set(static_cast<InstalledUnit>(byte), static_cast<std::uint8_t>(Uniform(random, 0, kKinds[byte])));
    return units;
}

// Built on the first call and kept for the whole process, so the reference taken in RandomCall
// stays valid while the rule runs.
const std::vector<OptionSetting>& Fallbacks() {
    static const std::vector<OptionSetting> fallbacks = {SetTo<field::Staple>(values::Staple::kNone),
                                                         SetTo<field::Punch>(values::Punch::kNone),
                                                         SetTo<field::Fold>(values::Fold::kNone),
                                                         SetTo<field::Stitch>(values::Stitch::kNone),
                                                         SetTo<field::Crease>(values::Crease::kOff),
                                                         SetTo<field::Duplex>(values::Duplex::kFalse),
                                                         SetTo<field::RingBinding>(values::RingBinding::kFalse)};
    return fallbacks;
}

// One call of an entry point; the pure ones check their answer's range.
void RandomCall(Random& random, CoreData& record, ChangeTracker& tracker, std::string& what) {
    // Drawn before the switch, whether or not the chosen call uses it. Moving or adding a draw
    // changes what every later step of a seed does.
    const int feature = Uniform(random, -1, 33);
    // Each branch sets `what` before it calls, because a call that throws leaves the caller no
    // other way to name it in the failure.
    switch (Uniform(random, 0, 9)) {
    case 0:
        what = "EnforcePaperRules";
        EnforcePaperRules(record, tracker);
        break;
    case 1:
        what = "SyncFullBleedWithPaper";
        SyncFullBleedWithPaper(record, tracker);
        break;
    case 2: {
        const auto target = static_cast<std::uint8_t>(Uniform(random, 0, kCustomPaperClass));
        what = "SetTargetPaperSize " + std::to_string(target);
        SetTargetPaperSize(record, target, tracker);
        break;
    }
    case 3:
        what = "SetFullBleed";
        SetFullBleed(record, static_cast<std::uint8_t>(Uniform(random, 0, 1)), tracker);
        break;
    case 4: {
        const int kind = Uniform(random, 0, 3);
        what = "FindTargetPaperForFeature " + std::to_string(kind) + " " + std::to_string(feature);
        // The search has to answer without touching the record, so the whole record is compared
        // byte by byte with this copy.
        const CoreData before = record;
        const std::int32_t found = FindTargetPaperForFeature(record, tracker, kind, feature);
        EXPECT_GE(found, 0) << what;
        EXPECT_LE(found, kCustomPaperClass) << what;
        EXPECT_EQ(std::memcmp(before.Bytes(), record.Bytes(), kCoreDataSize), 0) << what;
        break;
    }
    case 5: {
        const auto kind = static_cast<TargetPaperKind>(Uniform(random, 1, 2));
        const auto switchOff = static_cast<PaperSwitchOff>(Uniform(random, 0, 3));
        what = "ResolvePaperForFeature " + std::to_string(feature);
        ResolvePaperForFeature(record, tracker, feature, kind, switchOff);
        break;
    }
    case 6: {
        const OptionSetting& fallback = Fallbacks()[Uniform(random, 0, static_cast<int>(Fallbacks().size()) - 1)];
        what = "CheckTrayMediaForFeature " + std::to_string(feature);
        CheckTrayMediaForFeature(record, tracker, feature, fallback);
        break;
    }
    case 7:
        what = "EnforceMediaRules";
        EnforceMediaRules(record, tracker);
        break;
    case 8:
        what = "EnforceCreaseSideRules";
        EnforceCreaseSideRules(record, tracker);
        break;
    // Reached for a draw of 9. The answer has to be a tray from 0 to 11, the perfect-bind tray
    // value or the value for no tray.
    default: {
        what = "PickPerfectBindTray";
        const std::int32_t tray = PickPerfectBindTray(record, tracker.Installed(), Uniform(random, 0, 18));
        EXPECT_TRUE((tray >= 0 && tray <= 11) || tray == values::PerfectBindTray::kPBTray || tray == kNoPerfectBindTray)
            << tray;
        break;
    }
    }
}

void ExpectOnlyInRangeWrites(const CoreData& before, const CoreData& after, const std::string& what) {
    EXPECT_EQ(std::memcmp(before.Bytes(), after.Bytes(), kCoreDataHeaderSize), 0) << what;
    for (const FieldInfo& info : kCoreDataFields) {
        if (!IsEnumByte(info)) continue;
        const std::uint32_t value = ReadFieldBits(after, info);
        // A field that the call left alone is not judged, since it may have started at its value
        // count. With 5 values, a tray that stays at 5 passes, while one that goes from 2 to 5
        // fails, as 5 is above the bound of 4.
        if (value != ReadFieldBits(before, info)) {
            EXPECT_LE(value, UpperBound(info)) << info.name << " after " << what;
        }
    }
}

// The seed fixes the record, the units, the guards and the calls, so the seed in a failure message
// is enough to repeat it. The calls of one record build on each other: the second starts from what
// the first left.
void RunRandomCalls() {
    for (int seed = 1; seed <= kRecords; ++seed) {
        Random random(static_cast<Random::result_type>(seed));
        CoreData record = RandomRecord(random);
        const std::optional<InstallableOptions> units = RandomUnits(random);
        ChangedFieldList changes(kMaxChanges);
        // The list serves all calls on this record, so their changes count together towards the
        // limit. The tracker gets a null pointer when no units were drawn.
        ChangeTracker tracker(changes, units ? &*units : nullptr, record);
        // Up to three guards are added, and the same field may be drawn twice.
        for (int guards = Uniform(random, 0, 3); guards > 0; --guards) {
            const FieldInfo& info = kCoreDataFields[Uniform(random, 0, kCoreDataFieldCount - 1)];
            tracker.InProgress().Append(FieldRef(&record, info.index));
        }
        // Taken after the guards are in place; each call has to leave the same names in the same
        // order.
        const testing::Names inProgress = testing::NamesOf(tracker.InProgress(), record);
        for (int call = 0; call < kCallsPerRecord; ++call) {
            const CoreData before = record;
            std::string what;
            try {
                RandomCall(random, record, tracker, what);
            } catch (const std::length_error&) {
                ADD_FAILURE() << "seed " << seed << ": " << what << " ran past " << kMaxChanges << " changes";
                // A runaway call is cut off partway, so its record is not checked further and the
                // whole run ends here.
                return;
            }
            ExpectOnlyInRangeWrites(before, record, "seed " + std::to_string(seed) + ": " + what);
            EXPECT_EQ(testing::NamesOf(tracker.InProgress(), record), inProgress) << "seed " << seed << ": " << what;
        }
    }
}

// Runs `body` on a thread whose stack is painted and ends in a guard page,
// and returns how much of the stack it used.
std::size_t StackUsedBy(const std::function<void()>& body) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // The extra page lies at the low end, towards which the stack grows. A caller-supplied stack
    // gets no guard from pthreads, so this page is what turns an overflow into a fault.
    void* memory = mmap(nullptr, kStackSize + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory for the stack");
    mprotect(memory, page, PROT_NONE);
    auto* stack = static_cast<std::uint8_t*>(memory) + page;
    // Has to be done before the thread starts, since the paint is what later shows how far the
    // stack was written.
    std::memset(stack, 0xA5, kStackSize);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack, kStackSize);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    // The thread gets the address of `body`, not a copy, which holds because the join below comes
    // before this function returns.
    pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&body));
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    // Counts from the low end up to the first byte that lost its paint. If 8,000,000 of the
    // 8,388,608 bytes are intact, 388,608 were used; the thread's own start-up counts as well.
    std::size_t untouched = 0;
    while (untouched < kStackSize && stack[untouched] == 0xA5) ++untouched;
    munmap(memory, kStackSize + page);
    return kStackSize - untouched;
}

TEST(PaperAndMediaRulesProperty, RandomCallsEndWithinBoundsAndWriteOnlyInRangeValues) {
    const std::size_t used = StackUsedBy(RunRandomCalls);
    EXPECT_LT(used, kStackBound);
}

}  // namespace
}  // namespace settings
