/*
 * Translates between the text that test tables use and the bytes and setter calls of a record.
 * SetRaw and RecordWith write a starting state without running rules; CallSetter and Change then
 * run one setter, found by field name in a table with one adapter per field. Each compares the
 * record with a copy taken beforehand and returns the differing fields, the changed list and the
 * in-progress list as text. An unknown name or value records a test failure and carries on with a
 * stand-by result, so the test fails without stopping there.
 */
#include "tests/rules/rules_harness.h"

#include <charconv>
#include <cstring>
#include <span>
#include <type_traits>

#include "rules/engine/rule_setters.h"
#include "rules/engine/run_change.h"
#include "settings/defaults/default_record.h"
#include "settings/util/text.h"

using rules::ChangedFieldList;
using rules::ChangeTracker;
using rules::FieldRef;
using rules::SetterValue;

namespace settings::testing {

namespace {

// Accepts the "#" that FieldText puts before a value outside its list, so such text can be fed
// back in: "#7" gives 7. The whole text has to be used up, so "7x" and an empty text fail, and
// `number` then keeps the caller's value.
bool ParseDecimal(std::string_view text, std::int64_t& number) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// Value names are tried before numbers, so if the first entry is named "2", the text "2" gives 0.
// A text that is neither records a failure and gives 0; -1 wraps to 4294967295.
std::uint32_t NumberBits(const FieldInfo& info, std::string_view text) {
    if (info.values != nullptr)
        for (std::uint32_t i = 0; i < info.values->valueCount; ++i)
            if (text == info.values->entries[i].valueName) return i;
    std::int64_t number = 0;
    if (!ParseDecimal(text, number)) ADD_FAILURE() << info.name << " has no value " << text;
    return static_cast<std::uint32_t>(number);
}

// A text source on the heap: the bounded copy clears a field when the source
// starts within the field's size of it on either side, right after it
// included, which a short text on the stack next to a record on the stack
// may.
std::vector<char> TextSource(const std::string& text) {
    std::vector<char> source(text.begin(), text.end());
    source.push_back('\0');
    return source;
}

// A block source is read whole: the given bytes, then zeros.
std::string BlockSource(const FieldInfo& info, const std::string& bytes) {
    std::string block = bytes;
    // Bytes beyond the field's size are cut off, so the block has exactly that size either way.
    block.resize(info.size, '\0');
    return block;
}

// One instance per field turns the optional text into the type its setter takes. No value becomes
// a null pointer for text and blocks; a number has no such form, so that records a failure and
// passes 0.
template <class F>
void Invoke(CoreData& record, const std::optional<std::string>& value, ChangeTracker& tracker) {
    const FieldInfo& info = kCoreDataFields[F::kIndex];
    if constexpr (F::kIsNumber) {
        if (!value.has_value()) ADD_FAILURE() << info.name << " takes a number";
        CallSetter<F>(record, static_cast<SetterValue<F>>(NumberBits(info, value.value_or("0"))), tracker);
    } else if constexpr (F::kStorage == FieldStorage::Bytes) {
        // Kept in a local because the setter gets a pointer into it, which has to stay valid until
        // the call returns.
        const std::string block = value.has_value() ? BlockSource(info, *value) : std::string();
        const char* source = value.has_value() ? block.data() : nullptr;
        if constexpr (std::is_same_v<SetterValue<F>, const char*>) {
            CallSetter<F>(record, source, tracker);
        } else {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(source);
            CallSetter<F>(record,
                          bytes ? SetterValue<F>(std::span<const std::uint8_t, F::kSize>(bytes, F::kSize))
                                : SetterValue<F>(nullptr),
                          tracker);
        }
    } else {
        const std::vector<char> text = TextSource(value.value_or(""));
        CallSetter<F>(record, value.has_value() ? text.data() : nullptr, tracker);
    }
}

// The .def file is expanded with these three macros, so each of its lines becomes one entry, in
// the file's order, and the macro used decides the entry's shape.
std::vector<SetterEntry> BuildSetterTable() {
    return {
#define RULE_SETTER(name) {#name, SetterShape::Rules, &Invoke<field::name>},
#define RULE_SETTER_WITHOUT_RULES(name) {#name, SetterShape::WithoutRules, &Invoke<field::name>},
#define TRACKED_WRITER(name) {#name, SetterShape::TrackedWriter, &Invoke<field::name>},
#include "rules/engine/rule_setters.def"
    };
}

// Stands in for a block's content so that a difference stays short to print. The arithmetic wraps
// at 64 bits. Two blocks could share a text, but DiffRecords compares the bytes themselves.
std::string BlockText(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t hash = 14695981039346656037u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211u;
    return "block#" + std::to_string(hash);
}

void FillInProgress(ChangeTracker& tracker, const Names& fields) {
    for (const std::string& name : fields) tracker.InProgress().Append(RefNamed(tracker.Record(), name));
}

}  // namespace

const FieldInfo& FieldNamed(std::string_view name) {
    for (const FieldInfo& f : kCoreDataFields)
        if (f.name == name) return f;
    ADD_FAILURE() << "no field " << name;
    // The function returns a reference, so after the failure it still has to name some field.
    return kCoreDataFields[0];
}

FieldRef RefNamed(const CoreData& record, std::string_view name) { return FieldRef(&record, FieldNamed(name).index); }

// Writes the bytes directly: no rule runs and nothing reaches a changed list. A missing value
// gives 0 for a number, a null source for text and zeros for a block.
void SetRaw(CoreData& record, const FieldValue& value) {
    const FieldInfo& info = FieldNamed(value.field);
    std::uint8_t* field = record.Bytes() + info.offset;
    if (info.IsNumber()) {
        WriteFieldBits(record, info, NumberBits(info, value.value.value_or("0")));
    } else if (info.storage == FieldStorage::Text) {
        const std::vector<char> text = TextSource(value.value.value_or(""));
        CopyBoundedString(reinterpret_cast<char*>(field), value.value ? text.data() : nullptr, info.size);
    } else {
        const std::string block = BlockSource(info, value.value.value_or(""));
        std::memcpy(field, block.data(), info.size);
    }
}

CoreData RecordWith(const std::vector<FieldValue>& fields) {
    CoreData record = DefaultCoreData();
    // Applied in order, so the last of two entries for the same field wins.
    for (const FieldValue& value : fields) SetRaw(record, value);
    return record;
}

std::string FieldText(const CoreData& record, const FieldInfo& info) {
    const std::uint8_t* field = record.Bytes() + info.offset;
    if (info.IsNumber()) {
        const std::int64_t value = ReadFieldValue(record, info);
        // A listed value is shown by name. With 3 entries, a value of 3 is outside the list and
        // becomes "#3", while a field of another kind shows plain "3".
        if (info.kind == FieldKind::S && info.values != nullptr && value >= 0 && value < info.values->valueCount)
            return info.values->entries[value].valueName;
        return (info.kind == FieldKind::S ? "#" : "") + std::to_string(value);
    }
    if (info.storage == FieldStorage::Text) {
        const void* end = std::memchr(field, 0, info.size);
        // Text that fills its field has no terminator, so the length is then the field's size.
        const std::size_t length = end ? static_cast<const std::uint8_t*>(end) - field : info.size;
        return std::string(reinterpret_cast<const char*>(field), length);
    }
    return BlockText(field, info.size);
}

InstallableOptions UnitsWith(std::initializer_list<std::pair<InstalledUnit, std::uint8_t>> units) {
    InstallableOptions options;
    // Set before the given units, so a pair for Known in the list would override it.
    options.Set(InstalledUnit::Known, 1);
    for (const auto& [unit, value] : units) options.Set(unit, value);
    return options;
}

// Follows the order of the field table and compares whole fields. Text that differs only after its
// terminator is therefore listed with equal texts before and after.
Diff DiffRecords(const CoreData& before, const CoreData& after) {
    Diff diff;
    for (const FieldInfo& info : kCoreDataFields)
        if (std::memcmp(before.Bytes() + info.offset, after.Bytes() + info.offset, info.size) != 0)
            diff.push_back({std::string(info.name), FieldText(before, info), FieldText(after, info)});
    return diff;
}

// Ownership is decided by address, so `record` has to be the object the references were made for;
// given a copy, their names would get the "foreign:" prefix.
Names NamesOf(const ChangedFieldList& list, const CoreData& record) {
    Names names;
    for (const FieldRef& ref : list) {
        if (!ref.IsField()) names.emplace_back("no field");
        else names.push_back((ref.Record() == &record ? "" : "foreign:") + std::string(ref.Name()));
    }
    return names;
}

const std::vector<SetterEntry>& AllSetters() {
    static const std::vector<SetterEntry> table = BuildSetterTable();
    return table;
}

const SetterEntry& SetterNamed(std::string_view field) {
    for (const SetterEntry& entry : AllSetters())
        if (entry.field == field) return entry;
    ADD_FAILURE() << "no setter of " << field;
    return AllSetters().front();
}

// The setter finds the field's old value here, as nothing is written ahead of it. That is the
// difference from Change, which stores the new value first.
Outcome CallSetter(CoreData& record, const FieldValue& value, const Names& inProgress,
                   const InstallableOptions* installed) {
    const CoreData before = record;
    ChangedFieldList changes;
    ChangeTracker tracker(changes, installed, record);
    FillInProgress(tracker, inProgress);
    SetterNamed(value.field).call(record, value.value, tracker);
    return {DiffRecords(before, record), NamesOf(changes, record), NamesOf(tracker.InProgress(), record)};
}

Outcome Change(CoreData& record, const FieldValue& value, const InstallableOptions* installed,
               const Names& alsoInProgress) {
    const CoreData before = record;
    ChangedFieldList changes;
    Names inProgressAfter;
    rules::RunChange(record, &changes, installed, [&](ChangeTracker& tracker) {
        // The order matters: the value is in the record and its field is first in progress before
        // the setter runs, as for a change that starts at this field.
        SetRaw(record, value);
        FillInProgress(tracker, Names{value.field});
        FillInProgress(tracker, alsoInProgress);
        SetterNamed(value.field).call(record, value.value, tracker);
        // Read inside the callback, because the tracker is not available after RunChange returns.
        inProgressAfter = NamesOf(tracker.InProgress(), record);
    });
    return {DiffRecords(before, record), NamesOf(changes, record), inProgressAfter};
}

// The operation is handed no tracker, so the in-progress part of the outcome stays empty.
Outcome Run(CoreData& record, const std::function<void(CoreData&, ChangedFieldList&)>& operation) {
    const CoreData before = record;
    ChangedFieldList changes;
    operation(record, changes);
    return {DiffRecords(before, record), NamesOf(changes, record), {}};
}

}  // namespace settings::testing
