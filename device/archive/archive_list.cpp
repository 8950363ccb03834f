/*
 * Turns tab-separated text, one form per line, into records sorted by job id. Text is cut into
 * lines and each line into fields by the same splitter; a line that does not parse is dropped
 * without stopping the rest.
 */
#include "device/archive/archive_list.h"

#include <algorithm>
#include <optional>

namespace device {
namespace {

// Runs of separators count as one and pieces are never empty, so "\r\n" makes no blank line, but
// an empty column vanishes and later fields move up.
std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view separators) {
    std::vector<std::u16string> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t begin = text.find_first_not_of(separators, at);
        if (begin == std::u16string_view::npos) break;
        std::size_t end = text.find_first_of(separators, begin);
        if (end == std::u16string_view::npos) end = text.size();
        pieces.emplace_back(text.substr(begin, end - begin));
        at = end;
    }
    return pieces;
}

std::optional<std::uint32_t> WholeNumber(const std::u16string& field) {
    if (field.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char16_t c : field) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // The limit is tested after each digit, so the 64-bit value stays far below overflow
        // however long the field is.
        value = value * 10 + static_cast<std::uint64_t>(c - u'0');
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<FormRecord> ParseLine(const std::u16string& line) {
    std::vector<std::u16string> fields = Split(line, u"\t");
    if (fields.size() < 3) return std::nullopt;
    std::optional<std::uint32_t> id = WholeNumber(fields[0]);
    std::optional<std::uint32_t> pages = WholeNumber(fields[2]);
    if (!id || !pages) return std::nullopt;
    FormRecord record;
    record.jobId = *id;
    record.name = fields[1];
    record.pageCount = *pages;
    if (fields.size() > 3) record.pageSize = fields[3];
    // Only a fifth field of exactly "600" gives 0; a missing one gives 1.
    record.highResolution = fields.size() > 4 && fields[4] == u"600" ? 0 : 1;
    return record;
}

}  // namespace

std::vector<FormRecord> ParseArchiveList(const std::u16string& text) {
    std::vector<FormRecord> records;
    for (const std::u16string& line : Split(text, u"\r\n")) {
        if (std::optional<FormRecord> record = ParseLine(line)) records.push_back(std::move(*record));
    }
    // Records with equal ids keep their order in the text.
    std::stable_sort(records.begin(), records.end(),
                     [](const FormRecord& a, const FormRecord& b) { return a.jobId < b.jobId; });
    return records;
}

std::optional<std::vector<FormRecord>> ReadArchiveList(const std::u16string& text) {
    std::vector<FormRecord> records = ParseArchiveList(text);
    // Blank text is a valid empty list; text with lines but no usable record is a failure.
    if (records.empty() && !Split(text, u"\r\n").empty()) return std::nullopt;
    return records;
}

}  // namespace device
