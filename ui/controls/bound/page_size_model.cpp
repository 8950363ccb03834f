// The page-size controls' texts, keys and matches.
#include "ui/controls/bound/page_size_model.h"

#include <array>
#include <string>

#include "settings/localisation/localized_text.h"
#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_units.h"
#include "settings/paper/paper_variants.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "settings/util/arithmetic.h"
#include "settings/util/wide_text.h"
#include "ui/app/engine/models/length_format.h"
#include "ui/app/engine/models/paper_description.h"
#include "ui/app/views/printer_identity_app.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace text = settings::text;

// FormatLength's input unit for paper sizes.
constexpr std::uint32_t kFifthMicrometresPerMillimetre = 5000;
constexpr std::uint32_t kTenthsPerMillimetre = 10;

// Size tolerances of the summary's paper, in 1/1000 mm: exact, 1 mm,
// three points.
constexpr std::array<std::uint32_t, 3> kSizeTolerances = {0, 1000, 1058};

// Custom papers share this one id, so the id alone cannot tell two of them apart; callers add size
// or name.
bool IsCustom(const settings::PaperEntry& paper) {
    return static_cast<std::int32_t>(paper.paperId) == settings::kCustomPaperId;
}

// Brings a paper's micrometres to the record's 1/10000 mm, so 210000 becomes 2100000.
// HasTargetSize then compares without any tolerance: both sides must agree to the last unit.
std::uint32_t RecordUnitsOf(std::uint32_t micrometres) {
    return settings::RescaleUnsigned(micrometres, settings::kMicrometresPerMillimetre,
                                     settings::kRecordUnitsPerMillimetre);
}

bool HasTargetSize(const settings::PaperEntry& paper, const settings::CoreData& record) {
    return RecordUnitsOf(paper.width) == settings::Get<field::CustomTargetPaperSizeWidth>(record) &&
           RecordUnitsOf(paper.height) == settings::Get<field::CustomTargetPaperSizeHeight>(record);
}

std::string TargetName(const settings::CoreData& record) {
    return std::string(settings::GetText<field::TargetPaperSizeName>(record));
}

// Whether a paper stands for the record's target paper t (not 0).
bool MatchesTarget(const settings::PaperEntry& paper, std::int32_t target, const settings::CoreData& record) {
    // The custom target names no particular paper, so the record's stored width and height must
    // both match as well. Other targets are mapped to a paper id and the size is not looked at.
    if (target == kCustomTargetPaperSize) return IsCustom(paper) && HasTargetSize(paper, record);
    return settings::PageSizeFromTargetPaperSize(target) == static_cast<std::int32_t>(paper.paperId);
}

// The selected item already stands for the record's target: for the custom
// size its name must not contradict the record's.
bool SelectedMatchesTarget(const TargetPaperItem& item, std::int32_t target, const settings::CoreData& record) {
    // The automatic target is recognised by key 0 alone, before the paper is looked at, so such an
    // item may have no paper.
    if (target == kAutoTargetPaperSize) return item.key == 0;
    if (item.paper == nullptr) return false;
    if (target != kCustomTargetPaperSize) return MatchesTarget(*item.paper, target, record);
    const std::string name = TargetName(record);
    // A missing name on either side counts as agreement. Two different non-empty names reject the
    // item even when its size is right, which sends FindTargetPaperItem on to search the list.
    const bool namesAgree = item.paper->name.empty() || name.empty() || item.paper->name == name;
    return namesAgree && MatchesTarget(*item.paper, target, record);
}

template <class Accepts>
int FirstItem(std::span<const TargetPaperItem> items, Accepts accepts) {
    // Scans in list order, so of several accepted items the lowest index wins; an empty list gives
    // -1.
    for (std::size_t index = 0; index < items.size(); ++index)
        if (accepts(items[index])) return static_cast<int>(index);
    return -1;
}

}  // namespace

std::u16string FormatPaperSizeText(std::uint32_t width, std::uint32_t height, std::uint32_t unitsPerMillimetre,
                                   std::int32_t unit, std::u16string_view separator, std::u16string_view suffix) {
    std::u16string result = FormatLength(width, unitsPerMillimetre, unit);
    result.append(separator);
    result.append(FormatLength(height, unitsPerMillimetre, unit));
    result.append(suffix);
    return result;
}

