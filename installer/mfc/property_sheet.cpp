/*
 * Runs a wizard in one toolkit dialog whose content panel holds the page panels and the header
 * band. DoModal and Create both go through MakeWindow, which copies the page records, sets the
 * font, lays out the face and activates the start page. After that the buttons ask the active page
 * where to go, and Go and Activate carry out the move. Every way out sets result_ through End. A
 * non-null dialog_ marks the window as existing, and active_ is the index of the shown page, or
 * -1.
 */
#include "installer/mfc/property_sheet.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

#include "installer/mfc/dialog_controls.h"
#include "installer/mfc/property_page.h"
#include "installer/mfc/toolkit_images.h"
#include "installer/mfc/wide_text.h"
#include "installer/mfc/win_app.h"

namespace mfc {

namespace {

// The header band when no page leaves room for one.
constexpr int kLeastHeaderHeight = 58;
// Also the unit of the band's other distances: the title is indented by 24, the subtitle by 36,
// and gaps of 6 surround the picture.
constexpr int kHeaderMargin = 12;
// Room a label takes beyond its text's extent.
constexpr int kTextSlack = 2;

bool HidesHeader(const PROPSHEETPAGEW& record) { return (record.dwFlags & PSP_HIDEHEADER) != 0; }

// A header text at (x, y), wrapped at word boundaries to `width`; the y
// below it. Measured in the label's own font, which the toolkit applies
// to a label only once it has been shown.
int ShowHeaderText(wxStaticText* label, const wxString& text, int x, int y, int width) {
    label->SetLabelText(text);
    label->Wrap(width);
    wxSize size(0, 0);
    // Wrap has put line breaks into the label, so each line is measured by itself: the widest
    // gives the width, the sum gives the height. The '\0' turns off wxSplit's escape character,
    // which keeps backslashes in the text. An empty line is measured as a space so that it still
    // takes up height.
    for (const wxString& line : wxSplit(label->GetLabelText(), '\n', '\0')) {
        const wxSize extent = label->GetTextExtent(line.empty() ? wxString(" ") : line);
        size.SetWidth(std::max(size.GetWidth(), extent.GetWidth()));
        size.SetHeight(size.GetHeight() + extent.GetHeight());
    }
    label->SetSize(x, y, std::min(size.GetWidth() + kTextSlack, width), size.GetHeight() + kTextSlack);
    return y + size.GetHeight();
}

}  // namespace

CPropertySheet::CPropertySheet(const char16_t* caption, CWnd* parent, UINT selectPage, HBITMAP watermark,
                               HPALETTE palette, HBITMAP header)
    : caption_(caption) {
    m_psh.dwSize = sizeof m_psh;
    m_psh.hwndParent = nullptr;
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = caption_.GetString();
    m_psh.nStartPage = selectPage;
    if (watermark != nullptr) {
        m_psh.dwFlags |= PSH_WATERMARK | PSH_USEHBMWATERMARK;
        m_psh.hbmWatermark = watermark;
        m_psh.hplWatermark = palette;
    }
    if (header != nullptr) {
        m_psh.dwFlags |= PSH_HEADER | PSH_USEHBMHEADER;
        m_psh.hbmHeader = header;
    }
    AttachWindow(nullptr, parent);
}

CPropertySheet::~CPropertySheet() {
    // The window goes first, while pages_ still lists the pages whose panels must be destroyed.
    // Clearing sheet_ afterwards keeps a page that outlives the sheet from calling ForgetPage on
    // it.
    DestroyWindow();
    for (CPropertyPage* page : pages_) page->sheet_ = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    page->sheet_ = this;
    pages_.push_back(page);
    m_psh.nPages = static_cast<UINT>(pages_.size());
}

void CPropertySheet::RemovePage(int index) {
    if (index < 0 || index >= GetPageCount()) return;
    CPropertyPage* page = pages_[static_cast<std::size_t>(index)];
    page->DestroyPage();
    page->sheet_ = nullptr;
    pages_.erase(pages_.begin() + index);
    m_psh.nPages = static_cast<UINT>(pages_.size());
    // Keeps active_ on the same page after the later ones move down: with page 2 active, removing
    // page 0 makes it 1. Removing the active page itself leaves none, and Next, Back and Finish
    // then do nothing.
    if (active_ == index) active_ = -1;
    else if (active_ > index) --active_;
}

void CPropertySheet::RemovePage(CPropertyPage* page) {
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    if (found != pages_.end()) RemovePage(static_cast<int>(found - pages_.begin()));
}

void CPropertySheet::ForgetPage(CPropertyPage* page) { RemovePage(page); }

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(active_); }

