// The fold picture: one resource picture per fold, fold direction and
// stitching, looked up anew on every miss of its cache.
#include "ui/preview/fold_preview.h"

#include <string>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_images.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace values = settings::values;

// A complete resource name, used for no fold, for a value outside the table and for a picture that
// fails to load.
constexpr char kNoFoldPicture[] = "FOLDPREVIEW_IMG_NOFOLD";

struct FoldPicture {
    const char* name;
    bool sided;     // followed by INSIDE or OUTSIDE
    bool stitched;  // with stitching: the stitch count, STAPLEHALF and the side
};

// By Fold value.
constexpr FoldPicture kFoldPictures[] = {
    {"NOFOLD", false, false},     {"TWO", true, true},     {"ZLEFTINSIDE", false, false},   {"ZLEGAL", false, false},
    {"LETTER", true, false},      {"ZIGZAG", true, false}, {"DOUBLEPARALLEL", true, false}, {"GATE", true, false},
    {"MULTILETTER", true, false}, {"HALF", true, true},
};
// The fold value is the index into the table, so a new fold needs its row at the matching place.
static_assert(std::size(kFoldPictures) == values::Fold::kCount);

// Needs a fold value below kCount, since it indexes the table unchecked; ComposeFoldPicture tests
// this first.
std::string FoldPictureName(const settings::CoreData& record) {
    const FoldPicture& picture = kFoldPictures[settings::Get<field::Fold>(record)];
    // Any direction other than inside counts as outside.
    const char* side =
        settings::Get<field::FoldDirection>(record) == values::FoldDirection::kInside ? "INSIDE" : "OUTSIDE";
    const std::uint8_t stitch = settings::Get<field::Stitch>(record);
    std::string name = "FOLDPREVIEW_IMG_";
    // The stitched names leave out the fold's own name, so TWO and HALF share
    // "FOLDPREVIEW_IMG_2STAPLEHALFINSIDE". Other stitch values go on to the plain name below.
    if (picture.stitched && stitch == values::Stitch::k2Positions) return name + "2STAPLEHALF" + side;
    if (picture.stitched && stitch == values::Stitch::k4Positions) return name + "4STAPLEHALF" + side;
    name += picture.name;
    // LETTER folded outside gives "FOLDPREVIEW_IMG_LETTEROUTSIDE", while ZLEGAL gets no side.
    return picture.sided ? name + side : name;
}

wxImage ComposeFoldPicture(const settings::CoreData& record) {
    const std::uint8_t fold = settings::Get<field::Fold>(record);
    // Must precede the name look-up: the second test keeps the index inside kFoldPictures.
    if (fold == values::Fold::kNone || fold >= values::Fold::kCount) return PreviewImage(kNoFoldPicture);
    const wxImage named = LoadResourceImage(wxString(FoldPictureName(record)).wc_str());
    return named.IsOk() ? named : PreviewImage(kNoFoldPicture);
}

}  // namespace

// Fold, fold direction and stitch decide the picture, so the key has to tell apart all the values
// of them that lead to different names.
wxImage BuildFoldPreview(const settings::CoreData& record) {
    return CachedPicture(FoldPreviewCache(), FoldPreviewKey(record), [&record] { return ComposeFoldPicture(record); });
}

}  // namespace kestrum
