// The About page: built once on its first showing; the version text and
// the labels set from text rows follow the language from then on.
#include "ui/pages/about/about_panel.h"

#include <wx/dcbuffer.h>
#include <wx/utils.h>

#include <algorithm>
#include <optional>

#include "settings/record/text_rows.h"
#include "settings/util/wide_text.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/bound/owned_callback.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/controls/leaf/window_helpers.h"

namespace kestrum {

// Finds the page's named windows once, fills their labels from the text rows and turns labels with
// an address behind them into clickable links. CreateControls works in a fixed order, windows and
// logo first, then texts, then painting and links, because the later steps test the pointers
// stored by the earlier ones. Painting runs from OnBackgroundPaint through DrawBackground to
// GetScaledLogo, which keeps one scaled copy of the logo. A click reads its address at that moment
// from the text table or the device and hands it to OpenWebAddress, which checks it before
// starting the browser.
wxIMPLEMENT_DYNAMIC_CLASS(AboutPanel, Base4Panels);

namespace {

namespace rows = settings::text;

template <class Window>
Window* FindBelow(wxWindow* page, const char* name) {
    // The class info passed along is that of Window, so the cast relies on the finder returning a
    // window of that class or null.
    return static_cast<Window*>(FindWindowByNameAndClass(page, name, wxCLASSINFO(Window)));
}

// Comparing first spares the label a needless repaint when the text is unchanged. A label that the
// page does not have is skipped.
void SetLabelIfDifferent(wxWindow* label, const wxString& text) {
    if (label != nullptr && label->GetLabel() != text) label->SetLabel(text);
}

wxString Utf8(const std::string& text) { return wxString::FromUTF8(text); }

}  // namespace

const wxString& AboutPanel::GetPanelName() const {
    static const wxString key = "ABOUT";
    return key;
}

const wxColour& AboutPanel::LinkColour() {
    static const wxColour colour(0, 102, 204, wxALPHA_OPAQUE);
    return colour;
}

void AboutPanel::CreateControls() {
    Base4Panels::CreateControls();
    aboutPanel_ = FindBelow<PdCcParentDrawnPanel>(this, "ABOUT_IMG_ABOUT");
    logo_ = LoadResourceImage(L"ABOUT_IMG_LOGO");
    versionLabel_ = FindBelow<PdCcStaticText>(this, "ABOUT_LBL_VERSION");
    noticeLabel_ = FindBelow<PdCcStaticText>(this, "ABOUT_LBL_COPYRIGHT");
    secondNoticeLabel_ = FindBelow<PdCcStaticText>(this, "ABOUT_LBL_COPYRIGHT2");
    PageApp* app = App();
    if (app != nullptr) {
        SetNoticeText(*app);
        app->texts.SetWindowLabel(secondNoticeLabel_, rows::L10N_ABOUT_LBL_COPYRIGHT2);
        FindDeviceLink(*app);
        // The version text is composed from two parts, so it goes through a callback instead of
        // SetWindowLabel. The lambda asks App() anew on each call rather than keeping the pointer.
        app->texts.BindText(MakeOwnedCallback(*this, [this](int) { UpdateVersionText(App()); }), true,
                            rows::L10N_LBL_LANGUAGE_VERSION);
    } else {
        // Without an application there is no language version, and the label shows the library's
        // version alone.
        UpdateVersionText(nullptr);
    }
    // The paint handler is bound only for a logo with a real size; otherwise the panel keeps its
    // ordinary background.
    if (logo_.IsOk() && logo_.GetWidth() > 0 && logo_.GetHeight() > 0) BindLogoPainting();
    // Has to follow FindDeviceLink, which sets the deviceLinkLabel_ that MakeLinks tests.
    if (app != nullptr) MakeLinks(*app);
}

// A notice naming the maker is the built-in one: the build's current
// notice stands in for it, once. Any other follows the language.
void AboutPanel::SetNoticeText(PageApp& app) {
    if (noticeLabel_ == nullptr) return;
    const wxString notice = app.texts.GetText(rows::L10N_ABOUT_LBL_COPYRIGHT);
    // The search is case-sensitive and matches the word anywhere in the notice. The length is
    // passed because a string view need not end in a zero.
    if (notice.Find(wxString(kMakerWord.data(), kMakerWord.size())) == wxNOT_FOUND) {
        app.texts.SetWindowLabel(noticeLabel_, rows::L10N_ABOUT_LBL_COPYRIGHT);
    } else {
        SetLabelIfDifferent(noticeLabel_, Utf8(BuildNoticeLine()));
    }
}

void AboutPanel::FindDeviceLink(PageApp& app) {
    // With an empty host the label is not looked up and deviceLinkLabel_ stays null, so MakeLinks
    // makes no device link.
    if (app.device.Device().host.empty()) return;
    deviceLinkLabel_ = FindWindowByNameAndClass(this, "ABOUT_LBL_HTTPENGINE", wxCLASSINFO(wxStaticText));
    app.texts.SetWindowLabel(deviceLinkLabel_, rows::L10N_ABOUT_LBL_HTTPENGINE);
}

void AboutPanel::UpdateVersionText(PageApp* app) {
    const std::string languageVersion =
        app != nullptr ? app->texts.GetText(rows::L10N_LBL_LANGUAGE_VERSION).utf8_string() : std::string();
    SetLabelIfDifferent(versionLabel_, Utf8(ComposeVersionText(languageVersion)));
}

// The panel paints itself whole; its labels are the toolkit's own,
// transparent over it, and draw their texts themselves.
void AboutPanel::BindLogoPainting() {
    if (aboutPanel_ == nullptr) return;
    // This style tells wxWidgets that the paint handler draws the whole background, so no separate
    // erase comes first. The wxAutoBufferedPaintDC in OnBackgroundPaint requires it.
    aboutPanel_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    aboutPanel_->Bind(wxEVT_PAINT, &AboutPanel::OnBackgroundPaint, this);
}

void AboutPanel::MakeLinks(PageApp& app) {
    // Whether a notice becomes a link is settled here, once, by its address row holding text. The
    // click handler reads the row again, so after a language switch it opens the address of the
    // new texts.
    if (noticeLabel_ != nullptr && !app.texts.GetText(rows::L10N_ABOUT_LBL_URL).empty())
        MakeLink(noticeLabel_, &AboutPanel::OnNoticeLinkClicked);
    if (secondNoticeLabel_ != nullptr && !app.texts.GetText(rows::L10N_ABOUT_LBL_URL2).empty())
        MakeLink(secondNoticeLabel_, &AboutPanel::OnSecondNoticeLinkClicked);
    if (deviceLinkLabel_ != nullptr) MakeLink(deviceLinkLabel_, &AboutPanel::OnDeviceLinkClicked);
}

void AboutPanel::MakeLink(wxWindow* label, void (AboutPanel::*clicked)(wxMouseEvent&)) {
    // The page handles the events of its labels, so the handlers learn which label is meant from
    // GetEventObject.
    label->Bind(wxEVT_ENTER_WINDOW, &AboutPanel::OnLinkEnter, this);
    label->Bind(wxEVT_LEAVE_WINDOW, &AboutPanel::OnLinkLeave, this);
    label->Bind(wxEVT_LEFT_UP, clicked, this);
    label->SetForegroundColour(LinkColour());
    SetWindowFontUnderlined(label);
}

const wxImage& AboutPanel::GetScaledLogo(const wxSize& size) {
    // Only the width of the panel counts. A logo of 400 by 100 becomes 600 by 150 in a panel 600
    // wide; in one 300 wide it is returned as it is and the cache stays untouched.
    const LogoSize scaled = ScaledLogoSize({logo_.GetWidth(), logo_.GetHeight()}, size.GetWidth());
    if (scaled == LogoSize{logo_.GetWidth(), logo_.GetHeight()}) return logo_;
    // The cache holds a single size: repeated paints at one width reuse it, and a new width
    // replaces it. The returned reference is to this member, so its image changes with such a
    // call.
    if (scaled.width != scaledWidth_ || scaled.height != scaledHeight_ || !scaledLogo_.IsOk()) {
        scaledWidth_ = scaled.width;
        scaledHeight_ = scaled.height;
        scaledLogo_ = ScaleImageBicubic(logo_, scaled.width, scaled.height);
    }
    return scaledLogo_;
}

void AboutPanel::OnBackgroundPaint(wxPaintEvent& event) {
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (window == nullptr) return;
    // The drawing is buffered, so the two white clears in DrawBackground do not show up as
    // flicker.
    wxAutoBufferedPaintDC dc(window);
    DrawBackground(dc, window->GetClientSize());
}

// White, the logo on the bottom edge, and the band of the texts white
// again from one line above the highest of them.
void AboutPanel::DrawBackground(wxDC& dc, const wxSize& size) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxImage& logo = GetScaledLogo(size);
    // The logo starts at the left edge. With a panel 500 high and a logo 150 high its top is at
    // 350; a logo higher than the panel gets a negative top and loses its upper part.
    if (logo.IsOk()) dc.DrawBitmap(wxBitmap(logo), 0, size.GetHeight() - logo.GetHeight(), false);
    if (noticeLabel_ != nullptr && secondNoticeLabel_ != nullptr && versionLabel_ != nullptr) {
        // Starting from the bottom edge keeps the band inside the panel. A label at 300 with a
        // height of 20 proposes 280, and the smallest proposal wins.
        int top = size.GetHeight();
        for (wxWindow* label : {noticeLabel_, secondNoticeLabel_, versionLabel_})
            top = std::min(top, GetPositionInWindow(label, aboutPanel_).y - label->GetClientSize().GetHeight());
        // The clipping region limits the second Clear to the band, so the logo above it survives.
        dc.SetClippingRegion(0, top, size.GetWidth(), size.GetHeight() - top);
        dc.Clear();
        dc.DestroyClippingRegion();
    }
}

