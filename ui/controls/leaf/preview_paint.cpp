#include "ui/controls/leaf/preview_paint.h"

#include <wx/dcbuffer.h>
#include <wx/window.h>

#include "ui/controls/leaf/object_cast.h"

namespace kestrum {

namespace {

constexpr int kVerticalAlignment = wxALIGN_BOTTOM | wxALIGN_CENTRE_VERTICAL;
constexpr int kHorizontalAlignment = wxALIGN_RIGHT | wxALIGN_CENTRE_HORIZONTAL;

// An aligned picture and its caption keep this far from the window's edges:
// the themed frame of a preview window is drawn over the rim of its client
// area, and a picture put flush in a corner would cover it.
constexpr int kFrameMargin = 4;

void ClearWhite(wxDC& dc) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
}

void DrawCentred(wxDC& dc, const wxImage& image, const wxSize& area) {
    dc.DrawBitmap(wxBitmap(image), (area.GetWidth() - image.GetWidth()) / 2, (area.GetHeight() - image.GetHeight()) / 2,
                  true);
}

// The offset of the image along one side: at the start, in the middle or at
// the end of the free length.
int AlignedOffset(int freeLength, int bits, int endBit, int centreBit) {
    if ((bits & centreBit) != 0) return freeLength / 2;
    return bits == endBit ? freeLength : 0;
}

// The part of the client area an aligned picture and its caption may take.
wxRect InsideFrame(const wxSize& client) {
    wxRect inside(client);
    if (inside.GetWidth() > 2 * kFrameMargin && inside.GetHeight() > 2 * kFrameMargin) inside.Deflate(kFrameMargin);
    return inside;
}

}  // namespace

wxPoint AlignedImagePosition(const wxSize& image, const wxSize& area, int alignment) {
    const wxSize free = area - image;
    if (alignment == 0) return {free.GetWidth() / 2, free.GetHeight() / 2};
    return {AlignedOffset(free.GetWidth(), alignment & kHorizontalAlignment, wxALIGN_RIGHT, wxALIGN_CENTRE_HORIZONTAL),
            AlignedOffset(free.GetHeight(), alignment & kVerticalAlignment, wxALIGN_BOTTOM, wxALIGN_CENTRE_VERTICAL)};
}

wxSize PaintPreviewImage(wxPaintEvent& event, PreviewImageCallback callback, void* userData) {
    auto* window = ObjectAs<wxWindow>(event.GetEventObject());
    if (window == nullptr) return {0, 0};
    wxBufferedPaintDC dc(window);
    ClearWhite(dc);
    const wxImage image = callback != nullptr ? callback(userData) : wxImage();
    if (!image.IsOk()) return {0, 0};
    const wxSize client = window->GetClientSize();
    DrawCentred(dc, image, client);
    return client;
}

wxSize PaintAlignedPreviewImage(wxPaintEvent& event, AlignedPreviewImageCallback callback, void* userData,
                                int alignment, const wxString& caption, const wxPoint& captionOffset) {
    auto* window = ObjectAs<wxWindow>(event.GetEventObject());
    if (window == nullptr || callback == nullptr) return {0, 0};
    wxBufferedPaintDC dc(window);
    ClearWhite(dc);
    const wxRect inside = InsideFrame(window->GetClientSize());
    wxSize area = inside.GetSize();
    const wxSize extent = dc.GetTextExtent(caption);
    const bool showsCaption = alignment != 0 && !caption.empty() && window->GetFont().IsOk();
    if (showsCaption) {
        wxFont smaller = window->GetFont();
        smaller.SetPointSize(smaller.GetPointSize() - 1);
        dc.SetFont(smaller);
        if ((alignment & kVerticalAlignment) == wxALIGN_BOTTOM) area.DecBy(0, extent.GetHeight());
    }
    const wxImage image = callback(userData, area);
    if (!image.IsOk()) return {0, 0};
    dc.DrawBitmap(wxBitmap(image), inside.GetTopLeft() + AlignedImagePosition(image.GetSize(), area, alignment), true);
    const int horizontal = alignment & kHorizontalAlignment;
    if (showsCaption && horizontal != wxALIGN_CENTRE_HORIZONTAL) {
        const int left = horizontal == wxALIGN_RIGHT ? inside.GetRight() + 1 - extent.GetWidth() : inside.GetLeft();
        const wxRect box(left + captionOffset.x, inside.GetBottom() + 1 - extent.GetHeight() + captionOffset.y,
                         extent.GetWidth(), extent.GetHeight());
        dc.DrawLabel(caption, box, wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL);
    }
    return area;
}

}  // namespace kestrum
