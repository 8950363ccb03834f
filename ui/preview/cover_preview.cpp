// The cover picture: the front cover on the left, the back cover on the
// right, each picture named by its tray, printing, duplex and inserter.
#include "ui/preview/cover_preview.h"

#include <algorithm>
#include <string>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/preview/image_operations.h"
#include "ui/preview/preview_caches.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Front and back covers are named by the same rules: their trays share the
// value None.
static_assert(int{values::FrontCoverTray::kNone} == int{values::BackCoverTray::kNone});
// CoverPictureName compares the inserter tray of either cover with the front cover's None, which
// holds for the back cover only while these two values agree.
static_assert(int{values::PIFrontCoverTray::kNone} == int{values::PIBackCoverTray::kNone});

// Builds the resource name from its parts in a fixed order. A back cover without a tray, with
// duplex 1 and an inserter tray set, gives "COVER_IMG_OFFDUPLEXPIB".
template <class Tray, class Printed, class InserterTray>
std::string CoverPictureName(const settings::CoreData& record, char side) {
    std::string name = "COVER_IMG_";
    // Without a tray the printed setting has no effect on the name.
    if (settings::Get<Tray>(record) == values::FrontCoverTray::kNone) name += "OFF";
    else name += settings::Get<Printed>(record) == 1 ? "PRINTED" : "BLANK";
    if (settings::Get<field::Duplex>(record) == 1) name += "DUPLEX";
    // Tested apart from the cover tray, so an inserter cover shows even when the name says OFF.
    if (settings::Get<InserterTray>(record) != values::PIFrontCoverTray::kNone) name += "PI";
    return name + side;
}

wxImage OpaqueWhitePixel() {
    wxImage pixel(1, 1, false);
    pixel.SetRGB(0, 0, 255, 255, 255);
    return pixel;
}

wxImage ComposeCoverPicture(const settings::CoreData& record) {
    const std::string frontName =
        CoverPictureName<field::FrontCoverTray, field::FrontCoverPrinted, field::PIFrontCoverTray>(record, 'F');
    const std::string backName =
        CoverPictureName<field::BackCoverTray, field::BackCoverPrinted, field::PIBackCoverTray>(record, 'B');
    const wxImage front = LoadResourceImage(wxString(frontName).wc_str());
    const wxImage back = LoadResourceImage(wxString(backName).wc_str());
    // One missing picture replaces the whole result; a lone cover is never shown.
    if (!front.IsOk() || !back.IsOk()) return OpaqueWhitePixel();
    const int width = front.GetWidth() + back.GetWidth();
    const int height = std::max(front.GetHeight(), back.GetHeight());
    wxImage canvas(width, height, false);
    // The canvas was created without clearing its pixels, so this call must come before the
    // pastes: it fills the canvas with transparent white.
    MakeTransparentCanvas(canvas);
    // The lower picture is centred vertically: heights 100 and 60 give a canvas of 100 and put the
    // second at y = 20.
    PasteWithAlpha(front, canvas, 0, (height - front.GetHeight()) / 2);
    PasteWithAlpha(back, canvas, width - back.GetWidth(), (height - back.GetHeight()) / 2);
    return canvas;
}

}  // namespace

// The key must change with every field the two names read, or an older picture would be shown for
// the new settings. The lambda holds the record by reference and so must not be kept beyond this
// call.
wxImage BuildCoverPreview(const settings::CoreData& record) {
    return CachedPicture(CoverPreviewCache(), CoverPreviewKey(record),
                         [&record] { return ComposeCoverPicture(record); });
}

}  // namespace kestrum
