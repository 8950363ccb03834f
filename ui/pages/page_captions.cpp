/*
 * Looks up each caption's window by name below the page and hands its text row to TextsApp.
 */
#include "ui/pages/page_captions.h"

namespace kestrum {

void SetWindowCaptions(wxWindow& page, TextsApp& texts, std::span<const WindowCaption> captions) {
    for (const WindowCaption& caption : captions) {
        if (wxWindow* window = page.FindWindow(caption.name)) texts.SetWindowLabel(window, caption.row);
    }
}

}  // namespace kestrum