void AboutPanel::OnLinkEnter(wxMouseEvent& event) {
    auto* label = wxDynamicCast(event.GetEventObject(), wxWindow);
    // An empty label keeps the normal cursor, in line with OpenRowAddress, which ignores a click
    // on it.
    if (label != nullptr && !label->GetLabel().empty()) SetCursor(wxCursor(wxCURSOR_HAND));
    event.Skip();
}

void AboutPanel::OnLinkLeave(wxMouseEvent& event) {
    SetCursor(wxNullCursor);
    event.Skip();
}

void AboutPanel::OpenRowAddress(wxMouseEvent& event, std::uint64_t row) {
    // Skipping before the tests lets the label's own handling of the click go on even when one of
    // the returns below is taken.
    event.Skip();
    auto* label = wxDynamicCast(event.GetEventObject(), wxWindow);
    PageApp* app = App();
    if (label == nullptr || label->GetLabel().empty() || app == nullptr) return;
    OpenWebAddress(app->texts.GetText(row));
}

void AboutPanel::OnNoticeLinkClicked(wxMouseEvent& event) { OpenRowAddress(event, rows::L10N_ABOUT_LBL_URL); }

void AboutPanel::OnSecondNoticeLinkClicked(wxMouseEvent& event) { OpenRowAddress(event, rows::L10N_ABOUT_LBL_URL2); }

void AboutPanel::OnDeviceLinkClicked(wxMouseEvent& event) {
    event.Skip();
    PageApp* app = App();
    if (app == nullptr) return;
    // The host is read at the click, so the page opened is that of the address the device has now,
    // not the one it had when the label was set up.
    const std::string host = settings::WideToUtf8Text(app->device.Device().host);
    if (!host.empty()) OpenWebAddress(Utf8(DeviceWebAddress(host)));
}

bool OpenWebAddress(const wxString& address) {
    const std::optional<std::string> openable = OpenableWebAddress(address.utf8_string());
    // A refused address ends the expression before the browser is launched, so false means either
    // a refusal or a failed launch.
    return openable.has_value() && wxLaunchDefaultBrowser(Utf8(*openable));
}

}  // namespace kestrum