void CPropertySheet::BuildPropPageArray() {
    records_.clear();
    for (CPropertyPage* page : pages_) {
        // The flags are set on a copy, so the page's m_psp stays as it was. The text pointers
        // still lead into the page's own strings, which must therefore stay unchanged while the
        // record is in use.
        PROPSHEETPAGEW record = page->m_psp;
        if (!page->m_strHeaderTitle.IsEmpty()) {
            record.dwFlags |= PSP_USEHEADERTITLE;
            record.pszHeaderTitle = page->m_strHeaderTitle.GetString();
        }
        if (!page->m_strHeaderSubTitle.IsEmpty()) {
            record.dwFlags |= PSP_USEHEADERSUBTITLE;
            record.pszHeaderSubTitle = page->m_strHeaderSubTitle.GetString();
        }
        records_.push_back(record);
    }
}

INT_PTR CPropertySheet::DoModal() {
    if (!MakeWindow(GetParent())) return IDCANCEL;
    // Tells End to leave the modal loop rather than merely hide the dialog. The answer is then
    // taken from result_, not from ShowModal's return value.
    modal_ = true;
    dialog_->ShowModal();
    modal_ = false;
    const int result = result_;
    DestroyWindow();
    return result;
}

BOOL CPropertySheet::Create(CWnd* parent) {
    if (!MakeWindow(parent)) return FALSE;
    dialog_->Show();
    return TRUE;
}

BOOL CPropertySheet::DestroyWindow() {
    if (dialog_ == nullptr) return FALSE;
    // The pages let go of their panels first, because those are children of the dialog and would
    // otherwise be destroyed under them. The header and button pointers are not cleared; the
    // button methods test dialog_ before using them.
    DestroyPages();
    DetachWindow();
    dialog_->Destroy();
    dialog_ = nullptr;
    content_ = nullptr;
    active_ = -1;
    return TRUE;
}

void CPropertySheet::DestroyPages() {
    for (CPropertyPage* page : pages_) page->DestroyPage();
}

bool CPropertySheet::MakeWindow(CWnd* parent) {
    // A sheet has one window at a time and needs at least one page; records_.front() below relies
    // on the latter.
    if (dialog_ != nullptr || pages_.empty()) return false;
    BuildPropPageArray();
    wxWindow* owner = parent != nullptr ? parent->Window() : nullptr;
    dialog_ = new wxDialog(owner, wxID_ANY, ToWx(caption_.Text()));
    AttachWindow(dialog_, parent);
    // The pages' texts are laid out for the font of their dialogs.
    wxFont face = dialog_->GetFont();
    const std::optional<int> points = DialogFontPoints(records_.front().hInstance, pages_.front()->TemplateId());
    if (points.value_or(0) > 0) face.SetPointSize(*points);
    font_ = CFont(face);
    // Must come before LayOutContent, which derives the bold title font from the dialog's font.
    SetFont(&font_, FALSE);
    LayOutContent();
    // Set anew for each window, so a sheet shown again does not begin with the result of its last
    // run.
    result_ = IDCANCEL;
    // A start page beyond the end becomes the last one: 7 with three pages gives index 2.
    const int start = std::min<int>(static_cast<int>(m_psh.nStartPage), GetPageCount() - 1);
    if (!Activate(start)) {
        DestroyWindow();
        return false;
    }
    return true;
}

