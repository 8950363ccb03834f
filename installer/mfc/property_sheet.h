// CPropertySheet: the sheet of pages, here in its wizard form: the pages
// one at a time, inner pages under a header band with their header title,
// subtitle and the header bitmap, outer pages (PSP_HIDEHEADER) on the
// whole face, and the buttons Back, Next or Finish, and Cancel. Pages set
// the buttons with PSM_SETWIZBUTTONS; PSM_PRESSBUTTON presses one.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "installer/mfc/font.h"
#include "installer/mfc/wnd.h"
#include "winapi/wizard_sheet.h"

class wxButton;
class wxPanel;
class wxStaticBitmap;
class wxStaticText;

namespace mfc {

class CPropertyPage;

class CPropertySheet : public CWnd {
public:
    // The watermark and the header bitmap are not owned; they must live
    // while the sheet shows.
    CPropertySheet(const char16_t* caption, CWnd* parent = nullptr, UINT selectPage = 0, HBITMAP watermark = nullptr,
                   HPALETTE palette = nullptr, HBITMAP header = nullptr);
    ~CPropertySheet() override;

    // The page is not owned; it must live while the sheet holds it.
    void AddPage(CPropertyPage* page);
    void RemovePage(int index);
    void RemovePage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const;

    // Shows the sheet until Finish (ID_WIZFINISH) or Cancel (IDCANCEL).
    INT_PTR DoModal();
    // Shows the sheet without waiting; FALSE when it shows already or no
    // page can be made.
    BOOL Create(CWnd* parent = nullptr);
    // Ends a sheet made by Create.
    BOOL DestroyWindow();

    // PSBTN_BACK, PSBTN_NEXT, PSBTN_FINISH, PSBTN_CANCEL; FALSE when the
    // button is not enabled and shown, or the sheet does not show.
    BOOL PressButton(int button);
    // The PSWIZB_ flags of the buttons as they are enabled now.
    DWORD WizardButtons() const;

    // The sheet's description; AddPage fills nPages, the pages' records
    // are made by BuildPropPageArray when the sheet is shown.
    PROPSHEETHEADERW m_psh{};
    // The pages' records as the sheet shows them, in the pages' order.
    const std::vector<PROPSHEETPAGEW>& PageRecords() const { return records_; }

protected:
    // Each page's record, with PSP_USEHEADERTITLE and
    // PSP_USEHEADERSUBTITLE for the header texts a page has.
    virtual void BuildPropPageArray();

    // PSM_SETWIZBUTTONS, PSM_PRESSBUTTON and the sheet's font.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class CPropertyPage;

    bool MakeWindow(CWnd* parent);
    void LayOutContent();
    bool Activate(int index);
    void ShowHeader(const PROPSHEETPAGEW& record);
    void Go(LRESULT answer, int neighbour);
    void Next();
    void Back();
    void Finish();
    void End(int result);
    void SetWizardButtons(DWORD flags);
    int IndexOfDialog(LRESULT dialog) const;
    void ForgetPage(CPropertyPage* page);
    void DestroyPages();

    CString caption_;
    std::vector<CPropertyPage*> pages_;
    std::vector<PROPSHEETPAGEW> records_;
    int active_ = -1;
    int result_ = IDCANCEL;
    bool modal_ = false;
    CFont font_;
    wxDialog* dialog_ = nullptr;
    wxPanel* content_ = nullptr;
    wxPanel* header_ = nullptr;
    wxStaticText* headerTitle_ = nullptr;
    wxStaticText* headerSubtitle_ = nullptr;
    wxStaticBitmap* headerBitmap_ = nullptr;
    wxButton* back_ = nullptr;
    wxButton* next_ = nullptr;
    wxButton* finish_ = nullptr;
    wxButton* cancel_ = nullptr;
};

}  // namespace mfc
