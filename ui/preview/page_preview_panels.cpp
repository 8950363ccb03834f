// Painting a page's preview panels through the preview builders.
#include "ui/preview/page_preview_panels.h"

#include <cstring>
#include <memory>

#include "ui/controls/leaf/preview_paint.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/preview/cover_preview.h"
#include "ui/preview/fold_preview.h"
#include "ui/preview/picked_previews.h"
#include "ui/preview/preview_keys.h"
#include "ui/preview/print_position_preview.h"
#include "ui/preview/print_preview.h"
#include "ui/preview/shifting_preview.h"

namespace kestrum {

namespace {

// The print preview stands in the panel's bottom right corner, above its
// caption; the image-shift, print-position and perfect-binding pictures are
// centred (the perfect-binding picture keeps its own size, which without a
// binding mode is a small stack that would be lost in a corner).
constexpr int kBottomRight = wxALIGN_RIGHT | wxALIGN_BOTTOM;
constexpr int kCentred = 0;

using PlainBuilder = wxImage (*)(const settings::CoreData&);
using SizedBuilder = wxImage (*)(const settings::CoreData&, const wxSize&);

struct PreviewKind {
    PagePreview preview;
    PlainBuilder plain;  // null for a builder that takes the panel's size
    SizedBuilder sized;
    int alignment;  // the aligned paint's placement; -1 for a centred plain paint
    PreviewFieldList fields;
};

wxImage PerfectBindingForArea(const settings::CoreData& record, const wxSize&) {
    return BuildPerfectBindingPreview(record);
}

wxImage PrintPreviewForArea(const settings::CoreData& record, const wxSize& area) {
    wxImage fitted;
    return ComposePrintPreview(fitted, record, area);
}

constexpr PreviewKind kKinds[] = {
    {PagePreview::kFold, BuildFoldPreview, nullptr, -1, FoldPreviewFields},
    {PagePreview::kCollate, BuildCollatePreview, nullptr, -1, CollatePreviewFields},
    {PagePreview::kShifting, nullptr, BuildShiftingPreview, kCentred, ShiftingPreviewFields},
    {PagePreview::kPrintPosition, nullptr, BuildPrintPositionPreview, kCentred, PrintPositionPreviewFields},
    {PagePreview::kForms, BuildFormsPreview, nullptr, -1, FormsPreviewFields},
    {PagePreview::kCover, BuildCoverPreview, nullptr, -1, CoverPreviewFields},
    {PagePreview::kPerfectBinding, nullptr, PerfectBindingForArea, kCentred, PerfectBindingPreviewFields},
    {PagePreview::kPrint, nullptr, PrintPreviewForArea, kBottomRight, AddPrintPreviewFields},
};

const PreviewKind& KindOf(PagePreview preview) {
    for (const PreviewKind& kind : kKinds)
        if (kind.preview == preview) return kind;
    return kKinds[0];
}

// What a paint hands the painter back through its user data.
struct PanelSource {
    const PreviewKind* kind;
    PreviewRecordSource record;
    PreviewCaptionSource caption;

    wxString Caption() const { return caption ? caption() : wxString(); }

    static wxImage Plain(void* data) {
        const auto* source = static_cast<const PanelSource*>(data);
        return source->kind->plain(source->record());
    }
    static wxImage Sized(void* data, const wxSize& area) {
        const auto* source = static_cast<const PanelSource*>(data);
        return source->kind->sized(source->record(), area);
    }
};

}  // namespace

PreviewFieldList PagePreviewFields(PagePreview preview) { return KindOf(preview).fields; }

void BindPagePreview(wxWindow* panel, PagePreview preview, PreviewRecordSource record, PreviewCaptionSource caption) {
    if (panel == nullptr || !record) return;
    auto source = std::make_shared<PanelSource>(PanelSource{&KindOf(preview), std::move(record), std::move(caption)});
    panel->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    panel->Bind(wxEVT_PAINT, [source](wxPaintEvent& event) {
        if (source->kind->plain != nullptr) PaintPreviewImage(event, PanelSource::Plain, source.get());
        else
            PaintAlignedPreviewImage(event, PanelSource::Sized, source.get(), source->kind->alignment,
                                     source->Caption(), wxPoint(0, 0));
    });
}

int BindPagePreviews(wxWindow* page, const char* pageClass, const PreviewRecordSource& record) {
    int bound = 0;
    for (const PagePreviewPanel& entry : kPagePreviewPanels) {
        if (std::strcmp(entry.pageClass, pageClass) != 0) continue;
        wxWindow* panel = FindWindowByNameAndClass(page, entry.panelName, nullptr);
        if (panel == nullptr) continue;
        BindPagePreview(panel, entry.preview, record);
        ++bound;
    }
    return bound;
}

}  // namespace kestrum
