// The drop-down list through which the settings pages offer the values of
// an enumerated option: items addressed by key, which can be hidden and
// shown again at their place, or disabled (listed grey, never selectable)
// and enabled again. Every notification of its drop-down goes out as
// EVT_DWCC_CHOICE_NOTIFY; a selection sends wxEVT_CHOICE.
#pragma once

#include "ui/app/resources/xrc_subclass.h"
#include "ui/controls/choices/choice_base.h"

namespace kestrum {

class DwCcChoice : public DwCcChoiceBase, public XrcSubclass {
public:
    DwCcChoice() = default;
    DwCcChoice(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "choice");
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "choice");
    bool CreateFromXrc(const XrcObject& object) override;

    bool HideItem(ChoiceKey key) { return model_.HideItem(key); }
    bool ShowItem(ChoiceKey key) { return model_.ShowItem(key); }
    void ShowAllItems() { model_.ShowAllItems(); }
    bool DisableItem(ChoiceKey key) { return Repainted(model_.DisableItem(key)); }
    bool EnableItem(ChoiceKey key) { return Repainted(model_.EnableItem(key)); }
    void EnableAllItems() {
        model_.EnableAllItems();
        Refresh();
    }
    bool IsItemDisabled(ChoiceKey key) const { return model_.IsItemDisabled(key); }
    HiddenChoiceItem* FindHiddenItem(ChoiceKey key) { return model_.FindHiddenItem(key); }
    virtual void RemoveAllItems() { Clear(); }

protected:
    wxEventType SelectionEventType() const override { return wxEVT_CHOICE; }
    bool ResendsNotifications() const override { return true; }

private:
    bool Repainted(bool changed);

    wxDECLARE_DYNAMIC_CLASS(DwCcChoice);
};

}  // namespace kestrum
