/*
 * Writes the page-dependent dictionary entries: size, orientation, pages per sheet and booklet
 * blanks. The page size is resolved once, in thousandths of a millimetre, and feeds both size
 * entries. Missing sizes travel as empty text, which PsFeaturePut turns into an undef, so a value
 * left by an earlier page does not linger.
 */
#include "plugin-render/postscript/ps_page_features.h"

#include <optional>

#include "plugin-render/postscript/postscript_real.h"
#include "plugin-render/postscript/ps_feature_text.h"
#include "plugin-render/postscript/ps_value_names.h"
#include "settings/paper/paper_names.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/arithmetic.h"
#include "settings/util/number_text.h"
#include "settings/util/utf8_wide_string.h"

namespace ostrak {

namespace field = settings::field;
using settings::Get;

namespace {

// The count lies one past the last standard size and serves as the index of the custom size.
constexpr std::uint8_t kCustomPageSize = settings::values::PageSize::kCount;

// In 1/1000 mm.
struct PageDimensions {
    std::uint32_t width;
    std::uint32_t height;
};

bool CustomPage(const settings::CoreData& record) { return Get<field::PageSize>(record) == kCustomPageSize; }

// Custom sizes are stored in 1/10000 mm and scaled down, so 2100000 becomes 210000, or 210 mm.
// Other sizes come from the paper table, and one that the table lacks gives no dimensions.
std::optional<PageDimensions> DimensionsOfPage(const settings::CoreData& record) {
    if (CustomPage(record)) {
        return PageDimensions{settings::RescaleUnsigned(Get<field::CustomPageSizeWidth>(record), 10000, 1000),
                              settings::RescaleUnsigned(Get<field::CustomPageSizeHeight>(record), 10000, 1000)};
    }
    const settings::PaperSizeInfo* paper = settings::FindPaperSize(Get<field::PageSize>(record));
    if (paper == nullptr) return std::nullopt;
    return PageDimensions{static_cast<std::uint32_t>(paper->width), static_cast<std::uint32_t>(paper->height)};
}

// A page of 210 by 297 mm gives "[210000 297000]".
std::string PageSizeArray(const std::optional<PageDimensions>& page) {
    if (!page) return {};
    return "[" + settings::UInt32ToString(page->width) + " " + settings::UInt32ToString(page->height) + "]";
}

// An inch is 25400 micrometres or 72 points, so 210000 gives about 595.28. The cast comes first,
// so the product cannot overflow 32 bits and the fraction is kept.
double Points(std::uint32_t micrometres) { return static_cast<double>(micrometres) * 72 / 25400; }

// The page size name goes into the search along with the dimensions, and any result but the custom
// id means that a standard paper matched.
bool NearStandardPaper(double widthPt, double heightPt, const settings::CoreData& record) {
    settings::Utf8WideString name;
    // The temporary string supplies the terminating NUL that a string_view does not promise.
    name.AssignUtf8(std::string(settings::GetText<field::PageSizeName>(record)).c_str());
    // Building a view from a null pointer is undefined, so a null result becomes an empty view.
    // The view refers to text held by name, which must outlive it.
    const std::u16string_view wide = name.Wide() != nullptr ? std::u16string_view(name.Wide()) : std::u16string_view();
    return settings::FindPaperIdBySizePt(widthPt, heightPt, wide) != settings::kCustomPaperId;
}

// The size of a custom page in points when no standard paper is that size;
// empty otherwise, which removes the entry.
std::string PointSizeArray(const std::optional<PageDimensions>& page, const settings::CoreData& record) {
    if (!page || !CustomPage(record)) return {};
    const double width = Points(page->width);
    const double height = Points(page->height);
    if (NearStandardPaper(width, height, record)) return {};
    return "[" + FormatPostScriptReal(width) + " " + FormatPostScriptReal(height) + "]";
}

}  // namespace

// The header must already be written on entry, as BuildPageSetupCode ensures with its first call.
// The Dwern_NupP5 text is built first but appended last, so a header still due here would land
// behind the entries that need the dictionary.
std::string BuildPageFeatures(bool& headerWritten, const settings::CoreData& record) {
    const std::string call = PsCallIfKnown(headerWritten, "Dwern_NupP5", "");
    const std::optional<PageDimensions> page = DimensionsOfPage(record);
    const bool blanks = Get<field::BookletBlankInsertion>(record) == settings::values::BookletBlankInsertion::kTrue;
    std::string text = PsFeaturePut(headerWritten, "HiResPageSize", PageSizeArray(page));
    text += PsFeaturePut(headerWritten, "HiResPageSizePpdPt", PointSizeArray(page, record));
    text += PsFeaturePut(headerWritten, "DWTNTolerance", "1");
    text += PsFeaturePut(headerWritten, "PageOrient", OrientationPsString(record));
    text += PsFeaturePut(headerWritten, "DWTNPdNup", NupPsName(Get<field::NUpCount>(record)));
    text += PsFeaturePut(headerWritten, "DWTNBookletBlankInsertion", blanks ? "true" : "false");
    // The call goes last so that the procedure runs after all the entries above have been set.
    return text + call;
}

}  // namespace ostrak
