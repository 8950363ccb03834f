/*
 * Decides whether two records mean the same job on the given units, even when their bytes differ.
 * Both are copied, validated and stripped of unavailable settings, and the copies are then
 * compared field by field through a table of checks built from change_families.def. Paper is the
 * exception: its fields are judged together, so a custom size can equal a standard paper.
 */
#include "rules/layer/record_comparison.h"

#include <array>
#include <cstdint>
#include <string>

#include "rules/engine/record_copy.h"
#include "rules/layer/change_families.h"
#include "rules/layer/compare_option.h"
#include "rules/layer/reset_unavailable_options.h"
#include "settings/defaults/validation.h"
#include "settings/paper/paper_names.h"
#include "settings/paper/paper_size_table.h"
#include "settings/util/utf8_wide_string.h"

using settings::CoreData;
using settings::Get;
using settings::GetText;
using settings::InstallableOptions;

namespace rules {

namespace {

namespace f = settings::field;

bool IsCustomSize(const CoreData& record) noexcept { return Get<f::PageSize>(record) == settings::kCustomPaperId; }

// 1/10000 mm to 1/1000 mm, rounded.
std::uint64_t Micrometres(std::uint32_t length) noexcept { return (std::uint64_t{length} + 5) / 10; }

// An inch is 25400 micrometres or 72 points, so 210000 micrometres give about 595.28 points.
double Points(std::uint64_t micrometres) noexcept { return static_cast<double>(micrometres) * 72.0 / 25400.0; }

// The standard paper that a record's custom size stands for, by size and
// then by its name; 36 when none is that close.
std::int32_t StandardPaperOfCustomSize(const CoreData& record) {
    settings::Utf8WideString name;
    name.AssignUtf8(std::string(GetText<f::PageSizeName>(record)).c_str());
    // Wide() may be null, which a string view cannot be built from, so an empty name stands in for
    // it.
    const std::u16string_view wideName = name.Wide() != nullptr ? std::u16string_view(name.Wide()) : u"";
    return settings::FindPaperIdBySizePt(Points(Micrometres(Get<f::CustomPageSizeWidth>(record))),
                                         Points(Micrometres(Get<f::CustomPageSizeHeight>(record))), wideName);
}

// Names decide only when both records have one; otherwise the rounded sizes do. Stored lengths
// from 2099995 to 2100004 all round to 210000 micrometres and count as equal.
bool SameCustomSize(const CoreData& a, const CoreData& b) noexcept {
    if (!GetText<f::PageSizeName>(a).empty() && !GetText<f::PageSizeName>(b).empty())
        return StoredTextsEqual<f::PageSizeName>(a, b);
    return Micrometres(Get<f::CustomPageSizeWidth>(a)) == Micrometres(Get<f::CustomPageSizeWidth>(b)) &&
           Micrometres(Get<f::CustomPageSizeHeight>(a)) == Micrometres(Get<f::CustomPageSizeHeight>(b));
}

// The same paper given the same way, or given differently but the same.
bool PaperEquivalent(const CoreData& a, const CoreData& b) {
    // Failing this test proves no difference: two records with the same standard paper may still
    // hold different custom widths, and SamePaperSize ignores those.
    const bool givenAlike = StoredBytesEqual<f::PageSize>(a, b) && StoredBytesEqual<f::CustomPageSizeWidth>(a, b) &&
                            StoredBytesEqual<f::CustomPageSizeHeight>(a, b) && StoredTextsEqual<f::PageSizeName>(a, b);
    return givenAlike || SamePaperSize(a, b);
}

// Picks the comparison for a field at compile time from its rule in the families table. The
// signature is the same for all fields, so that the instances fit into one table of function
// pointers.
template <class F>
bool FieldEquivalent(const CoreData& a, const CoreData& b, const InstallableOptions& installed) {
    constexpr OptionCompare rule = kFamiliesOf<F>.compare;
    if constexpr (rule == OptionCompare::kPaperSize) {
        return PaperEquivalent(a, b);
    } else if constexpr (rule == OptionCompare::kPaperPart) {
        // The field with the kPaperSize rule answers for the whole paper. Comparing a part here as
        // well would tell apart papers that are given differently but are the same.
        return true;
    } else if constexpr (rule == OptionCompare::kEqual) {
        return StoredBytesEqual<F>(a, b);
    } else if constexpr (rule == OptionCompare::kMasked) {
        return MaskedEqual<F>(a, b, installed);
    } else if constexpr (rule == OptionCompare::kText) {
        return StoredTextsEqual<F>(a, b);
    } else {
        return Compare<F>(a, b, installed);
    }
}

using FieldCheck = bool (*)(const CoreData& a, const CoreData& b, const InstallableOptions& installed);

// One check for each row of change_families.def. The rows have to number exactly
// kCoreDataFieldCount: more do not compile, and fewer would leave null pointers for the loop in
// EquivalentCoreData to call.
constexpr std::array<FieldCheck, settings::kCoreDataFieldCount> kFieldChecks = {
#define OPTION_FIELD(name, entry, copy, compare) &FieldEquivalent<f::name>,
#include "rules/layer/change_families.def"
};

// What the record holds once it is valid and stripped of what the units
// cannot give.
void Normalize(CoreData& record, const InstallableOptions& installed) {
    // Validation comes first, so the reset works on valid values. No change list is passed, as
    // these changes concern only the copies.
    settings::ValidateCoreData(record);
    ResetUnavailableOptions(installed, record, nullptr);
}

}  // namespace

bool EquivalentCoreData(const CoreData& a, const CoreData& b, const InstallableOptions& installed) {
    if (&a == &b || a == b) return true;
    // Normalizing alters a record, so it is done on copies and the caller's records stay as they
    // are.
    RecordCopy copyA(a);
    RecordCopy copyB(b);
    Normalize(copyA.Get(), installed);
    Normalize(copyB.Get(), installed);
    if (copyA.Get() == copyB.Get()) return true;
    // Differing bytes are not yet a difference, since masked, text and paper fields have looser
    // rules. The first field that fails ends the loop.
    for (const FieldCheck check : kFieldChecks)
        if (!check(copyA.Get(), copyB.Get(), installed)) return false;
    return true;
}

// Works on the records as given, without normalizing them. With one custom size, that size is
// first turned into a standard paper id and compared with the other record's id; with two,
// SameCustomSize decides.
bool SamePaperSize(const CoreData& a, const CoreData& b) {
    const bool customA = IsCustomSize(a);
    const bool customB = IsCustomSize(b);
    if (!customA && !customB) return Get<f::PageSize>(a) == Get<f::PageSize>(b);
    if (!customA) return StandardPaperOfCustomSize(b) == Get<f::PageSize>(a);
    if (!customB) return StandardPaperOfCustomSize(a) == Get<f::PageSize>(b);
    return SameCustomSize(a, b);
}

}  // namespace rules