std::u16string FormatPaperDimensions(const settings::PaperEntry* paper, const PaperTextContext* context) {
    if (paper == nullptr || context == nullptr) return {};
    // Both sources of the size are brought to 1/5000 mm before formatting: a listed width of
    // 210000 micrometres and a summary width of 2100 tenths both become 1050000.
    std::uint32_t width =
        settings::RescaleUnsigned(paper->width, settings::kMicrometresPerMillimetre, kFifthMicrometresPerMillimetre);
    std::uint32_t height =
        settings::RescaleUnsigned(paper->height, settings::kMicrometresPerMillimetre, kFifthMicrometresPerMillimetre);
    // The summary is read only when all three conditions hold. With another driver, or without a
    // summary, a paper with the same code keeps its listed size.
    const bool summaryCustom = context->driverKind == kPostScriptDriverKind && context->summary != nullptr &&
                               paper->paperCode == summary::kPostScriptCustomPaperCode;
    if (summaryCustom) {
        width = settings::RescaleUnsigned(context->summary->CustomWidth(), kTenthsPerMillimetre,
                                          kFifthMicrometresPerMillimetre);
        height = settings::RescaleUnsigned(context->summary->CustomHeight(), kTenthsPerMillimetre,
                                           kFifthMicrometresPerMillimetre);
    }
    // Any measure unit other than inches is shown in millimetres. The number format and the unit
    // text must follow the same flag, or the label would not fit the figures.
    const bool inches = context->measureUnit == kMeasureInches;
    const std::u16string size = FormatPaperSizeText(width, height, kFifthMicrometresPerMillimetre,
                                                    inches ? kLengthInches : kLengthMillimetres, u"x", u" ");
    return size + settings::GetLocalizedText(context->language, inches ? text::L10N_PAPERSIZE_TT_UNITINCH
                                                                       : text::L10N_PAPERSIZE_TT_UNITMM);
}

std::u16string FormatPaperToolTip(const settings::PaperEntry* paper, const PaperTextContext* context) {
    if (paper == nullptr || context == nullptr) return {};
    std::u16string tip = FormatPaperDimensions(paper, context);
    // A standard paper's tooltip ends with its dimensions; only custom papers get the origin line.
    if (!IsCustom(*paper)) return tip;
    const bool onDevice = paper->kind == settings::kPaperKindDeviceCustom;
    tip += u"\n" + settings::GetLocalizedText(context->language, text::L10N_PAPER_LIST_PAPERSIZES_ORIGIN) + u": " +
           settings::GetLocalizedText(context->language, onDevice ? text::L10N_PAPER_LIST_PAPERSIZES_ENGINE
                                                                  : text::L10N_PAPER_LIST_PAPERSIZES_FORM);
    return tip;
}

std::int32_t TargetIndexOfPaper(const settings::PaperEntry& paper) {
    // Custom papers are settled before the table lookup. A paper whose id has no table row also
    // ends up as the custom target, so that result does not prove IsCustom.
    if (IsCustom(paper)) return kCustomTargetPaperSize;
    const settings::PaperSizeInfo* row = settings::FindPaperSize(static_cast<std::int32_t>(paper.paperId));
    return row != nullptr ? row->targetCode : kCustomTargetPaperSize;
}

int FindPaperForSummary(std::span<const settings::PaperEntry* const> papers, const summary::DevModeSummary& summary) {
    // Each call walks the whole list for one criterion, so a later paper matching a stricter
    // criterion beats an earlier one matching a looser one. Null entries are skipped but still
    // counted, which keeps the result usable as an item index.
    const auto first = [&papers](auto accepts) {
        for (std::size_t index = 0; index < papers.size(); ++index)
            if (papers[index] != nullptr && accepts(*papers[index])) return static_cast<int>(index);
        return -1;
    };
    const std::u16string form = summary.FormName();
    // The form name counts only when its field bit is set and the text is not empty. A name that
    // no paper bears is no failure: the search goes on with the paper code.
    if ((summary.Fields() & summary::kSummaryFormNameField) != 0 && !form.empty()) {
        const int named = first([&form](const settings::PaperEntry& paper) {
            return settings::WideNamesEqualIgnoringCase(settings::Utf8ToWideText(paper.name), form);
        });
        if (named != -1) return named;
    }
    const int coded =
        first([&summary](const settings::PaperEntry& paper) { return paper.paperCode == summary.PaperCode(); });
    if (coded != -1) return coded;
    // The tolerances must stay in ascending order, so that an exact size anywhere in the list wins
    // over a near one. The last is three points: 3 x 25.4 / 72 mm is about 1.058 mm, or 1058.
    for (const std::uint32_t tolerance : kSizeTolerances) {
        const int sized = first([&summary, tolerance](const settings::PaperEntry& paper) {
            return summary.SizeMatches(paper.width, paper.height, tolerance);
        });
        if (sized != -1) return sized;
    }
    return -1;
}

