// The tooltip that shows the full text of the highlighted item of an open
// drop-down list. It is a top-level window of its own that carries exactly
// one tool: an owner window whose client area it watches and the text it
// shows there. The caller keeps the tooltip and hands it back on each
// call, so that the one window follows the highlight.
#pragma once

#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/timer.h>

namespace kestrum {

class ListItemTooltip : public wxFrame {
public:
    explicit ListItemTooltip(wxLayoutDirection direction);
    ~ListItemTooltip() override;

    std::size_t GetToolCount() const { return owner_ != nullptr ? 1 : 0; }
    // The tool: the owner, the area of the owner it covers and its text.
    void AddTool(wxWindow* owner, const wxRect& area, const wxString& text);
    void SetToolInfo(wxWindow* owner, const wxRect& area, const wxString& text);
    // Shows the tool's current text if the tip is up.
    void UpdateTip();

    wxWindow* GetToolOwner() const { return owner_; }
    const wxRect& GetToolArea() const { return area_; }
    const wxString& GetToolText() const { return text_; }

    // The widest the tip gets before it breaks lines itself; -1 for no
    // limit.
    int GetMaxTipWidth() const { return maxTipWidth_; }
    void SetMaxTipWidth(int width);

    void SetDelayTimes(int initialMs, int reshowMs, int autoPopMs);
    int GetInitialDelay() const { return initialDelay_; }
    int GetAutoPopDelay() const { return autoPopDelay_; }

    // Whether the pointer is over the tool and the tip waits to be shown.
    bool IsShowPending() const { return showTimer_.IsRunning(); }

private:
    void Watch(wxWindow* owner);
    void Unwatch();
    void OnOwnerMotion(wxMouseEvent& event);
    void OnOwnerLeave(wxMouseEvent& event);
    void OnOwnerDestroyed(wxWindowDestroyEvent& event);
    void OnShowTimer(wxTimerEvent& event);
    void OnAutoPopTimer(wxTimerEvent& event);
    void ShowTip();
    void HideTip();

    wxStaticText* label_;
    wxWindow* owner_ = nullptr;
    wxRect area_;
    wxString text_;
    int maxTipWidth_ = -1;
    int initialDelay_ = 500;
    int reshowDelay_ = 100;
    int autoPopDelay_ = 5000;
    bool shownOnce_ = false;
    wxTimer showTimer_;
    wxTimer autoPopTimer_;
};

// Shows the text (lines separated by "\n") for the owner's client area in
// the tooltip, created when none is given; the tip is made wide enough for
// its widest line. Null without a running application or when the tooltip
// cannot be created.
ListItemTooltip* ShowListItemTooltip(wxWindow* owner, const wxString& text, ListItemTooltip* tooltip);

}  // namespace kestrum
