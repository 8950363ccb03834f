// CPropertyPage: one page of a property sheet, made from its dialog
// template when it is first shown. In a wizard, Next and Back ask the page
// where to go: 0 the neighbouring page, -1 stay, else the dialog
// identifier of the page to show; Finish asks whether the sheet may close.
// The page's controls report to OnCommand as their Windows kinds would
// (BN_CLICKED for buttons, EN_CHANGE for edit fields and EN_MAXTEXT, once
// the event is over, for an entry beyond an edit field's limit,
// CBN_SELENDOK for a choice in a drop-down list); list views send NM_CLICK
// to OnNotify.
#pragma once

#include <wx/panel.h>

#include <string>

#include "installer/mfc/data_exchange.h"
#include "installer/mfc/wnd.h"
#include "winapi/property_sheet.h"
#include "winapi/wizard_sheet.h"

class wxListCtrl;

namespace mfc {

class CPropertySheet;

inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_MAXTEXT = 0x0501;

class CPropertyPage : public CWnd {
public:
    // `captionId`, when not 0, is the string resource of the page's
    // caption (PSP_USETITLE).
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    ~CPropertyPage() override;

    UINT TemplateId() const { return templateId_; }
    // The sheet the page was added to; null before.
    CPropertySheet* Sheet() const { return sheet_; }

    // Both answer TRUE to let the page be shown or left; the base
    // exchanges the page's data (into the controls, out of them).
    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    // 0: the neighbouring page; -1: stay; else the dialog to show.
    virtual LRESULT OnWizardNext();
    virtual LRESULT OnWizardBack();
    // TRUE: the sheet closes.
    virtual BOOL OnWizardFinish();

    // FALSE when an exchange failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // The page record the sheet is given; its caption and header texts
    // point into the page's own texts.
    PROPSHEETPAGEW m_psp{};
    CString m_strCaption;
    CString m_strHeaderTitle;
    CString m_strHeaderSubTitle;

protected:
    virtual void DoDataExchange(CDataExchange* exchange);
    // A control's notification: LOWORD(wParam) the control, HIWORD the
    // code, lParam 0. TRUE when handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A control's WM_NOTIFY: wParam the control, lParam its NMHDR; TRUE
    // when handled, with the answer in `result`.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

private:
    friend class CPropertySheet;

    // Made as a child of `parent` at the first activation; false when
    // the template cannot be made.
    bool CreatePage(wxWindow* parent);
    void BindCommands();
    void BindListClicks(wxListCtrl& list);
    void DestroyPage();

    UINT templateId_;
    CPropertySheet* sheet_ = nullptr;
    wxPanel* panel_ = nullptr;
};

}  // namespace mfc
