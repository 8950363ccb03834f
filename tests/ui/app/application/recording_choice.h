// Test support: a choice control as the application's choice bindings see
// it, its items kept in plain lists and its selection events counted.
#pragma once

#include <wx/window.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/app/bindings/bound_choice.h"

namespace testing_support {

// Bindings reach it through the BoundChoice interface, while tests read and set the public fields
// directly. Positions are indexes into items, with -1 for none.
class RecordingChoice final : public wxWindow, public kestrum::BoundChoice {
public:
    struct Item {
        wxString text;
        std::uint64_t key;
        std::string valueName;
    };

    // The fixed items are there before any binding appends its own, as in a control that has
    // entries from the start.
    explicit RecordingChoice(wxWindow* parent, std::vector<Item> fixed = {})
        : wxWindow(parent, wxID_ANY), items(std::move(fixed)) {}

    wxWindow& ChoiceWindow() override { return *this; }
    std::int64_t ItemCount() const override { return static_cast<std::int64_t>(items.size()); }
    // Gives the first item with the key, should several share it, and -1 if there is none.
    std::int64_t FindItemByKey(std::uint64_t key) const override {
        for (std::size_t item = 0; item < items.size(); ++item) {
            if (items[item].key == key) return static_cast<std::int64_t>(item);
        }
        return -1;
    }
    // A position outside the list throws std::out_of_range instead of reading a wrong item.
    wxString ItemText(std::int64_t item) const override { return items.at(Index(item)).text; }
    std::string ItemValueName(std::int64_t item) const override { return items.at(Index(item)).valueName; }
    // Tells whether the text was replaced, so an equal text counts as no change.
    bool SetItemTextIfChanged(std::int64_t item, const wxString& text) override {
        if (items.at(Index(item)).text == text) return false;
        items[Index(item)].text = text;
        return true;
    }
    void AppendItem(const wxString& text, std::uint64_t key, const std::string& valueName) override {
        items.push_back({text, key, valueName});
    }
    // The item must exist, as erase() does not check. With three items and selection 2, deleting
    // one leaves two, so the selection is past the end and becomes -1.
    void DeleteItem(std::int64_t item) override {
        items.erase(items.begin() + item);
        if (selection >= ItemCount()) selection = -1;
    }
    std::int64_t Selection() const override { return selection; }
    // The event is counted whenever notify is set, even if the item was already selected.
    void SetSelectionNotify(std::int64_t item, bool notify) override {
        selection = item;
        if (notify) ++selectionEvents;
    }

    std::vector<wxString> Texts() const {
        std::vector<wxString> texts;
        for (const Item& item : items) texts.push_back(item.text);
        return texts;
    }

    std::vector<Item> items;
    std::int64_t selection = -1;
    int selectionEvents = 0;

private:
    // A position of -1 becomes the largest size_t, which at() then rejects.
    static std::size_t Index(std::int64_t item) { return static_cast<std::size_t>(item); }
};

}  // namespace testing_support
