// Random in-range records, random installed units, random guards and
// random calls of the duplex, tray, page-exception, layout, fold, fold
// direction, stitch, trim and square-fold setters: every call ends within a
// bounded cascade and a bounded stack, leaves the in-progress list as it
// found it, and writes only values that the fields can hold.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/change_tracker.h"
#include "rules/changed_field_list.h"
#include "rules_harness.h"
#include "settings/lists/page_exception.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/default_record.h"

namespace settings {
namespace {

// Far beyond any real cascade, so that only a runaway one reaches it.
constexpr std::size_t kMaxChanges = 20000;
// The stack of 16 MiB is eight times the allowed 2 MiB, so a cascade that goes somewhat too deep
// fails the comparison instead of crashing the test.
constexpr std::size_t kStackSize = 16u << 20;
constexpr std::size_t kStackBound = 2u << 20;
// 400 records with three calls each make 1200 calls in a full run.
constexpr int kRecords = 400;
constexpr int kCallsPerRecord = 3;

// RandomCall draws from these names. A new entry must be known to SetterNamed, and to FieldNamed
// with a value list unless RandomCall handles it separately.
constexpr std::string_view kSetters[] = {
    "Duplex",        "InputSlot",        "PageSpecificTrays", "PerfectBindTrim",       "PerfectBindTrimSpine",
    "PerfectBindDuplex", "Layout",       "NUpCount",          "Orientation",           "Binding",
    "PrintedSideFirst", "PrintedSideLast", "ChapterMode",     "BookletBlankInsertion", "PrintPosition",
    "ShiftFrontBack", "DivideOutput",    "Fold",              "FoldDirection",         "Stitch",
    "Trim",          "SquareFold",
};

using Random = std::mt19937;

// Both ends are included, so a draw from a list of n values has to pass n - 1.
int Uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// UpperBound reads the value list without a check, so the loops over all fields filter with this
// first.
bool IsEnumByte(const FieldInfo& info) {
    return info.kind == FieldKind::S && info.storage == FieldStorage::U8 && info.values != nullptr &&
           info.values->valueCount > 0;
}

// Goes by name: fields that begin with Media, except those with Cover in the name, may also hold
// the value just past their list.
bool IsTrayMediaField(const FieldInfo& info) {
    return info.name.starts_with("Media") && info.name.find("Cover") == std::string_view::npos;
}

// The custom papers lie one past the value lists of PageSize and
// TargetPaperSize, an absent tray's media at the value counts.
std::uint32_t UpperBound(const FieldInfo& info) {
    // The exceptions must come before the general rule. With five values, a normal field goes up
    // to 4 and the media of a tray up to 5.
    if (info.index == field::PageSize::kIndex) return kCustomPaperId;
    if (info.index == field::TargetPaperSize::kIndex) return kCustomPaperClass;
    if (IsTrayMediaField(info)) return info.values->valueCount;
    return info.values->valueCount - 1;
}

// Builds up to four random entries and returns them encoded in a block of the full field size,
// ready to be stored as the raw value.
std::string RandomPageExceptions(Random& random) {
    PageExceptionList list;
    for (int entries = Uniform(random, 0, 4); entries > 0; --entries) {
        PageException entry;
        entry.kind = static_cast<std::uint8_t>(Uniform(random, 0, 7));
        entry.tray = static_cast<std::uint8_t>(Uniform(random, 0, 19));
        entry.punch = static_cast<std::uint8_t>(Uniform(random, 0, 5));
        entry.staple = static_cast<std::uint8_t>(Uniform(random, 0, 7));
        entry.setEnd = static_cast<std::uint8_t>(Uniform(random, 0, 1));
        // The range starts at page 1 and ends at 1 to 9, so it never runs backwards.
        entry.pages.ranges = {{1, static_cast<std::uint16_t>(Uniform(random, 1, 9))}};
        list.entries.push_back(entry);
    }
    // Filled with zeros at full size, so the bytes that the encoder doesn't write are defined.
    std::string block(field::PageSpecificTrays::kSize, '\0');
    list.Encode(reinterpret_cast<std::uint8_t*>(block.data()), block.size());
    return block;
}

CoreData RandomRecord(Random& random) {
    CoreData record = DefaultCoreData();
    for (const FieldInfo& info : kCoreDataFields) {
        if (!IsEnumByte(info)) continue;
        // About one tray in eight is made absent.
        const bool absentTray = IsTrayMediaField(info) && Uniform(random, 0, 7) == 0;
        // The normal draw leaves out the absent value, so that it comes only from the draw above.
        // With five media types this gives 0 to 4, and 5 is written for an absent tray.
        const int highest = static_cast<int>(IsTrayMediaField(info) ? info.values->valueCount - 1 : UpperBound(info));
        WriteFieldBits(record, info, absentTray ? info.values->valueCount : Uniform(random, 0, highest));
    }
    testing::SetRaw(record, {"PageSpecificTrays", RandomPageExceptions(random)});
    return record;
}

std::optional<InstallableOptions> RandomUnits(Random& random) {
    // One record in four runs without known units, which the tracker later receives as a null
    // pointer.
    if (Uniform(random, 0, 3) == 0) return std::nullopt;
    // The highest kind of each unit byte.
    static constexpr std::uint8_t kKinds[kInstallableOptionsSize] = {1, 1, 4, 1, 1, 1, 7, 1, 2,
                                                                     6, 2, 1, 1, 1, 1, 1, 1, 1};
    InstallableOptions units;
    // Set by hand, while the loop starts at byte 1 and draws each byte between 0 and the highest
    // kind listed for it.
    units.Set(InstalledUnit::Known, 1);
    for (std::size_t byte = 1; byte < kInstallableOptionsSize; ++byte)
        units.Set(static_cast<InstalledUnit>(byte), static_cast<std::uint8_t>(Uniform(random, 0, kKinds[byte])));
    return units;
}

testing::FieldValue RandomCall(Random& random) {
    const std::string field(kSetters[Uniform(random, 0, static_cast<int>(std::size(kSetters)) - 1)]);
    if (field == "PageSpecificTrays") {
        // One call in five passes no value; the others pass a newly made block.
        if (Uniform(random, 0, 4) == 0) return {field, std::nullopt};
        return {field, RandomPageExceptions(random)};
    }
    // This setter takes a number instead of an entry of a value list, so the draw covers 100000
    // and its two neighbours.
    if (field == "PerfectBindTrimSpine") return {field, std::to_string(Uniform(random, 99999, 100001))};
    const FieldInfo& info = testing::FieldNamed(field);
    return {field, "#" + std::to_string(Uniform(random, 0, static_cast<int>(info.values->valueCount) - 1))};
}

void ExpectOnlyInRangeWrites(const CoreData& before, const CoreData& after, const std::string& what) {
    for (const FieldInfo& info : kCoreDataFields) {
        if (!IsEnumByte(info)) continue;
        const std::uint32_t value = ReadFieldBits(after, info);
        // Only values that the call changed are judged, so whatever the record held before isn't
        // blamed on the setter.
        if (value != ReadFieldBits(before, info)) {
            EXPECT_LE(value, UpperBound(info)) << info.name << " after " << what;
        }
    }
}

// The most changes one call made.
std::size_t longestCascade = 0;

// Each record has its own seed, and the failure messages name it, so one failing record can be run
// again without the others. Record, units, guards and calls draw from the same generator in turn;
// an added or moved draw changes everything after it for the same seed.
void RunRandomCalls() {
    for (int seed = 1; seed <= kRecords; ++seed) {
        Random random(static_cast<Random::result_type>(seed));
        CoreData record = RandomRecord(random);
        const std::optional<InstallableOptions> units = RandomUnits(random);
        // The limit makes a runaway cascade throw std::length_error, which is caught below,
        // instead of going on without end.
        ChangedFieldList changes(kMaxChanges);
        // The tracker gets a pointer into units, which is declared earlier and so outlives it.
        ChangeTracker tracker(changes, units ? &*units : nullptr, record);
        // Up to three random fields are marked as in progress beforehand, so the setters also run
        // as if called from within others. The same field may be drawn twice.
        for (int guards = Uniform(random, 0, 3); guards > 0; --guards) {
            const FieldInfo& info = kCoreDataFields[Uniform(random, 0, kCoreDataFieldCount - 1)];
            tracker.InProgress().Append(FieldRef(&record, info.index));
        }
        // Taken after the guards were added: each call has to remove its own entries and leave
        // exactly these.
        const testing::Names inProgress = testing::NamesOf(tracker.InProgress(), record);
        for (int call = 0; call < kCallsPerRecord; ++call) {
            const testing::FieldValue value = RandomCall(random);
            const std::string what = "seed " + std::to_string(seed) + ": Set" + value.field;
            const CoreData before = record;
            // The list keeps growing over the calls of one record, so the length of a cascade is
            // the difference: from 40 to 55 entries it is 15.
            const std::size_t changesBefore = changes.Size();
            try {
                testing::SetterNamed(value.field).call(record, value.value, tracker);
            } catch (const std::length_error&) {
                ADD_FAILURE() << what << " ran past " << kMaxChanges << " changes";
                // The throw cut the setter short, so the record and the tracker are no use for
                // further checks and the whole run ends.
                return;
            }
            longestCascade = std::max(longestCascade, changes.Size() - changesBefore);
            ExpectOnlyInRangeWrites(before, record, what);
            EXPECT_EQ(testing::NamesOf(tracker.InProgress(), record), inProgress) << what;
        }
    }
}

// Runs `body` on a thread whose stack is painted, and returns how much of
// the stack it used: the depth of the deepest cascade.
std::size_t StackUsedBy(const std::function<void()>& body) {
    // One page more than the stack is mapped, to serve as a guard.
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* memory = mmap(nullptr, kStackSize + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory for the stack");
    // The stack grows down towards this page, so running over the end faults at once instead of
    // writing into other memory.
    mprotect(memory, page, PROT_NONE);
    auto* stack = static_cast<std::uint8_t*>(memory) + page;
    // The paint has to be on before the thread starts, as the measurement looks for the bytes that
    // still carry it.
    std::memset(stack, 0xA5, kStackSize);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack, kStackSize);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create takes,
    // so the body travels through the void pointer.
    const auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&body));
    // The join must come before the stack is read and unmapped, and it keeps the body alive while
    // the thread uses it.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    // Counts painted bytes from the low end, which the stack reaches last. If 15 of 16 MiB are
    // still painted, 1 MiB was used.
    std::size_t untouched = 0;
    while (untouched < kStackSize && stack[untouched] == 0xA5) ++untouched;
    munmap(memory, kStackSize + page);
    return kStackSize - untouched;
}

TEST(LayoutAndFoldSettersProperty, RandomCallsEndWithinBoundsAndWriteOnlyInRangeValues) {
    // All calls share one thread, so the figure is the deepest point of the whole run and includes
    // the thread's own start and the test code.
    const std::size_t used = StackUsedBy(RunRandomCalls);
    EXPECT_LT(used, kStackBound);
    RecordProperty("stack_used", static_cast<int>(used));
    RecordProperty("longest_cascade", static_cast<int>(longestCascade));
}

}  // namespace
}  // namespace settings
