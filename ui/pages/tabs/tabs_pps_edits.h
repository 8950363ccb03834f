// What the tab insertion page's controls do to the selected rows of its
// working list, and what they show and allow for a selection, without the
// toolkit: the page reads its controls, calls these and writes back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/page_entries/tab_insertion_model.h"

namespace kestrum {

// The current-page spin's range and the insertions spin's.
inline constexpr std::uint16_t kLastTabPage = 9999;
inline constexpr int kMinInsertions = 1;
inline constexpr int kMaxInsertions = 100;
// The section pages a sections text may name; the lowest go first.
inline constexpr std::uint64_t kMaxSectionPages = 100;
// The limits of the tab text, in code points, and of its lines.
inline constexpr std::size_t kMaxTabTextLength = 1000;
inline constexpr std::size_t kMaxTabTextLines = 3;
// The sections text: "9999" and a separator for each of 100 pages.
inline constexpr std::uint32_t kMaxSectionsTextLength = 500;

// One value over the selected rows: none seen yet, one common value, or
// differing values.
template <class T>
class CommonValue {
public:
    void See(const T& value) {
        if (state_ == State::kNone) {
            value_ = value;
            state_ = State::kCommon;
        } else if (state_ == State::kCommon && !(value_ == value)) {
            state_ = State::kMixed;
        }
    }
    bool IsCommon() const noexcept { return state_ == State::kCommon; }
    // The common value, or nothing.
    std::optional<T> Common() const { return IsCommon() ? std::optional<T>(value_) : std::nullopt; }

private:
    enum class State { kNone, kCommon, kMixed };
    State state_ = State::kNone;
    T value_{};
};

// What the selected rows have in common.
struct TabRowsSummary {
    unsigned selected = 0;
    CommonValue<std::uint16_t> page;
    CommonValue<std::uint8_t> pageMode;
    CommonValue<std::uint8_t> insertMode;
    CommonValue<std::uint8_t> tabSet;
    CommonValue<std::uint8_t> tabNumber;
    CommonValue<unsigned> sheets;
    CommonValue<std::string> text;
    bool allPageRows = true;
    bool allInserting = true;
    bool noBodyPageRows = true;
    bool allBodyPageRows = true;
};

// The selected rows (ascending) of the model's working list.
TabRowsSummary SummariseRows(rules::TabInsertionModel& model, std::span<const int> rows);

// Which editing controls a selection allows; tabImageShift is the record's
// TabImageShift being True.
struct TabControlStates {
    bool currentPage = false;
    bool pageMode = false;
    bool insert = false;
    bool insertions = false;
    bool tabType = false;
    bool tabPosition = false;
    bool tabText = false;
    bool deleteRows = false;

    friend bool operator==(const TabControlStates&, const TabControlStates&) = default;
};
TabControlStates ControlStatesFor(const TabRowsSummary& summary, bool tabImageShift);

// The entries owning the rows, once each, in row order.
std::vector<settings::PageException*> EntriesOfRows(rules::TabInsertionModel& model, std::span<const int> rows);

// Each edit changes the entries or tabs of the rows; those that reselect
// answer the entries they visited.
std::vector<settings::PageException*> SetPageMode(rules::TabInsertionModel& model, std::span<const int> rows,
                                                  std::uint8_t mode);
std::vector<settings::PageException*> SetInsertMode(rules::TabInsertionModel& model, std::span<const int> rows,
                                                    std::uint8_t mode, unsigned sheets);
// The entries get that many sheets (none while they insert nothing).
std::vector<settings::PageException*> SetInsertions(rules::TabInsertionModel& model, std::span<const int> rows,
                                                    unsigned sheets);
// The rows' own tabs (the entry's for a page row, the sheet's for a sheet
// row); SetTabSet answers the rows whose tab it changed.
std::vector<int> SetTabSet(rules::TabInsertionModel& model, std::span<const int> rows, std::uint8_t tabSet);
void SetTabNumber(rules::TabInsertionModel& model, std::span<const int> rows, std::uint8_t number);
void SetTabText(rules::TabInsertionModel& model, std::span<const int> rows, const std::string& utf8);

// The insertions spin's value as a sheet count: 1 without a positive value,
// at most 100.
unsigned SheetCountOf(std::optional<std::int32_t> spinValue);

// Whether an entry may move to the page: within 1 to 9999 and no
// single-page tab entry on it yet.
bool IsFreeTabPage(const rules::TabInsertionModel& model, std::int32_t page);

// The tab text as it is stored: line ends as "\n", at most three lines and
// 1000 code points. UTF-8 in and out.
std::string LimitTabText(const std::string& utf8);

// The sections text that the entries give, normalised ("1-3,10").
std::string NormalisedSectionsText(const rules::TabInsertionModel& model);

}  // namespace kestrum