int InitialTargetPaperItem(std::span<const TargetPaperItem> items, int defaultItem, const settings::CoreData& record) {
    const std::int32_t target = settings::Get<field::TargetPaperSize>(record);
    int result = defaultItem;
    if (target == kAutoTargetPaperSize) return result;
    // There is no early exit, so the last match wins: with matches at 2 and 5 the result is 5.
    // FindTargetPaperItem takes the first match instead.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].paper != nullptr && MatchesTarget(*items[index].paper, target, record))
            result = static_cast<int>(index);
    }
    return result;
}

int FindTargetPaperItem(std::span<const TargetPaperItem> items, int selected, const settings::CoreData& record) {
    const std::int32_t target = settings::Get<field::TargetPaperSize>(record);
    // The range check comes before the indexing, so a selection of -1 or one beyond a shortened
    // list simply leads to the search. Here -1 as the result means "leave the selection alone",
    // not "not found".
    if (selected >= 0 && selected < static_cast<int>(items.size()) &&
        SelectedMatchesTarget(items[static_cast<std::size_t>(selected)], target, record))
        return -1;
    const std::string name = TargetName(record);
    const bool custom = target == kCustomTargetPaperSize;
    int found = FirstItem(items, [&](const TargetPaperItem& item) {
        // An item without a paper can only be matched by its key, which is compared with the
        // target code itself.
        if (item.paper == nullptr) return item.key == static_cast<std::uint64_t>(target);
        // The strictest pass for a custom target: name and size must both be equal, and two empty
        // names count as equal.
        if (custom) return IsCustom(*item.paper) && item.paper->name == name && HasTargetSize(*item.paper, record);
        return MatchesTarget(*item.paper, target, record);
    });
    // The name now outweighs the size. For a record "Label" of 100 x 150 mm, an item "Label" of
    // 100 x 151 mm is taken before an unnamed one of 100 x 150 mm.
    if (found == -1 && custom) {
        found = FirstItem(items, [&](const TargetPaperItem& item) {
            return item.paper != nullptr && IsCustom(*item.paper) && !item.paper->name.empty() && !name.empty() &&
                   item.paper->name == name;
        });
        if (found == -1) {
            // Size decides only where a name is missing on one side. The paper need not be a
            // custom one here.
            found = FirstItem(items, [&](const TargetPaperItem& item) {
                return item.paper != nullptr && (item.paper->name.empty() || name.empty()) &&
                       HasTargetSize(*item.paper, record);
            });
        }
    }
    // Last resort for every kind of target: the first paper of the record's size, whatever its
    // name or id.
    if (found == -1) {
        found = FirstItem(items, [&](const TargetPaperItem& item) {
            return item.paper != nullptr && HasTargetSize(*item.paper, record);
        });
    }
    // Falls back to the first item. The result is 0 for an empty list too, so a caller must not
    // index with it unchecked.
    return found == -1 ? 0 : found;
}

CustomSizeLimits CustomSizeLimitsOf(CustomSizeDimension dimension) {
    // That is 95.0 to 324.0 mm for the width and 133.0 to 483.3 mm for the height; any dimension
    // other than the width gets the height's limits.
    return dimension == kCustomSizeWidth ? CustomSizeLimits{950, 3240} : CustomSizeLimits{1330, 4833};
}

CustomSizeState CustomPaperSizeState(CustomSizeDimension dimension, std::int32_t driverKind,
                                     const summary::DevModeSummary& summary, const PaperList& papers) {
    const bool width = dimension == kCustomSizeWidth;
    // Record units in a tenth of a millimetre: 10000 / 10 = 1000.
    const std::uint32_t toRecord = settings::kRecordUnitsPerMillimetre / kTenthsPerMillimetre;
    if (driverKind == kPostScriptDriverKind && summary.PaperCode() == summary::kPostScriptCustomPaperCode) {
        const std::uint32_t tenths = width ? summary.CustomWidth() : summary.CustomHeight();
        return {true, static_cast<std::int32_t>(tenths * toRecord)};
    }
    for (const settings::PaperEntry& paper : papers) {
        // The first listed paper with the summary's code decides; later ones with the same code
        // are not reached.
        if (paper.paperCode != summary.PaperCode()) continue;
        const std::uint32_t micrometres = width ? paper.width : paper.height;
        // Adding 50 before the division rounds to the nearest tenth: 215949 micrometres give 2159
        // and 215950 give 2160, hence 2159000 and 2160000. The division has to precede the
        // multiplication, or the rounding would be lost.
        return {false, static_cast<std::int32_t>((micrometres + 50) / 100 * toRecord)};
    }
    return {false, 0};
}

}  // namespace kestrum
