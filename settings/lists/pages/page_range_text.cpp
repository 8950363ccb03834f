#include "settings/lists/pages/page_range_text.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "settings/util/number_text.h"
#include "settings/util/page_range_filter.h"
#include "settings/util/text.h"

namespace settings {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSeparator(char c) { return c == ';' || c == ',' || c == '-' || c == ' '; }

std::string KeepPageRangeCharacters(const std::string& text) {
    std::string kept;
    for (const char c : text) {
        if (IsPageRangeCharacter(static_cast<unsigned char>(c))) kept += c;
    }
    return kept;
}

// Every run of one separator character shrinks to a single one, so that a
// doubled separator never leaves an empty item behind.
std::string CollapseSeparatorRuns(const std::string& text) {
    std::string collapsed;
    for (const char c : text) {
        if (!collapsed.empty() && collapsed.back() == c && IsSeparator(c)) continue;
        collapsed += c;
    }
    return collapsed;
}

// One pass from the left: leading zeros and lone zeros go, separators at
// either end go, ";" becomes ",", a blank between two digits becomes "," and
// any other blank goes. A character's neighbours are those of the text as
// repaired so far on its left and as typed on its right.
std::string RepairCharacters(const std::string& text) {
    std::string repaired;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool afterDigit = !repaired.empty() && IsDigit(repaired.back());
        if (c == '0' && !afterDigit) {
            while (i + 1 < text.size() && text[i + 1] == '0') ++i;
            continue;
        }
        if (IsDigit(c)) {
            repaired += c;
            continue;
        }
        const bool atLast = i + 1 == text.size();
        if (repaired.empty() || atLast) continue;
        if (c == ';') {
            repaired += ',';
        } else if (c == ' ') {
            if (afterDigit && IsDigit(text[i + 1])) repaired += ',';
        } else {
            repaired += c;
        }
    }
    return repaired;
}

// One item between commas: "n", "a-b"; a further "-" starts the second number
// afresh; a number without digits counts as 1; a number that passes the
// highest page stays there and ignores the rest of its digits.
PageRange ItemRange(std::string_view item) {
    std::optional<std::uint16_t> numbers[2];
    std::size_t current = 0;
    bool capped = false;
    for (const char c : item) {
        if (c == '-') {
            current = 1;
            numbers[1].reset();
            capped = false;
        } else if (IsDigit(c) && !capped) {
            const std::uint32_t value = std::uint32_t{numbers[current].value_or(0)} * 10 + (c - '0');
            capped = value > kMaxPage;
            numbers[current] = static_cast<std::uint16_t>(std::min<std::uint32_t>(value, kMaxPage));
        }
    }
    const std::uint16_t a = numbers[0].value_or(1);
    if (current == 0) return {a, a};
    const std::uint16_t b = numbers[1].value_or(1);
    return {std::min(a, b), std::max(a, b)};
}

void AppendItems(std::string_view text, PageRangeList& list) {
    if (text.empty()) return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        list.ranges.push_back(ItemRange(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

std::uint64_t RangeSize(const PageRange& range) { return std::uint64_t{range.last} - range.first + 1; }

// Drops the lowest pages of a normalised list until at most `limit` remain.
void KeepHighestPages(PageRangeList& list, std::uint64_t limit) {
    std::uint64_t total = 0;
    for (const PageRange& range : list.ranges) total += RangeSize(range);
    if (total <= limit) return;
    std::uint64_t surplus = total - limit;
    while (!list.Empty() && RangeSize(list.ranges.front()) <= surplus) {
        surplus -= RangeSize(list.ranges.front());
        list.ranges.pop_front();
    }
    // What is left of the surplus is smaller than the first range.
    if (!list.Empty()) list.ranges.front().first += static_cast<std::uint16_t>(surplus);
}

}  // namespace

std::string ParsePageRanges(const std::string& text, PageRangeList* list, std::uint64_t limit) {
    PageRangeList scratch;
    PageRangeList& pages = list != nullptr ? *list : scratch;
    pages.ranges.clear();

    std::string typed = text;
    TrimWhitespace(typed);
    const std::string repaired = RepairCharacters(CollapseSeparatorRuns(KeepPageRangeCharacters(typed)));
    AppendItems(repaired, pages);
    pages.Normalize();
    if (limit != kNoPageLimit) KeepHighestPages(pages, limit);
    return FormatPageRanges(pages);
}

std::string FormatPageRange(const PageRange& range) {
    const PageRange ordered = range.Ordered();
    if (ordered.first == 0 || ordered.last > kMaxPage) return {};
    if (ordered.first == ordered.last) return UInt64ToString(ordered.first);
    return UInt64ToString(ordered.first) + "-" + UInt64ToString(ordered.last);
}

std::string FormatPageRanges(const PageRangeList& list) {
    std::string text;
    for (const PageRange& range : list.ranges) {
        const std::string part = FormatPageRange(range);
        if (part.empty()) continue;
        if (!text.empty()) text += ',';
        text += part;
    }
    return text;
}

}  // namespace settings
