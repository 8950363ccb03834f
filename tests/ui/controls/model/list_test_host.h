// A list model over a host that measures every character 7 pixels wide in
// a font 13 pixels high, shows a client area of 300 x 200 pixels and
// records the repaints, scroll bars and events the model asks for.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/model/list_model.h"

namespace testing_support {

// Stands in for the window: it answers the model's questions with fixed or settable sizes and
// keeps what the model reports for the tests to read.
class ListTestHost : public kestrum::ListModelHost {
public:
    int MeasureTextWidth(const std::wstring& text) override { return 7 * static_cast<int>(text.size()); }
    // The height comes back negative, as Windows also writes a character height in a LOGFONT.
    int FontPixelHeight() override { return -13; }
    int ClientWidth() override { return clientWidth; }
    int ClientHeight() override { return clientHeight; }
    int NativeHeaderHeight() override { return 20; }
    bool ThemedGlyphs() override { return themedGlyphs; }
    int DropButtonWidth() override { return 16; }
    kestrum::ListColour WindowColour() override { return {255, 255, 255, 255, true}; }
    void Repaint(bool, const kestrum::ListRect*) override { ++repaints; }
    void ApplyScrollbar(kestrum::ListOrientation orientation, int position, int thumb, int range) override {
        // The orientation's number is the index, so its values must stay within the two bars. The
        // three functions below answer from the same entry, so the model reads back what it last
        // applied.
        Bar& bar = bars[static_cast<int>(orientation)];
        bar = {position, thumb, range};
        ++scrollbarCalls;
    }
    int WindowScrollPos(kestrum::ListOrientation orientation) override {
        return bars[static_cast<int>(orientation)].position;
    }
    int WindowScrollThumb(kestrum::ListOrientation orientation) override {
        return bars[static_cast<int>(orientation)].thumb;
    }
    int WindowScrollRange(kestrum::ListOrientation orientation) override {
        return bars[static_cast<int>(orientation)].range;
    }
    void PostSelectionChanged() override { ++selectionEvents; }
    void CheckToggled(int row, int column) override {
        // Recorded before the handler runs, so a toggle made inside the handler stands after the
        // one that caused it.
        toggled.emplace_back(row, column);
        if (onToggle) onToggle(row, column);
    }

    struct Bar {
        int position = 0;
        int thumb = 0;
        int range = 0;
    };
    // Plain members, so that a test can change a size before the model asks for it.
    int clientWidth = 300;
    int clientHeight = 200;
    bool themedGlyphs = true;
    int repaints = 0;
    int scrollbarCalls = 0;
    int selectionEvents = 0;
    Bar bars[2];
    std::vector<std::pair<int, int>> toggled;
    // Empty unless a test sets it, and then skipped.
    std::function<void(int, int)> onToggle;
};

// A model with its host; rows are filled with one text per column.
struct ListFixture {
    // Must stay before list: members are built in this order and destroyed in reverse, so the host
    // exists for as long as the list built on it.
    ListTestHost host;
    kestrum::ListModel list{host};

    void AddColumns(int count, int width) {
        for (int i = 0; i < count; ++i) {
            // Labels count from C0 in each call, whatever columns exist: behind a marker column,
            // C0 is column 1. The width therefore goes to the returned index, not to i.
            const int column = list.AppendColumn(L"C" + std::to_wstring(i), kestrum::DwCcListAlignment::Left, false);
            list.SetColumnWidth(column, width);
        }
    }
    // Fills column 0; cells in other columns stay unset and show their column's default.
    int AddRow(const std::wstring& text) {
        const int row = list.AppendRow(nullptr);
        list.SetCellText(row, 0, text);
        return row;
    }
    std::vector<std::wstring> Column0() const {
        std::vector<std::wstring> texts;
        // Counts hidden rows too, so the result has one text for each row of the model.
        for (int row = 0; row < list.GetRowCount(kestrum::DwCcListRowSet::All); ++row)
            texts.push_back(list.GetCellText(row, 0));
        return texts;
    }
};

}  // namespace testing_support
