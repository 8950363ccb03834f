// The drop-down's view for the application's choice bindings, kept as the
// control's own client object so that it lives exactly as long as the
// control.
#include "ui/controls/bound/bound_choice_view.h"

#include <wx/clntdata.h>

#include "ui/controls/bound/enum_filling.h"

namespace kestrum {

namespace {

// Adapts the control to BoundChoice by converting the 64-bit items and keys to the control's own
// types. As client data it is deleted by the control, so the reference it holds stays valid for
// the view's life.
class ChoiceView final : public wxClientData, public BoundChoice {
public:
    explicit ChoiceView(DwCcChoiceBase& choice) : choice_(choice) {}

    wxWindow& ChoiceWindow() override { return choice_; }
    std::int64_t ItemCount() const override { return choice_.GetCount(); }
    std::int64_t FindItemByKey(std::uint64_t key) const override {
        return choice_.FindItemByKey(static_cast<ChoiceKey>(key));
    }
    wxString ItemText(std::int64_t item) const override { return choice_.GetString(Index(item)); }
    std::string ItemValueName(std::int64_t item) const override {
        return choice_.GetItemValueNameNarrow(static_cast<int>(item));
    }
    bool SetItemTextIfChanged(std::int64_t item, const wxString& text) override {
        // Qualified, since this method's own name hides the free function.
        return kestrum::SetItemTextIfChanged(choice_, static_cast<int>(item), text);
    }
    void AppendItem(const wxString& text, std::uint64_t key, const std::string& valueName) override {
        choice_.Append(text, DwCcChoiceBase::NewItemData(static_cast<ChoiceKey>(key), valueName.c_str(), wxString()));
    }
    void DeleteItem(std::int64_t item) override { choice_.DeleteItem(static_cast<int>(item)); }
    std::int64_t Selection() const override { return choice_.GetSelection(); }
    void SetSelectionNotify(std::int64_t item, bool notify) override {
        choice_.SetSelectionNotify(static_cast<int>(item), notify);
    }

private:
    // For calls that take an unsigned index; the item must exist, as -1 would turn into
    // 4294967295.
    static unsigned Index(std::int64_t item) { return static_cast<unsigned>(item); }

    DwCcChoiceBase& choice_;
};

}  // namespace

BoundChoice& BoundChoiceOf(DwCcChoiceBase& choice) {
    // The window's own client object, not an item's.
    wxEvtHandler& handler = choice;
    // A client object of another type fails the cast and is then replaced, which deletes it, so
    // this slot must be left to the view. Setting another object later would likewise end the view
    // and the references handed out.
    if (auto* view = dynamic_cast<ChoiceView*>(handler.GetClientObject())) return *view;
    auto* view = new ChoiceView(choice);
    handler.SetClientObject(view);
    return *view;
}

}  // namespace kestrum
