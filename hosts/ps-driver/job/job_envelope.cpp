/*
 * Checks a spooled job and splits it into PJL lines, settings and PostScript. ParseJobEnvelope
 * strips the universal exit from both ends, then takes one CR LF line at a time until the language
 * switch, passing SET lines to ParseSetting on the way. The first violation stops the parse with a
 * message in error and no result. The returned envelope holds copies, so it can outlive the job's
 * text.
 */
#include "hosts/ps-driver/job/job_envelope.h"

#include <algorithm>

namespace psdriver {

namespace {

constexpr std::string_view kUniversalExit = "\x1B%-12345X";
constexpr std::string_view kLanguageSwitch = "@PJL ENTER LANGUAGE = POSTSCRIPT";
constexpr std::string_view kSetPrefix = "@PJL SET ";

bool IsControl(char c) {
    // char may be signed, and a byte from 0x80 up would then be negative and pass for a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool IsPjlCommand(std::string_view line) { return line == "@PJL" || line.starts_with("@PJL "); }

bool IsKeyCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::optional<PjlSetting> ParseSetting(std::string_view line, std::string& error) {
    // The caller has checked the prefix. "@PJL SET RESOLUTION=600" gives the key RESOLUTION and
    // the bare value 600; "KEY = 1" is refused, as a blank is no key character, while "KEY="
    // passes with an empty value.
    line.remove_prefix(kSetPrefix.size());
    const std::size_t equals = line.find('=');
    const std::string_view key = line.substr(0, equals);
    if (equals == std::string_view::npos || key.empty() || !std::all_of(key.begin(), key.end(), IsKeyCharacter)) {
        error = "malformed key in: " + std::string(line);
        return std::nullopt;
    }
    std::string_view value = line.substr(equals + 1);
    const bool quoted = !value.empty() && value.front() == '"';
    if (quoted) {
        if (value.size() < 2 || value.back() != '"' ||
            value.substr(1, value.size() - 2).find('"') != std::string_view::npos) {
            error = "malformed quoted value in: " + std::string(line);
            return std::nullopt;
        }
        value = value.substr(1, value.size() - 2);
    } else if (value.find_first_of(" \t\"") != std::string_view::npos) {
        error = "bare value with a blank or quote in: " + std::string(line);
        return std::nullopt;
    }
    return PjlSetting{std::string(key), std::string(value), quoted};
}

}  // namespace

std::optional<JobEnvelope> ParseJobEnvelope(std::string_view job, std::string& error) {
    if (!job.starts_with(kUniversalExit)) {
        error = "the job does not begin with the universal exit";
        return std::nullopt;
    }
    // A job that is a single universal exit both begins and ends with it; without the size test
    // the length computed below would wrap around.
    if (!job.ends_with(kUniversalExit) || job.size() < 2 * kUniversalExit.size()) {
        error = "the job does not end with the universal exit";
        return std::nullopt;
    }
    JobEnvelope envelope;
    std::string_view rest = job.substr(kUniversalExit.size(), job.size() - 2 * kUniversalExit.size());
    for (;;) {
        const std::size_t end = rest.find("\r\n");
        if (end == std::string_view::npos) {
            error = "the PJL part ends before the switch to PostScript";
            return std::nullopt;
        }
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 2);
        // Lines are cut at CR LF pairs, so a lone CR or LF is still inside the line here and is
        // refused as a control character.
        if (!IsPjlCommand(line) || std::any_of(line.begin(), line.end(), IsControl)) {
            error = "not one PJL command: " + std::string(line);
            return std::nullopt;
        }
        envelope.lines.emplace_back(line);
        if (line == kLanguageSwitch) break;
        if (line.starts_with(kSetPrefix)) {
            std::optional<PjlSetting> setting = ParseSetting(line, error);
            if (!setting) return std::nullopt;
            envelope.settings.push_back(std::move(*setting));
        }
    }
    // The loop stores each line before it can break, so there is a first line to look at.
    if (envelope.lines.front() != "@PJL") {
        error = "the universal exit is not followed by @PJL";
        return std::nullopt;
    }
    envelope.postscript = std::string(rest);
    return envelope;
}

}  // namespace psdriver
