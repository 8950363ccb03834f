// The default value of every field, as the default record holds it and as
// validation restores it. Shared by the default record and the repairs.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "settings/defaults/locale_paper_rule.h"
#include "settings/defaults/number_field_rules.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/util/build_settings.h"

namespace settings {

template <class F, class... Candidates>
inline constexpr bool kIsOneOf = (std::is_same_v<F, Candidates> || ...);

// The form ids of JobForm, Prepend and Append when no form is chosen.
inline constexpr std::uint32_t kNoForm = 0xFFFFFFFF;
inline constexpr std::uint8_t kDefaultFormResolution = 2;

inline constexpr const char* kDefaultTabFontName = "Arial";
inline constexpr const char* kNoNameText = "NoName";
inline constexpr const char* kDefaultUserboxNumber = "0";

// The default font face of both tab sets, as a new text.
std::string DefaultTabFontName();

// The enumeration index of an enumerated field.
template <class F>
    requires(F::kKind == FieldKind::S)
std::uint32_t DefaultEnumIndex() {
    if constexpr (std::is_same_v<F, field::PageSize>) {
        return static_cast<std::uint32_t>(LocaleDefaultPageSize());
    } else if constexpr (kIsOneOf<F, field::Tab1PageSize, field::Tab2PageSize>) {
        return LocaleTabPageSize();
    } else if constexpr (kIsOneOf<F, field::FrontCoverMediaType, field::BackCoverMediaType>) {
        return kMediaTypeAutoValues.valueCount;
    } else if constexpr (kIsOneOf<F, field::FrontCoverMediaWeight, field::BackCoverMediaWeight>) {
        return kMediaWeightAutoValues.valueCount;
    } else if constexpr (kIsOneOf<F, field::FrontCoverMediaColor, field::BackCoverMediaColor>) {
        return kMediaColorAutoValues.valueCount;
    } else if constexpr (kIsOneOf<F, field::FrontCoverMediaPrepunched, field::BackCoverMediaPrepunched>) {
        return kMediaPrepunchedAutoValues.valueCount;
    } else if constexpr (kIsOneOf<F, field::JobForm, field::Prepend, field::Append>) {
        return kNoForm;
    } else if constexpr (kIsOneOf<F, field::JobFormResolution, field::PrependResolution, field::AppendResolution>) {
        return kDefaultFormResolution;
    } else {
        return kCoreDataFields[F::kIndex].values->defaultIndex;
    }
}

// The number of a scaled number field.
template <class F>
    requires(F::kKind == FieldKind::R)
typename F::Value DefaultNumber() {
    if constexpr (NumberFieldRule<F>::kLocaleDefault) return LocaleTabHeight();
    else return NumberFieldRule<F>::kDefault;
}

// The text of a text field. A field with a value list stores the text of its
// single value; the secret texts default to a build setting.
template <TextField F>
const char* DefaultText() {
    if constexpr (kIsOneOf<F, field::Tab1FontName, field::Tab2FontName>) {
        return kDefaultTabFontName;
    } else if constexpr (kIsOneOf<F, field::WaitModeSecurePrintId, field::UserAuthenticationUserName,
                                  field::AccountTrackDepartmentName>) {
        return kNoNameText;
    } else if constexpr (std::is_same_v<F, field::OutputMethodUserboxNumber>) {
        return kDefaultUserboxNumber;
    } else if constexpr (kIsOneOf<F, field::WaitModePassword, field::UserAuthenticationPassword,
                                  field::AccountTrackPassword>) {
        return GetBuildSettings().defaultPasswordText;
    } else {
        const EnumTable* values = kCoreDataFields[F::kIndex].values;
        if (values == nullptr || values->valueCount == 0 || values->entries[0].ppdOption == nullptr) return "";
        return values->entries[0].ppdOption;
    }
}

}  // namespace settings
