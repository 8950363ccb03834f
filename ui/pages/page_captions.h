// The captions of a page's group boxes and other fixed windows: each found
// by name below the page and given a text row, which then follows the
// language.
#pragma once

#include <wx/window.h>

#include <cstdint>
#include <span>

#include "ui/app/texts_app.h"

namespace kestrum {

struct WindowCaption {
    const char* name;
    std::uint64_t row;
};

// A window the page does not have is left out.
void SetWindowCaptions(wxWindow& page, TextsApp& texts, std::span<const WindowCaption> captions);

}  // namespace kestrum
