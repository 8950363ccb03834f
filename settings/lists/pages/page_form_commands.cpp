/*
 * Turns the page forms stored in a record into command texts. The decoded assignments are added
 * one by one to a text under construction, which moves to the result when the next command no
 * longer fits and once more at the end. A command too long for the room left is cut between
 * ranges, never inside one.
 */
#include "settings/lists/pages/page_form_commands.h"

#include "settings/lists/pages/page_range_text.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/number_text.h"

namespace settings {

namespace {

// Adds "id:1:pages" to the text being built, after a blank when it is not empty.
void AddCommand(std::string& current, const std::string& id, const std::string& pages) {
    if (!current.empty()) current += ' ';
    current += id + ":1:" + pages;
}

void Flush(std::string& current, std::vector<std::string>& texts) {
    if (current.empty()) return;
    texts.push_back(current);
    current.clear();
}

// Packs the ranges into pieces that fit beside `reserved` characters.
void AddInPieces(const PageFormAssignment& assignment, const std::string& id, std::size_t reserved,
                 std::string& current, std::vector<std::string>& texts) {
    // With a current text of 100 characters and a two-digit id, 106 are reserved and 150 remain.
    // The figure is not raised after a flush, so later pieces still fit.
    const std::size_t room = kMaxFormCommandLength - reserved;
    std::string piece;
    for (const PageRange& range : assignment.pages.ranges) {
        const std::string part = FormatPageRange(range);
        if (part.empty()) continue;
        const std::size_t comma = piece.empty() ? 0 : 1;
        if (part.size() + comma + piece.size() > room) {
            if (!piece.empty()) AddCommand(current, id, piece);
            // If the first range already fails to fit, there is no piece yet: only the earlier
            // text is closed and the range opens a new one.
            Flush(current, texts);
            piece.clear();
        }
        if (!piece.empty()) piece += ',';
        piece += part;
    }
    if (!piece.empty()) AddCommand(current, id, piece);
}

void AddAssignment(const PageFormAssignment& assignment, std::string& current, std::vector<std::string>& texts) {
    const std::string pages = FormatPageRanges(assignment.pages);
    if (pages.empty()) return;
    const std::string id = UInt32ToString(static_cast<std::uint32_t>(assignment.formId));
    // Runs twice at most, because an emptied text reserves just the id and three characters.
    for (;;) {
        std::string candidate = current;
        AddCommand(candidate, id, pages);
        if (candidate.size() <= kMaxFormCommandLength) {
            current = std::move(candidate);
            return;
        }
        // The 3 stands for ":1:", the 1 for the blank before the command.
        const std::size_t reserved = id.size() + (current.empty() ? 0 : 1) + current.size() + 3;
        if (reserved < kMaxFormCommandLength) {
            AddInPieces(assignment, id, reserved, current, texts);
            return;
        }
        // The text so far leaves no room: close it and try again in a new one.
        Flush(current, texts);
    }
}

}  // namespace

bool PageFormsToCommandTexts(const CoreData& record, std::vector<PageFormAssignment>& list,
                             std::vector<std::string>& texts) {
    list.clear();
    const auto forms = FieldBytes<field::PageSpecificForms>(record);
    DecodePageForms(forms.data(), forms.size(), list);
    const std::size_t before = texts.size();
    std::string current;
    for (const PageFormAssignment& assignment : list) {
        if (assignment.formId == kNoForm || assignment.pages.Empty()) continue;
        AddAssignment(assignment, current, texts);
    }
    Flush(current, texts);
    // The caller's vector may already hold texts, so only those added here count.
    return texts.size() - before <= kMaxFormCommandTexts;
}

}  // namespace settings
