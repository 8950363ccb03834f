/*
 * Lets a test call the templated option layer with a field name and a text value. The macro list
 * expands into one table row per field, holding the name, a flag and pointers to two instantiated
 * adapters; the public functions pick the row by name and call through it. Each adapter turns the
 * text into the field's typed value through a ValueSource that lives until the call returns. The
 * two Outcome functions make the same calls inside Run, which supplies the list of changes.
 */
#include "tests/rules/layer/change_entry_points_harness.h"

#include <algorithm>

#include "rules/layer/apply_option.h"
#include "rules/layer/change_families.h"
#include "rules/layer/change_option.h"

using rules::ChangedFieldList;
using rules::OptionValueType;

namespace settings::testing {

namespace {

// The source of a value for the whole call: a number, or a text or block on
// the heap (a short source on the stack next to a record on the stack may
// lie within a field's length of it, which clears the field).
template <class F>
class ValueSource {
public:
    // A number goes through a scratch record: SetRaw parses the text into the field and
    // ReadFieldBits reads it back, so no second parser is needed here. A text or block without a
    // value skips both branches and leaves value_ a null pointer.
    explicit ValueSource(const FieldValue& value) {
        const FieldInfo& info = kCoreDataFields[F::kIndex];
        if constexpr (F::kIsNumber) {
            CoreData scratch;
            SetRaw(scratch, value);
            value_ = static_cast<OptionValueType<F>>(ReadFieldBits(scratch, info));
        } else if (value.value.has_value()) {
            bytes_.assign(value.value->begin(), value.value->end());
            // A block is padded with zeros to at least the field's size, so two given bytes still
            // back a read of the whole field. A text gets one more byte for its end and is not cut
            // here, however long it is.
            bytes_.resize(F::kStorage == FieldStorage::Bytes ? std::max<std::size_t>(bytes_.size(), info.size)
                                                             : bytes_.size() + 1,
                          '\0');
            // Taken after the last resize, because a resize may move the buffer.
            value_ = bytes_.data();
        }
    }

    OptionValueType<F> Value() const { return value_; }

private:
    std::vector<char> bytes_;
    // For texts and blocks this points into bytes_, so the object has to outlive each use of
    // Value().
    OptionValueType<F> value_{};
};

template <class F>
void ChangeField(CoreData& record, const FieldValue& value, ChangedFieldList* changes,
                 const InstallableOptions* installed, Holder holder) {
    // Change<F> is not instantiated for a field without an entry point; such a call reports a test
    // failure and leaves the record alone.
    if constexpr (rules::kFamiliesOf<F>.HasChange()) {
        const ValueSource<F> source(value);
        // Starts unset. The value is parsed for either holder, but only kSet passes it on.
        rules::OptionValue<OptionValueType<F>> option;
        if (holder == Holder::kSet) option = rules::MakeOptionValue(source.Value());
        Change<F>(record, option, changes, installed);
    } else {
        ADD_FAILURE() << value.field << " has no entry point";
    }
}

template <class F>
void ApplyField(CoreData& record, const FieldValue& value, ChangedFieldList* changes,
                const InstallableOptions* installed) {
    const ValueSource<F> source(value);
    rules::Apply<F>(record, source.Value(), changes, installed);
}

struct LayerEntry {
    std::string_view field;
    bool hasChange;
    void (*change)(CoreData&, const FieldValue&, ChangedFieldList*, const InstallableOptions*, Holder);
    void (*apply)(CoreData&, const FieldValue&, ChangedFieldList*, const InstallableOptions*);
};

const std::vector<LayerEntry>& LayerEntries() {
    static const std::vector<LayerEntry> entries = {
#define OPTION_FIELD(name, entry, copy, compare) \
    {#name, rules::kFamiliesOf<field::name>.HasChange(), &ChangeField<field::name>, &ApplyField<field::name>},
#include "rules/layer/change_families.def"
    };
    return entries;
}

// The row is taken by the field's index without a search, so the .def list has to follow the
// record order with no field left out.
const LayerEntry& EntryNamed(std::string_view field) { return LayerEntries()[FieldNamed(field).index]; }

}  // namespace

void ChangeNamed(CoreData& record, const FieldValue& value, ChangedFieldList* changes,
                 const InstallableOptions* installed, Holder holder) {
    EntryNamed(value.field).change(record, value, changes, installed, holder);
}

void ApplyNamed(CoreData& record, const FieldValue& value, ChangedFieldList* changes,
                const InstallableOptions* installed) {
    EntryNamed(value.field).apply(record, value, changes, installed);
}

const std::vector<std::string_view>& FieldsWithChange() {
    // Filled once, on the first call. The views point at string literals made by the macro, so
    // they stay valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> withChange;
        for (const LayerEntry& entry : LayerEntries())
            if (entry.hasChange) withChange.push_back(entry.field);
        return withChange;
    }();
    return names;
}

Outcome ChangeOutcome(CoreData& record, const FieldValue& value, const InstallableOptions* installed, Holder holder) {
    return Run(record, [&](CoreData& r, ChangedFieldList& list) { ChangeNamed(r, value, &list, installed, holder); });
}

Outcome ApplyOutcome(CoreData& record, const FieldValue& value, const InstallableOptions* installed) {
    return Run(record, [&](CoreData& r, ChangedFieldList& list) { ApplyNamed(r, value, &list, installed); });
}

// Duplicates survive: {A, B, A, C} with kept {A, C} gives {A, A, C}.
Names OnlyThese(const Names& names, const Names& kept) {
    Names only;
    for (const std::string& name : names)
        if (std::find(kept.begin(), kept.end(), name) != kept.end()) only.push_back(name);
    return only;
}

}  // namespace settings::testing
