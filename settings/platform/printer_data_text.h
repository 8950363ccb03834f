// Printer data that holds text: stored as REG_SZ (UTF-16 with its
// terminator), handed to the caller as UTF-8.
#pragma once

#include <string>

#include "settings/platform/printer_handle.h"

namespace settings {

// Stores the UTF-8 text (null counts as empty) as REG_SZ. A text that is
// not well-formed UTF-8 is refused: false, and the stored value stays.
bool SetPrinterDataString(PrinterHandle* printer, const char16_t* valueName, const char* text);

// Reads a value of any length. REG_SZ and REG_EXPAND_SZ values are
// converted to UTF-8 (a text that is not well-formed UTF-16 gives the
// empty text); a value of another type is taken as narrow text up to its
// first zero byte. False when the value cannot be read, or grew between
// the two reads a long value takes.
bool GetPrinterDataString(PrinterHandle* printer, const char16_t* valueName, std::string* text);

}  // namespace settings
