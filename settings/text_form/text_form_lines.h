// Splitting a text form into its (name, value) pairs: a name runs to the
// first "=", its value to the next line feed. Nothing is trimmed or folded;
// a line without "=" becomes the front of the next line's name.
#pragma once

#include <string_view>

#include "settings/text_form/text_form_writer.h"

namespace settings {

// Calls handle(name, value) for every complete pair in text order. Returns
// true when the text ends with a complete line, false when it ends in an
// incomplete one (no "=", or no line feed after the last value), whose part
// is not handed on. An empty text counts as incomplete.
template <class Handler>
bool ForEachTextFormLine(std::string_view text, Handler&& handle) {
    while (true) {
        const std::size_t nameEnd = text.find(kTextFormNameSeparator);
        if (nameEnd == std::string_view::npos) return false;
        const std::string_view name = text.substr(0, nameEnd);
        text.remove_prefix(nameEnd + 1);
        const std::size_t valueEnd = text.find(kTextFormLineSeparator);
        if (valueEnd == std::string_view::npos) return false;
        const std::string_view value = text.substr(0, valueEnd);
        text.remove_prefix(valueEnd + 1);
        handle(name, value);
        if (text.empty()) return true;
    }
}

}  // namespace settings
