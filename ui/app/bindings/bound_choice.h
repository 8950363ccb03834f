// What the application's own choice bindings (the tray label of the
// automatic bin, the tone-curve choice) ask of a choice control whose items
// carry a key and a value name. The control library's choice implements it.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>
#include <string>

namespace kestrum {

class BoundChoice {
public:
    virtual wxWindow& ChoiceWindow() = 0;
    virtual std::int64_t ItemCount() const = 0;
    // The first item with the key; -1 when none.
    virtual std::int64_t FindItemByKey(std::uint64_t key) const = 0;
    virtual wxString ItemText(std::int64_t item) const = 0;
    virtual std::string ItemValueName(std::int64_t item) const = 0;
    // Keeps the selection; true when the text changed.
    virtual bool SetItemTextIfChanged(std::int64_t item, const wxString& text) = 0;
    virtual void AppendItem(const wxString& text, std::uint64_t key, const std::string& valueName) = 0;
    virtual void DeleteItem(std::int64_t item) = 0;
    // -1 when nothing is selected.
    virtual std::int64_t Selection() const = 0;
    // With `notify`, sends the choice's selection event, also when the
    // selection stays.
    virtual void SetSelectionNotify(std::int64_t item, bool notify) = 0;

protected:
    ~BoundChoice() = default;
};

}  // namespace kestrum
