// The previews that pick one fixed picture by a few settings values: the
// collate, forms and perfect-binding pictures.
#include "ui/preview/picked_previews.h"

#include <cstdint>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_images.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Each builder asks its cache for the key made from the record and, only on a miss, runs a lambda
// that turns a few settings into a resource name and fetches that picture. The key has to cover
// every setting the name depends on; otherwise a change to one would go on showing the cached
// picture. The record is only read.
constexpr std::uint32_t kNoForm = 0xFFFFFFFF;

const char* FormsPictureName(const settings::CoreData& record) {
    // Tested first, since without a form the page count and the pattern have no say.
    if (settings::Get<field::JobForm>(record) == kNoForm) return "FORMS_IMG_NONE";
    const std::uint32_t pages = settings::Get<field::JobFormPageCount>(record);
    if (settings::Get<field::FormPrintPattern>(record) == values::FormPrintPattern::kRepeated)
        return pages <= 1 ? "FORMS_IMG_REPEAT1" : "FORMS_IMG_REPEAT2";
    // Indexed by page count: 0 and 1 share the first picture, 3 gives FORMS_IMG_ONCE3, and 4 or
    // more falls past the table to FORMS_IMG_ONCEN.
    constexpr const char* kOnce[] = {"FORMS_IMG_ONCE1", "FORMS_IMG_ONCE1", "FORMS_IMG_ONCE2", "FORMS_IMG_ONCE3"};
    return pages < std::size(kOnce) ? kOnce[pages] : "FORMS_IMG_ONCEN";
}

struct BindingPicture {
    const char* duplex;
    const char* simplex;
};

// By PerfectBindMode value.
constexpr BindingPicture kBindingPictures[] = {
    {"PERFECTBINDINGPREVIEW_IMG_EMPTY", "PERFECTBINDINGPREVIEW_IMG_EMPTY"},
    {"PERFECTBINDINGPREVIEW_IMG_UNPRINTET", "PERFECTBINDINGPREVIEW_IMG_UNPRINTET"},
    {"PERFECTBINDINGPREVIEW_IMG_1IN1DPLX", "PERFECTBINDINGPREVIEW_IMG_1IN1SIMPL"},
    {"PERFECTBINDINGPREVIEW_IMG_1IN1DPLX", "PERFECTBINDINGPREVIEW_IMG_1IN1SIMPL"},
    {"PERFECTBINDINGPREVIEW_IMG_2IN1DPLX", "PERFECTBINDINGPREVIEW_IMG_2IN1SIMPL"},
    {"PERFECTBINDINGPREVIEW_IMG_3IN1DPLX", "PERFECTBINDINGPREVIEW_IMG_3IN1SIMPL"},
};
// Raising kCount without adding a row stops the build instead of silently showing row 0.
static_assert(std::size(kBindingPictures) == values::PerfectBindMode::kCount);

const char* BindingPictureName(const settings::CoreData& record) {
    const std::uint8_t mode = settings::Get<field::PerfectBindMode>(record);
    // A mode past the table falls back to row 0, the empty picture; mode 4 with duplex 1 gives
    // PERFECTBINDINGPREVIEW_IMG_2IN1DPLX.
    const BindingPicture& picture = kBindingPictures[mode < std::size(kBindingPictures) ? mode : 0];
    return settings::Get<field::PerfectBindDuplex>(record) == 1 ? picture.duplex : picture.simplex;
}

}  // namespace

wxImage BuildCollatePreview(const settings::CoreData& record) {
    return CachedPicture(CollatePreviewCache(), CollatePreviewKey(record), [&record] {
        // Every value other than kGroup shows the sorted picture.
        const bool group = settings::Get<field::Collate>(record) == values::Collate::kGroup;
        return PreviewImage(group ? "COLLATEPREVIEW_IMG_GROUP" : "COLLATEPREVIEW_IMG_SORT");
    });
}

wxImage BuildFormsPreview(const settings::CoreData& record) {
    return CachedPicture(FormsPreviewCache(), FormsPreviewKey(record),
                         [&record] { return PreviewImage(FormsPictureName(record)); });
}

wxImage BuildPerfectBindingPreview(const settings::CoreData& record) {
    return CachedPicture(PerfectBindingPreviewCache(), PerfectBindingPreviewKey(record),
                         [&record] { return PreviewImage(BindingPictureName(record)); });
}

}  // namespace kestrum
