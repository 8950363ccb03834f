#include "settings/defaults/validation.h"

#include "settings/defaults/default_record.h"
#include "settings/defaults/field_defaults.h"
#include "settings/defaults/field_repair.h"
#include "settings/platform/locale_defaults.h"
#include "settings/schema/schema_signature.h"

namespace settings {

namespace {

template <class F>
bool RepairEnumField(CoreData& record, bool valid, std::uint32_t repair) {
    if (!valid) Set<F>(record, static_cast<typename F::Value>(repair));
    return valid;
}

// The media fields of trays 1 to 11 and the roll feeder also accept their
// table's value count: any media.
template <class F>
inline constexpr bool kIsTrayMediaField =
    F::kIndex >= field::MediaTypeTray1::kIndex&& F::kIndex <= field::MediaPrepunchedRollFeeder::kIndex;

// A dimension of a custom size is set when it is not 0 and its own test,
// which comes after the size's in field order, keeps it.
template <class F>
bool IsSetDimension(const CoreData& record) {
    using Rule = NumberFieldRule<F>;
    return Get<F>(record) != 0 && HoldsNumberInRange<F>(record, Rule::kMin, Rule::kMax);
}

// The custom size is the index one past the table's values, valid only with
// both of its dimensions set.
template <class F, class Width, class Height>
bool IsStandardOrCustomSize(const CoreData& record) {
    const std::uint32_t index = Get<F>(record);
    const std::uint32_t custom = kCoreDataFields[F::kIndex].values->valueCount;
    return index < custom || (index == custom && IsSetDimension<Width>(record) && IsSetDimension<Height>(record));
}

template <class F>
bool ValidateEnumField(CoreData& record) {
    const EnumTable& table = *kCoreDataFields[F::kIndex].values;
    const std::uint32_t index = Get<F>(record);
    if constexpr (std::is_same_v<F, field::PageSize>) {
        const bool valid = IsStandardOrCustomSize<F, field::CustomPageSizeWidth, field::CustomPageSizeHeight>(record);
        return RepairEnumField<F>(record, valid, static_cast<std::uint32_t>(LocaleDefaultPageSize()));
    } else if constexpr (std::is_same_v<F, field::TargetPaperSize>) {
        const bool valid =
            IsStandardOrCustomSize<F, field::CustomTargetPaperSizeWidth, field::CustomTargetPaperSizeHeight>(record);
        return RepairEnumField<F>(record, valid, 0);
    } else if constexpr (kIsTrayMediaField<F>) {
        return RepairEnumField<F>(record, index <= table.valueCount, 0);
    } else if constexpr (kIsOneOf<F, field::Tab1PageSize, field::Tab2PageSize>) {
        return RepairEnumField<F>(record, index < table.valueCount, LocaleTabPageSize());
    } else {
        // The fields without values hold numbers set by their own code. The
        // rule covers UserAuthenticationServer too, so that no index past its
        // servers reaches the code that picks one.
        if (table.valueCount == 0) return true;
        return RepairEnumField<F>(record, index < table.valueCount, table.defaultIndex);
    }
}

template <class F>
bool ValidateField(CoreData& record) {
    if constexpr (F::kKind == FieldKind::S) {
        return ValidateEnumField<F>(record);
    } else if constexpr (F::kKind == FieldKind::R) {
        using Rule = NumberFieldRule<F>;
        return RepairNumberField<F>(record, Rule::kMin, Rule::kMax, DefaultNumber<F>());
    } else if constexpr (F::kStorage == FieldStorage::Text) {
        return RepairTextField(FieldBytes<F>(record), DefaultText<F>());
    } else {
        // Byte blocks are taken as they are; their decoders read them with
        // bounds.
        return true;
    }
}

}  // namespace

bool ValidateCoreData(CoreData& record) {
    if (record.SchemaSignature() != SchemaSignature()) {
        const CoreData& defaults = DefaultCoreData();
        if (&record != &defaults) record = defaults;
        return false;
    }
    bool ok = true;
#define CORE_DATA_FIELD(index, name, offset, bytes, kind, storage, scale, list) \
    ok = ValidateField<field::name>(record) && ok;
#include "settings/record/core_data_fields.def"
    return ok;
}

}  // namespace settings
