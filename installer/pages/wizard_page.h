// CPropertyPageExEx: the base of the wizard's pages. A page is made from
// its dialog, with the application title as caption, the program's icon
// and its header title and subtitle (none for the outer pages, which hide
// the header). It carries the wizard's state and the helpers every page
// uses: the sheet's font, the wizard buttons and the page history.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "installer/mfc/font.h"
#include "installer/mfc/property_page.h"
#include "installer/wizard/language_file.h"
#include "installer/wizard/wizard_state.h"

namespace installer {

class CPropertyPageExEx : public mfc::CPropertyPage {
public:
    // Header texts as shown; empty ones are left out.
    CPropertyPageExEx(UINT dialog, std::u16string headerTitle, std::u16string headerSubtitle, WizardState& state);

protected:
    WizardState& State() const { return state_; }

    // PSM_SETWIZBUTTONS to the sheet with these PSWIZB_ flags.
    void PostWizardButtons(DWORD flags);
    // The sheet's own font (WM_GETFONT of the sheet); null without a sheet.
    mfc::CFont* SheetFont();
    // Control `id` gets the text of `key` in the sheet's font.
    void SetLngText(int id, LngKey key);
    // A control and the text it shows.
    struct ControlText {
        int control;
        LngKey key;
    };
    void SetLngTexts(std::initializer_list<ControlText> texts);
    void SetText(int id, const std::u16string& text);

    // Next: this page goes on the history; returns `next`.
    LRESULT LeaveForward(std::int64_t next);
    // Back: the page left last, taken off the history.
    LRESULT LeaveBack();

private:
    WizardState& state_;
};

// The bold title font of an outer page, made from the sheet's font with a
// character height of 16 pixels; each Renew replaces (and deletes) the
// previous one.
class TitleFont {
public:
    mfc::CFont* Renew(mfc::CFont* sheetFont);

private:
    mfc::CFont font_;
};

}  // namespace installer
