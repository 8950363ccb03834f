// The print-position picture: the grey sheet moved on the tray towards the
// lead or rear edge, with the feed arrow on top.
#include "ui/preview/print_position_preview.h"

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/preview/image_operations.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_images.h"

namespace kestrum {

namespace {

namespace values = settings::values;

wxPoint SheetOffset(std::uint8_t position) {
    if (position == values::PrintPosition::kLeft) return wxPoint(-10, 6);
    if (position == values::PrintPosition::kRight) return wxPoint(10, -6);
    return wxPoint(0, 0);
}

// A tray picture without alpha is made opaque first: pasting a picture with
// alpha onto it would otherwise turn it transparent white.
wxImage TrayCanvas() {
    wxImage tray = PrivateCopy(PreviewImage("PRINTPOS_IMG_TRAY"));
    if (tray.IsOk() && !tray.HasAlpha()) tray.InitAlpha();
    return tray;
}

wxImage ComposePrintPositionPicture(const settings::CoreData& record) {
    wxImage tray = TrayCanvas();
    const wxPoint offset = SheetOffset(settings::Get<settings::field::PrintPosition>(record));
    PasteWithAlpha(PreviewImage("PRINTPOS_IMG_GRAY"), tray, offset.x, offset.y);
    PasteWithAlpha(PreviewImage("PRINTPOS_IMG_ARROW"), tray, 0, 0);
    return tray;
}

}  // namespace

wxImage BuildPrintPositionPreview(const settings::CoreData& record, const wxSize& size) {
    return CachedScaledPicture(PrintPositionPreviewCache(), PrintPositionPreviewKey(record), size,
                               [&record] { return ComposePrintPositionPicture(record); });
}

}  // namespace kestrum
