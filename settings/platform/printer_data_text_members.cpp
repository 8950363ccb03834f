// The text members of PrinterHandle, over the printer-data text functions.
#include "settings/platform/printer_data_text.h"
#include "settings/platform/printer_handle.h"
#include "settings/util/utf8_wide_string.h"

namespace settings {

// Goes through UTF-8 because the shared function takes that and turns it back into UTF-16 for
// storage. The check for a usable printer is left to that function.
bool PrinterHandle::SetDataText(const char16_t* valueName, const char16_t* text) {
    Utf8WideString converted;
    converted.AssignWide(text != nullptr ? text : u"");
    if (converted.Utf8() == nullptr) return false;
    return SetPrinterDataString(this, valueName, converted.Utf8());
}

// Unlike GetPrinterDataString, which leaves its output alone on failure, this overwrites the text
// with an empty one when the read fails.
bool PrinterHandle::GetDataText(const char16_t* valueName, std::u16string* text) {
    if (text == nullptr) return GetPrinterDataString(this, valueName, nullptr);
    std::string utf8;
    const bool read = GetPrinterDataString(this, valueName, &utf8);
    Utf8WideString converted;
    converted.AssignUtf8(utf8.c_str());
    *text = converted.Wide() != nullptr ? std::u16string(converted.Wide()) : std::u16string();
    return read;
}

}  // namespace settings
