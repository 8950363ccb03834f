// The label layout of the controls that wrap their labels to their width
// (static text, radio button, check box, bitmap button): the wrapped text
// measured in the window's font, the width of a check box's or radio
// button's indicator, and the minimum height the wrapped text needs.
#pragma once

#include <wx/dc.h>
#include <wx/window.h>

namespace kestrum {

// The text wrapped into lines of at most `maxWidth`, measured in the DC's
// font; a null DC or an empty text is returned unchanged.
wxString WrapTextToWidth(wxDC* dc, const wxString& text, unsigned maxWidth);
// The same measured in the window's font; the text unchanged without a
// window.
wxString WrapWindowLabel(wxWindow* window, const wxString& text, unsigned maxWidth);

// The width of the box or circle with its gap to the text, for a check box
// or a radio button; 0 for any other window. Measured once per process on
// a first check box and a first radio button; 19 and 18 until then.
int GetLabelIndicatorWidth(wxWindow* window);

// The height the wrapped text takes over `width` in the window's font.
int WrappedTextHeight(wxWindow* window, const wxString& wrapped, int width);

// The width of the label's widest piece that a line cannot break, in the
// window's font: a word, or a character of a script without blanks.
int WidestUnbrokenWidth(wxWindow* window, const wxString& text);
// Raises the window's minimum width (keeping its minimum height) to the
// width when it is below, then relays it out; true when it changed. A
// toggle so keeps room for its longest word beside its indicator.
bool ApplyMinimumWidth(wxWindow* window, int width);

// Gives the window the height as its minimum height (keeping the minimum
// width) when it is above 1 and differs, then relays it out; true when it
// changed.
bool ApplyWrappedHeight(wxWindow* window, int height);

}  // namespace kestrum
