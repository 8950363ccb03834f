// Painting a preview window: a white background with an image from the
// page centred or aligned on it, optionally with a caption in a corner.
#pragma once

#include <wx/event.h>
#include <wx/image.h>

namespace kestrum {

// Gives the image to draw for the area it may take.
using PreviewImageCallback = wxImage (*)(void* userData);
using AlignedPreviewImageCallback = wxImage (*)(void* userData, const wxSize& area);

// Paints the event's window with the image centred; the client size, or
// (0,0) when nothing was drawn.
wxSize PaintPreviewImage(wxPaintEvent& event, PreviewImageCallback callback, void* userData);

// Where an image of that size stands in the area by the alignment flags:
// centred without flags; else at the right (wxALIGN_RIGHT), in the middle
// (wxALIGN_CENTRE_HORIZONTAL) or at the left, and at the bottom
// (wxALIGN_BOTTOM), in the middle (wxALIGN_CENTRE_VERTICAL) or at the top.
wxPoint AlignedImagePosition(const wxSize& image, const wxSize& area, int alignment);

// As PaintPreviewImage with the image placed by the alignment flags, and a
// caption one point smaller than the window's font in the bottom left (no
// horizontal alignment) or right (wxALIGN_RIGHT) corner, moved by the
// offset; with wxALIGN_BOTTOM the caption's height is kept free below the
// image. Picture and caption keep a few pixels clear of the window's edges,
// where its frame is drawn. The area left for the image, or (0,0) when there
// is no image.
wxSize PaintAlignedPreviewImage(wxPaintEvent& event, AlignedPreviewImageCallback callback, void* userData,
                                int alignment, const wxString& caption, const wxPoint& captionOffset);

}  // namespace kestrum
