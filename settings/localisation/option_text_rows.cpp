/*
 * Maps a feature id to the text row of its label through two arrays indexed by the id itself, one
 * of plain labels and one of customised variants. Both are filled at the first query with an id in
 * range, by walking the field table and finding most rows by a key made from the field's name;
 * later queries only index. The customised array is derived from the plain one, so the plain one
 * must be complete first.
 */
#include "settings/localisation/option_text_rows.h"

#include <algorithm>
#include <array>
#include <string>

#include "settings/localisation/builtin_text_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"

namespace settings {

namespace {

constexpr std::int32_t kFeatureIdLimit = kFirstFieldFeatureId + static_cast<std::int32_t>(kCoreDataFieldCount);
// Ties the hand-written ids below to the field table: 2 plus 235 fields gives 237, so a field
// added or removed stops the build until the lists are looked at again.
static_assert(kFeatureIdLimit == 237);

struct LabelException {
    std::int32_t featureId;
    std::int64_t row;
};

// Fields whose label is not the row of their own name.
constexpr LabelException kLabelExceptions[] = {
    {37, text::L10N_LBL_DIVIDEOUTPUTPAGESUNIT},
    {39, text::L10N_LBL_OFFSETCOPIESCOUNTUNIT},
    {41, text::L10N_LBL_OFFSETPAGESCOUNTUNIT},
    {60, text::L10N_LBL_MEDIATYPE},
    {61, text::L10N_LBL_MEDIAWEIGHT},
    {62, text::L10N_LBL_MEDIACOLOR},
    {63, text::L10N_LBL_MEDIAPREPUNCHED},
    {141, text::L10N_LBL_CHAPTER},
    {215, text::L10N_LBL_JIMONMODE},
};

struct FeatureIdRange {
    std::int32_t first;
    std::int32_t last;
};

// Fields without a label of their own, among them the media fields of the
// trays and the roll feeder.
constexpr FeatureIdRange kUnlabelledFeatureIds[] = {
    {3, 6},     {17, 20},   {32, 32},   {64, 111},  {114, 114}, {118, 121}, {125, 128}, {130, 130}, {142, 143},
    {145, 145}, {164, 165}, {180, 184}, {192, 193}, {195, 195}, {197, 198}, {200, 201}, {235, 236},
};

// Both arrays are indexed by feature id without an offset; slot 0 belongs to no option and holds
// -1.
struct OptionLabelRows {
    std::array<std::int64_t, kFeatureIdLimit> plain;
    std::array<std::int64_t, kFeatureIdLimit> customised;
};

bool IsUnlabelled(std::int32_t featureId) {
    return std::any_of(
        std::begin(kUnlabelledFeatureIds), std::end(kUnlabelledFeatureIds),
        [featureId](FeatureIdRange range) { return featureId >= range.first && featureId <= range.last; });
}

// Changes ASCII letters only, so the keys do not depend on the locale.
std::string UpperCase(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// The fixed lists come before the lookup by key: the field with index 35 has id 37 and takes its
// row from the exceptions, whatever its name.
std::int64_t FieldLabelRow(const FieldInfo& field) {
    const auto featureId = static_cast<std::int32_t>(field.index) + kFirstFieldFeatureId;
    if (IsUnlabelled(featureId)) return -1;
    for (const LabelException& exception : kLabelExceptions) {
        if (exception.featureId == featureId) return exception.row;
    }
    return FindTextRowByKey("L10N_LBL_" + UpperCase(field.name));
}

// "L10N_X" becomes "L10N_CUSTOMIZED_X" when the table has such a row.
std::int64_t CustomisedRow(std::int64_t row) {
    const char* key = row >= 0 ? BuiltinTextKey(row) : nullptr;
    if (key == nullptr) return row;
    // Drops the five characters of "L10N_", so "L10N_LBL_CHAPTER" is looked up as
    // "L10N_CUSTOMIZED_LBL_CHAPTER". Keys must be at least five characters long, or substr throws.
    const std::string customisedKey = "L10N_CUSTOMIZED_" + std::string(key).substr(5);
    const std::int64_t customised = FindTextRowByKey(customisedKey);
    return customised >= 0 ? customised : row;
}

OptionLabelRows BuildOptionLabelRows() {
    OptionLabelRows rows;
    rows.plain.fill(-1);
    rows.plain[kQuickPrintFeatureId] = text::L10N_GENERIC_GRP_QUICKPRINTBUTTONS;
    for (const FieldInfo& field : kCoreDataFields) {
        rows.plain[field.index + kFirstFieldFeatureId] = FieldLabelRow(field);
    }
    std::transform(rows.plain.begin(), rows.plain.end(), rows.customised.begin(), CustomisedRow);
    // Puts back the plain row after the transform, so the quick-print label is the same with and
    // without an application object.
    rows.customised[kQuickPrintFeatureId] = rows.plain[kQuickPrintFeatureId];
    return rows;
}

}  // namespace

std::int64_t GetOptionTextRow(const void* app, std::int32_t featureId) {
    if (featureId < kQuickPrintFeatureId || featureId >= kFeatureIdLimit) return -1;
    static const OptionLabelRows rows = BuildOptionLabelRows();
    return app != nullptr ? rows.customised[featureId] : rows.plain[featureId];
}

}  // namespace settings