void CPropertySheet::LayOutContent() {
    wxSize face(0, 0);
    int innerHeight = 0;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const std::optional<wxSize> size = DialogSize(records_[i].hInstance, pages_[i]->TemplateId());
        if (!size) continue;
        face.IncTo(*size);
        if (!HidesHeader(records_[i])) innerHeight = std::max(innerHeight, size->GetHeight());
    }
    // The face must hold the largest page and also the tallest inner page with a band above it.
    // With an outer page 193 high and an inner one 143 high, the height is max(193, 143 + 58) =
    // 201. Without inner pages no room is added.
    if (innerHeight > 0) face.SetHeight(std::max(face.GetHeight(), innerHeight + kLeastHeaderHeight));

    content_ = new wxPanel(dialog_, wxID_ANY, wxDefaultPosition, face);
    // Keeps the sizer from fitting the dialog smaller than the largest page.
    content_->SetMinSize(face);
    header_ = new wxPanel(content_, wxID_ANY);
    header_->SetBackgroundColour(*wxWHITE);
    headerTitle_ = new wxStaticText(header_, wxID_ANY, "");
    headerTitle_->SetFont(dialog_->GetFont().Bold());
    headerSubtitle_ = new wxStaticText(header_, wxID_ANY, "");
    headerBitmap_ = new wxStaticBitmap(header_, wxID_ANY, ToWxBitmap(m_psh.hbmHeader));
    header_->Hide();

    back_ = new wxButton(dialog_, wxID_BACKWARD, "< Back");
    next_ = new wxButton(dialog_, wxID_FORWARD, "Next >");
    finish_ = new wxButton(dialog_, wxID_ANY, "Finish");
    cancel_ = new wxButton(dialog_, wxID_CANCEL, "Cancel");
    // A sizer gives no room to hidden items, so Next and Finish can take turns in the same place.
    finish_->Hide();
    back_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Back(); });
    next_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Next(); });
    finish_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(); });
    cancel_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { End(IDCANCEL); });
    // Closing the window by its frame ends the sheet just as Cancel does, so DoModal sees IDCANCEL
    // either way.
    dialog_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { End(IDCANCEL); });

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    for (wxButton* button : {back_, next_, finish_}) buttons->Add(button, 0, wxLEFT, 4);
    buttons->Add(cancel_, 0, wxLEFT, 12);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(content_, 0, wxEXPAND);
    column->Add(new wxStaticLine(dialog_), 0, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND | wxALL, 8);
    dialog_->SetSizerAndFit(column);
}

void CPropertySheet::ShowHeader(const PROPSHEETPAGEW& record) {
    if (HidesHeader(record)) {
        header_->Hide();
        return;
    }
    const wxSize face = content_->GetSize();
    const std::optional<wxSize> page =
        DialogSize(record.hInstance, pages_[static_cast<std::size_t>(active_)]->TemplateId());
    // The band fills what the page leaves free, but never less than the minimum. On a face 201
    // high, a page of 143 gets 58 and a page of 120 gets 81. The page is found through active_, so
    // Activate must set that before calling here.
    const int height = std::max(kLeastHeaderHeight, face.GetHeight() - (page ? page->GetHeight() : 0));
    header_->SetSize(0, 0, face.GetWidth(), height);
    // Shown before its texts are measured, which the toolkit does only
    // right for a shown label; the texts end before the picture.
    header_->Show();
    const wxSize bitmap = headerBitmap_->GetBestSize();
    // With a face 400 wide and a picture 49 wide, the picture starts at 345 and the texts must end
    // at 339, which leaves the title 315.
    const int bitmapLeft = face.GetWidth() - bitmap.GetWidth() - kHeaderMargin / 2;
    headerBitmap_->Move(bitmapLeft, (height - bitmap.GetHeight()) / 2);
    const int textRight = bitmapLeft - kHeaderMargin / 2;
    const bool hasTitle = (record.dwFlags & PSP_USEHEADERTITLE) != 0;
    const bool hasSubtitle = (record.dwFlags & PSP_USEHEADERSUBTITLE) != 0;
    const int titleLeft = kHeaderMargin * 2;
    // A missing title or subtitle is passed as an empty string, which wipes the text of the page
    // shown before.
    const int titleBottom = ShowHeaderText(headerTitle_, hasTitle ? ToWx(record.pszHeaderTitle) : wxString(), titleLeft,
                                           kHeaderMargin, textRight - titleLeft);
    const int subtitleLeft = kHeaderMargin * 3;
    ShowHeaderText(headerSubtitle_, hasSubtitle ? ToWx(record.pszHeaderSubTitle) : wxString(), subtitleLeft,
                   titleBottom + 4, textRight - subtitleLeft);
}

bool CPropertySheet::Activate(int index) {
    CPropertyPage* page = GetPage(index);
    if (page == nullptr) return false;
    // The panel is made on the first visit and kept for later ones. A failure returns before
    // anything has changed, so the previous page stays visible and active.
    if (page->Window() == nullptr && !page->CreatePage(content_)) return false;
    CPropertyPage* previous = GetActivePage();
    if (previous != nullptr && previous != page) previous->Window()->Hide();
    active_ = index;
    const PROPSHEETPAGEW& record = records_[static_cast<std::size_t>(index)];
    ShowHeader(record);
    page->Window()->Move(0, HidesHeader(record) ? 0 : header_->GetSize().GetHeight());
    page->Window()->Show();
    // Comes last, when active_, the header and the panel already belong to the new page, so button
    // states the page sets here apply to itself.
    page->OnSetActive();
    return true;
}

