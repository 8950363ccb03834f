// The list model's stable sort by one column: the order of two rows by the
// column's compare mode, a top-down merge sort of the rows, and the
// row indices the list keeps (selection, current and anchor rows, apply
// queue, hidden rows) carried over to the rows' new places.
#include <cerrno>
#include <cwchar>

#include "ui/controls/model/list_model.h"
#include "ui/controls/model/text_collation.h"

namespace kestrum {

namespace {

// The number a text starts with, white space skipped; 0 when it starts
// with none or the number is out of range.
double LeadingNumber(const std::wstring& text) {
    wchar_t* end = nullptr;
    errno = 0;
    const double value = std::wcstod(text.c_str(), &end);
    if (end == text.c_str() || errno == ERANGE) return 0;
    return value;
}

// What the comparison needs of one row, read once before sorting.
struct SortEntry {
    DwCcListCellKind kind = DwCcListCellKind::None;
    bool checked = false;
    double number = 0;
    std::wstring folded;
    DwCcListSortItem item;
};

class SortKey {
public:
    SortKey(const DwCcListColumn& column, bool descending)
        : mode_(column.compareMode), descending_(descending), function_(column.compareFunction) {}

    // Whether a must be placed after b.
    bool OrdersAfter(const SortEntry& a, const SortEntry& b) const {
        if (mode_ == DwCcListCompareMode::Custom && function_ != nullptr) {
            return descending_ ? (*function_)(a.item, b.item, true) : (*function_)(b.item, a.item, false);
        }
        const bool aCheck = a.kind == DwCcListCellKind::CheckBox;
        const bool bCheck = b.kind == DwCcListCellKind::CheckBox;
        if (aCheck != bCheck) return Before(b.kind, a.kind);
        if (aCheck) return Before(b.checked, a.checked);
        if (mode_ == DwCcListCompareMode::Number) return Before(b.number, a.number);
        return descending_ ? FoldedCollatesBefore(a.folded, b.folded) : FoldedCollatesBefore(b.folded, a.folded);
    }

    bool NeedsFoldedText() const { return mode_ == DwCcListCompareMode::Text; }

private:
    // Ascending: x after y when y < x; descending the other way round.
    template <class T>
    bool Before(const T& ascendingLower, const T& ascendingHigher) const {
        return descending_ ? ascendingHigher < ascendingLower : ascendingLower < ascendingHigher;
    }

    DwCcListCompareMode mode_;
    bool descending_;
    std::shared_ptr<DwCcListCompareFunction> function_;
};

// Sorts order[first, first + count) (positions into entries); the right
// half's front goes first only when the left half's front must be placed
// after it, so equal rows keep their order.
void MergeSortRows(std::vector<int>& order, std::vector<int>& scratch, std::size_t first, std::size_t count,
                   const SortKey& key, const std::vector<SortEntry>& entries) {
    if (count < 2) return;
    const std::size_t leftCount = count / 2;
    MergeSortRows(order, scratch, first, leftCount, key, entries);
    MergeSortRows(order, scratch, first + leftCount, count - leftCount, key, entries);
    std::size_t left = first;
    std::size_t right = first + leftCount;
    const std::size_t leftEnd = right;
    const std::size_t rightEnd = first + count;
    std::size_t out = 0;
    while (left < leftEnd && right < rightEnd) {
        if (key.OrdersAfter(entries[static_cast<std::size_t>(order[left])],
                            entries[static_cast<std::size_t>(order[right])])) {
            scratch[out++] = order[right++];
        } else {
            scratch[out++] = order[left++];
        }
    }
    while (left < leftEnd) scratch[out++] = order[left++];
    while (right < rightEnd) scratch[out++] = order[right++];
    std::copy(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(count),
              order.begin() + static_cast<std::ptrdiff_t>(first));
}

void Remap(std::vector<int>& indices, const std::vector<int>& newIndexOf) {
    for (int& index : indices) {
        if (index >= 0 && index < static_cast<int>(newIndexOf.size()))
            index = newIndexOf[static_cast<std::size_t>(index)];
    }
}

void RemapOne(int& index, const std::vector<int>& newIndexOf) {
    if (index >= 0 && index < static_cast<int>(newIndexOf.size())) index = newIndexOf[static_cast<std::size_t>(index)];
}

}  // namespace

void ListModel::SortByColumn(int column, bool descending, std::vector<int>* trackedRows) {
    const DwCcListColumn* sortColumn = Column(column);
    if (sortColumn == nullptr) return;
    sortColumn_ = column;
    sortDescending_ = descending;

    const SortKey key(*sortColumn, descending);
    const std::size_t count = rows_.size();
    std::vector<SortEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int row = static_cast<int>(i);
        SortEntry& entry = entries[i];
        entry.kind = GetCellKind(row, column);
        entry.checked = IsCellChecked(row, column);
        entry.item = {rows_[i]->value, rows_[i]->data, GetCellText(row, column)};
        entry.number = LeadingNumber(entry.item.text);
        if (key.NeedsFoldedText()) entry.folded = FoldForCollation(entry.item.text);
    }
    std::vector<int> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<int>(i);
    std::vector<int> scratch(count);
    MergeSortRows(order, scratch, 0, count, key, entries);

    std::deque<std::unique_ptr<DwCcListRow>> sorted;
    std::vector<int> newIndexOf(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto old = static_cast<std::size_t>(order[i]);
        newIndexOf[old] = static_cast<int>(i);
        sorted.push_back(std::move(rows_[old]));
    }
    rows_ = std::move(sorted);

    Remap(selectedRows_, newIndexOf);
    RemapOne(currentRow_, newIndexOf);
    RemapOne(anchorRow_, newIndexOf);
    Remap(applyQueue_, newIndexOf);
    Remap(hiddenRows_, newIndexOf);
    if (trackedRows != nullptr) Remap(*trackedRows, newIndexOf);
    RequestRepaint(true, nullptr);
}

void ListModel::ClearSort() {
    sortColumn_ = -1;
    sortDescending_ = false;
    RequestRepaint(true, nullptr);
}

}  // namespace kestrum
