// The manufacturer and model page (dialog 9): the INF found on its own or
// chosen with Have Disk, its manufacturers and the models of the one
// selected, and the new printer's name, which follows the model clicked
// until the user types a name of their own.
#pragma once

#include <cstdint>
#include <string>

#include "installer/mfc/list_ctrl.h"
#include "installer/pages/wizard_page.h"

namespace installer {

// How the printer name relates to the host and the models.
inline constexpr std::int32_t kNameIsHost = 0;
inline constexpr std::int32_t kNameHasHost = 1;
inline constexpr std::int32_t kNameOwn = 2;
inline constexpr std::int32_t kNameIsModel = 3;

class CListModelPage : public CPropertyPageExEx {
public:
    explicit CListModelPage(WizardState& state);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

    std::int32_t NameState() const { return nameState_; }

protected:
    void DoDataExchange(mfc::CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void PrepareList(mfc::CListCtrl& list, LngKey heading);
    void SetTexts();
    void FillFromDefaultInf();
    void FillManufacturers(const std::u16string& infPath);
    void FillModels(const std::u16string& infPath, const std::u16string& section);
    bool GetSelectedManufacturer(std::u16string& section) const;
    bool GetSelectedModel(std::u16string& model) const;
    // Selects the first item that begins with `text` (ignoring case); with
    // none, item 0 when `orFirst`. True when an item is selected.
    static bool SelectByPrefix(mfc::CListCtrl& list, const std::u16string& text, bool orFirst);
    int NameLimit() const;
    void ShowPrinterName();
    void OnManufacturerClick();
    void OnModelClick();
    void OnNameChange();
    void OnHaveDisk();
    void RememberSelections();
    // The error box, then the name's whole text selected and focused.
    LRESULT RefuseName(LngKey error);

    mfc::CListCtrl manufacturers_;
    mfc::CListCtrl models_;
    std::u16string lastManufacturer_;
    std::u16string lastModel_;
    bool ignoreNameChange_ = false;
    std::int32_t nameState_ = kNameIsHost;
};

}  // namespace installer
