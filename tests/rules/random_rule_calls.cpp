/*
 * Drives rule calls with random input and checks what each one leaves behind.
 * ExpectRandomCallsWithinBounds ties the parts together: it starts a run on a painted stack, and
 * the run builds a record, units and guards from each seed and passes them to the given call. The
 * record, the change list and the tracker are shared by the calls of one seed, so later calls
 * start from the state that earlier ones left. After each call the written values and the
 * in-progress list are checked, and the longest cascade and the stack used come back as numbers.
 */
#include "tests/rules/random_rule_calls.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/field_ref.h"
#include "settings/defaults/default_record.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/paper/paper_size_table.h"

namespace settings::testing {

int Uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

bool IsEnumByte(const FieldInfo& info) {
    return info.kind == FieldKind::S && info.storage == FieldStorage::U8 && info.values != nullptr &&
           info.values->valueCount > 0;
}

bool IsTrayMediaField(const FieldInfo& info) {
    return info.name.starts_with("Media") && info.name.find("Cover") == std::string_view::npos;
}

// The caller has to pass a field accepted by IsEnumByte, because the value list is dereferenced
// and its count must not be 0.
std::uint32_t UpperBound(const FieldInfo& info) {
    if (info.index == field::PageSize::kIndex) return kCustomPaperId;
    if (info.index == field::TargetPaperSize::kIndex) return kCustomPaperClass;
    return info.values->valueCount - 1;
}

CoreData RandomRecord(Random& random) {
    CoreData record = DefaultCoreData();
    for (const FieldInfo& info : kCoreDataFields) {
        if (!IsEnumByte(info)) continue;
        // One draw in eight makes the tray absent, and then no ordinary value is drawn. The number
        // of draws thus varies, but stays the same for a given seed.
        const bool absentTray = IsTrayMediaField(info) && Uniform(random, 0, 7) == 0;
        WriteFieldBits(record, info,
                       absentTray ? info.values->valueCount
                                  : static_cast<std::uint32_t>(Uniform(random, 0, static_cast<int>(UpperBound(info)))));
    }
    return record;
}

std::optional<InstallableOptions> RandomUnits(Random& random) {
    if (Uniform(random, 0, 3) == 0) return std::nullopt;
    // The highest kind of each unit byte.
    static constexpr std::uint8_t kKinds[kInstallableOptionsSize] = {1, 1, 4, 1, 1, 1, 7, 1, 2,
                                                                     6, 2, 1, 1, 1, 1, 1, 1, 1};
    InstallableOptions units;
    units.Set(InstalledUnit::Known, 1);
    for (std::size_t byte = 1; byte < kInstallableOptionsSize; ++byte)
        units.Set(static_cast<InstalledUnit>(byte), static_cast<std::uint8_t>(Uniform(random, 0, kKinds[byte])));
    return units;
}

void ExpectOnlyInRangeWrites(const CoreData& before, const CoreData& after, const std::string& what) {
    EXPECT_EQ(std::memcmp(before.Bytes(), after.Bytes(), kCoreDataHeaderSize), 0) << what;
    for (const FieldInfo& info : kCoreDataFields) {
        if (!IsEnumByte(info)) continue;
        const std::uint32_t value = ReadFieldBits(after, info);
        // Only a changed field is held to the bound, because an absent tray starts above it: with
        // 5 values it holds 5, and the bound is 4.
        if (value != ReadFieldBits(before, info)) {
            EXPECT_LE(value, UpperBound(info)) << info.name << " after " << what;
        }
    }
}

RandomCall RandomSetterCalls(FieldValue (*pick)(Random& random)) {
    // The function pointer is captured by value, so the returned call does not depend on this
    // function's frame. A value picked for the field Staple is reported as "SetStaple".
    return [pick](Random& random, CoreData& record, rules::ChangeTracker& tracker, std::string& what) {
        const FieldValue value = pick(random);
        what = "Set" + value.field;
        SetterNamed(value.field).call(record, value.value, tracker);
    };
}

std::size_t RunRandomCalls(int records, int callsPerRecord, const std::function<CoreData(Random&)>& makeRecord,
                           const RandomCall& call) {
    std::size_t longestCascade = 0;
    for (int seed = 1; seed <= records; ++seed) {
        Random random(static_cast<Random::result_type>(seed));
        CoreData record = makeRecord(random);
        const std::optional<InstallableOptions> units = RandomUnits(random);
        rules::ChangedFieldList changes(kMaxChanges);
        // The tracker is given the address of `units`, so `units` is declared first and outlives
        // it.
        rules::ChangeTracker tracker(changes, units ? &*units : nullptr, record);
        for (int guards = Uniform(random, 0, 3); guards > 0; --guards) {
            const FieldInfo& info = kCoreDataFields[Uniform(random, 0, kCoreDataFieldCount - 1)];
            tracker.InProgress().Append(rules::FieldRef(&record, info.index));
        }
        const Names inProgress = NamesOf(tracker.InProgress(), record);
        for (int calls = 0; calls < callsPerRecord; ++calls) {
            const CoreData before = record;
            // The list keeps growing over the calls of a record, so a call's own share is the
            // difference: from 7 entries to 12 is a cascade of 5.
            const std::size_t changesBefore = changes.Size();
            std::string what;
            try {
                call(random, record, tracker, what);
            } catch (const std::length_error&) {
                ADD_FAILURE() << "seed " << seed << ": " << what << " ran past " << kMaxChanges << " changes";
                // The cascade that ran away is not included in the result; the recorded failure
                // reports it instead.
                return longestCascade;
            }
            what = "seed " + std::to_string(seed) + ": " + what;
            longestCascade = std::max(longestCascade, changes.Size() - changesBefore);
            ExpectOnlyInRangeWrites(before, record, what);
            EXPECT_EQ(NamesOf(tracker.InProgress(), record), inProgress) << what;
        }
    }
    return longestCascade;
}

std::size_t StackUsedBy(const std::function<void()>& body, std::size_t stackSize) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* memory = mmap(nullptr, stackSize + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory for the stack");
    // Makes the lowest page inaccessible, so running off the end of the stack faults at once
    // instead of overwriting other memory.
    mprotect(memory, page, PROT_NONE);
    auto* stack = static_cast<std::uint8_t*>(memory) + page;
    std::memset(stack, 0xA5, stackSize);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack, stackSize);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&body));
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    // The scan is valid because the thread has been joined. It finds the deepest byte written, not
    // the stack in use at the end.
    std::size_t untouched = 0;
    while (untouched < stackSize && stack[untouched] == 0xA5) ++untouched;
    munmap(memory, stackSize + page);
    return stackSize - untouched;
}

void ExpectRandomCallsWithinBounds(int records, int callsPerRecord, const std::function<CoreData(Random&)>& makeRecord,
                                   const RandomCall& call, std::size_t stackSize, std::size_t stackBound) {
    std::size_t longestCascade = 0;
    // The lambda writes `longestCascade` on the other thread; the join inside StackUsedBy makes it
    // readable here. `stackSize` should be well above `stackBound`, or a deep cascade faults
    // before the expectation can report it.
    const std::size_t used =
        StackUsedBy([&] { longestCascade = RunRandomCalls(records, callsPerRecord, makeRecord, call); }, stackSize);
    EXPECT_LT(used, stackBound);
    ::testing::Test::RecordProperty("stack_used", static_cast<int>(used));
    ::testing::Test::RecordProperty("longest_cascade", static_cast<int>(longestCascade));
}

}  // namespace settings::testing
