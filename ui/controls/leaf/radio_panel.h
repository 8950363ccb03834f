// The panel that groups radio buttons, with a caption window (outside the
// panel) shown and hidden with it.
#pragma once

#include <wx/panel.h>

namespace kestrum {

class DwCcRadioPanel : public wxPanel {
public:
    bool Show(bool show = true) override;
    wxWindow* GetCaptionWindow() const { return caption_; }
    void SetCaptionWindow(wxWindow* caption) { caption_ = caption; }

private:
    wxWindow* caption_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DwCcRadioPanel);
};

}  // namespace kestrum