int CPropertySheet::IndexOfDialog(LRESULT dialog) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (static_cast<LRESULT>(pages_[i]->TemplateId()) == dialog) return static_cast<int>(i);
    }
    return -1;
}

// The page's answer to Next or Back: 0 the neighbour, -1 stay, else the
// page of that dialog (none: stay).
void CPropertySheet::Go(LRESULT answer, int neighbour) {
    if (answer == -1) return;
    const int target = answer == 0 ? neighbour : IndexOfDialog(answer);
    // Catches both ends of the wizard and an unknown dialog: Back on page 0 gives -1, Next on the
    // last of three gives 3, and IndexOfDialog gives -1. The page is asked to let go only once
    // there is somewhere to go.
    if (target < 0 || target >= GetPageCount()) return;
    if (!GetActivePage()->OnKillActive()) return;
    Activate(target);
}

void CPropertySheet::Next() {
    if (CPropertyPage* page = GetActivePage()) Go(page->OnWizardNext(), active_ + 1);
}

void CPropertySheet::Back() {
    if (CPropertyPage* page = GetActivePage()) Go(page->OnWizardBack(), active_ - 1);
}

void CPropertySheet::Finish() {
    CPropertyPage* page = GetActivePage();
    // OnKillActive is not called on this path, so a page whose controls must be read before the
    // sheet closes has to do that in OnWizardFinish.
    if (page != nullptr && page->OnWizardFinish()) End(ID_WIZFINISH);
}

void CPropertySheet::End(int result) {
    result_ = result;
    if (dialog_ == nullptr) return;
    // Ending the modal loop lets DoModal destroy the window. A sheet made by Create is only
    // hidden: its window exists until DestroyWindow, and Create answers FALSE until then.
    if (modal_) dialog_->EndModal(result);
    else dialog_->Hide();
}

void CPropertySheet::SetWizardButtons(DWORD flags) {
    if (dialog_ == nullptr) return;
    back_->Enable((flags & PSWIZB_BACK) != 0);
    // Either finish flag swaps Next for Finish, and only PSWIZB_FINISH also enables it.
    // PSWIZB_BACK | PSWIZB_DISABLEDFINISH thus shows an enabled Back and a greyed Finish. The new
    // layout is needed because the swap changes which buttons take up room.
    const bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    next_->Show(!finish);
    finish_->Show(finish);
    dialog_->Layout();
    next_->Enable((flags & PSWIZB_NEXT) != 0);
    finish_->Enable((flags & PSWIZB_FINISH) != 0);
}

DWORD CPropertySheet::WizardButtons() const {
    if (dialog_ == nullptr) return 0;
    DWORD flags = 0;
    if (back_->IsEnabled()) flags |= PSWIZB_BACK;
    // Visibility counts too, because a hidden Next can still be enabled.
    if (next_->IsShown() && next_->IsEnabled()) flags |= PSWIZB_NEXT;
    if (finish_->IsShown()) flags |= finish_->IsEnabled() ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH;
    return flags;
}

BOOL CPropertySheet::PressButton(int button) {
    if (dialog_ == nullptr) return FALSE;
    // Holds a programmed press to what a user could click. TRUE means that the button was pressed,
    // not that the page changed, since the page may still refuse.
    const auto pressable = [](wxButton* b) { return b->IsShown() && b->IsEnabled(); };
    switch (button) {
    case PSBTN_BACK:
        if (!pressable(back_)) return FALSE;
        Back();
        return TRUE;
    case PSBTN_NEXT:
        if (!pressable(next_)) return FALSE;
        Next();
        return TRUE;
    case PSBTN_FINISH:
        if (!pressable(finish_)) return FALSE;
        Finish();
        return TRUE;
    case PSBTN_CANCEL: End(IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The flags travel in lParam, whereas PSM_PRESSBUTTON below carries its button in wParam.
    case PSM_SETWIZBUTTONS: SetWizardButtons(static_cast<DWORD>(lParam)); return 0;
    case PSM_PRESSBUTTON: PressButton(static_cast<int>(wParam)); return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

}  // namespace mfc
