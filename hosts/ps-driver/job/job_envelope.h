// A spooled job taken apart as the device's PJL reader takes it: the
// universal exit, the PJL command lines up to the switch to PostScript, the
// PostScript, and the closing universal exit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace psdriver {

struct PjlSetting {
    std::string key;
    std::string value;
    bool quoted;
};

struct JobEnvelope {
    // Every PJL line without its CR LF, the first "@PJL" and the language
    // switch included.
    std::vector<std::string> lines;
    // The "@PJL SET" lines in order.
    std::vector<PjlSetting> settings;
    std::string postscript;
};

// Nothing, with the reason in `error`, unless the job begins with the
// universal exit and "@PJL", each line up to "@PJL ENTER LANGUAGE =
// POSTSCRIPT" is one command that begins with "@PJL" and ends in CR LF with
// no other control character than tab, each "@PJL SET" line is KEY=VALUE
// with a bare value or one quoted string, and the job ends with the
// universal exit.
std::optional<JobEnvelope> ParseJobEnvelope(std::string_view job, std::string& error);

}  // namespace psdriver
