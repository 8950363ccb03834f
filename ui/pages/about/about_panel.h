// The About page: the library's version with the language version of the
// current texts, the notice lines and their links, a link to the device's
// own web page, all drawn over the logo. It binds no settings field.
#pragma once

#include <wx/dc.h>
#include <wx/event.h>
#include <wx/image.h>

#include "ui/pages/about/about_texts.h"
#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class AboutPanel : public Base4Panels {
public:
    AboutPanel() = default;

    const wxString& GetPanelName() const override;
    void CreateControls() override;

    // The logo for a panel of that width: enlarged (and cached by size)
    // when the panel is wider, else the logo itself.
    const wxImage& GetScaledLogo(const wxSize& size);
    // The version text, set on the version label when it differs.
    void UpdateVersionText(PageApp* app);

    wxWindow* AboutWindow() const { return aboutPanel_; }
    wxWindow* VersionLabel() const { return versionLabel_; }
    wxWindow* NoticeLabel() const { return noticeLabel_; }
    wxWindow* SecondNoticeLabel() const { return secondNoticeLabel_; }
    wxWindow* DeviceLinkLabel() const { return deviceLinkLabel_; }
    const wxImage& Logo() const { return logo_; }

    // The link colour.
    static const wxColour& LinkColour();

    void OnBackgroundPaint(wxPaintEvent& event);
    void OnLinkEnter(wxMouseEvent& event);
    void OnLinkLeave(wxMouseEvent& event);
    void OnNoticeLinkClicked(wxMouseEvent& event);
    void OnSecondNoticeLinkClicked(wxMouseEvent& event);
    void OnDeviceLinkClicked(wxMouseEvent& event);

private:
    void SetNoticeText(PageApp& app);
    void FindDeviceLink(PageApp& app);
    void BindLogoPainting();
    void MakeLinks(PageApp& app);
    void MakeLink(wxWindow* label, void (AboutPanel::*clicked)(wxMouseEvent&));
    // Opens the text of the row when the clicked label shows a text.
    void OpenRowAddress(wxMouseEvent& event, std::uint64_t row);
    void DrawBackground(wxDC& dc, const wxSize& size);

    wxWindow* aboutPanel_ = nullptr;
    wxWindow* versionLabel_ = nullptr;
    wxWindow* noticeLabel_ = nullptr;
    wxWindow* secondNoticeLabel_ = nullptr;
    wxWindow* deviceLinkLabel_ = nullptr;
    wxImage logo_;
    int scaledWidth_ = 0;
    int scaledHeight_ = 0;
    wxImage scaledLogo_;

    wxDECLARE_DYNAMIC_CLASS(AboutPanel);
};

// Opens the address in the default browser when it is a web address that
// may be opened (OpenableWebAddress); false when it is not opened.
bool OpenWebAddress(const wxString& address);

}  // namespace kestrum
