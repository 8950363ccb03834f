// The shadow file of a spooled job ("NNNNN.SHD" beside its spool file, see
// StartDocPrinterW): one line of name "=" value per field, in this order:
// JobId (decimal), Printer, Port, Document, Datatype. The texts are UTF-8
// with a backslash written "\\" and each control character (U+0000 to
// U+001F, U+007F to U+009F) written "\xHH", its code in two hexadecimal
// digits, so that no value can hold a line break and each text reads back
// as it was written.
//
// These are this system's own functions, for what serves a port and takes
// the spooler's jobs up; Windows code uses the spooler functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "winapi/types.h"

namespace winapi {

struct JobShadow {
    DWORD jobId = 0;
    std::string printer;
    std::string port;
    std::string document;
    std::string datatype;
};

std::string JobShadowText(const JobShadow& shadow);

// Nothing unless the text holds exactly the five fields, in order, each
// line ended by a line feed, with a job number from 1, well-formed escapes
// and no raw control character.
std::optional<JobShadow> ReadJobShadowText(std::string_view text);

}  // namespace winapi
