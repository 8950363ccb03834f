// The layout panels and the notebook of the settings pages. A min-size
// panel keeps a minimum best size and shows itself only while one of its
// children is shown, so that a row collapses when the page hides all of
// its controls; the combo-box-high panel is as high as a combo box, so
// that rows with and without one line up. The notebook and the
// parent-drawn panel (whose owner paints the content) are the toolkit's
// windows under class names of their own.
#pragma once

#include <wx/notebook.h>
#include <wx/panel.h>

namespace kestrum {

class DwCcMinSizePanel : public wxPanel {
public:
    DwCcMinSizePanel() = default;
    DwCcMinSizePanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                     const wxString& name = wxPanelNameStr) {
        Create(parent, id, position, size, style, name);
    }

    // Each below -1 counts as -1, no minimum.
    virtual void SetMinimum(const wxSize& size);
    virtual int GetMinimumWidth() const { return minimumWidth_; }
    virtual int GetMinimumHeight() const { return minimumHeight_; }

    void AddChild(wxWindowBase* child) override;
    void RemoveChild(wxWindowBase* child) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnChildShow(wxShowEvent& event);
    void PostRefresh(wxWindowBase* child);
    void OnRefresh(wxCommandEvent& event);

    int minimumHeight_ = -1;
    int minimumWidth_ = -1;

    wxDECLARE_DYNAMIC_CLASS(DwCcMinSizePanel);
    wxDECLARE_EVENT_TABLE();
};

class DwCcMinHeightLikeComboBoxPanel : public DwCcMinSizePanel {
public:
    using DwCcMinSizePanel::DwCcMinSizePanel;
    // The height of a combo box, measured once per process on the first
    // panel asked.
    int GetMinimumHeight() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(DwCcMinHeightLikeComboBoxPanel);
};

// The toolkit sizes a notebook's pages only when it lays the notebook
// out, and a page laid out before that, at its old size, would hand its
// controls less room than they need (the toolkit reports each): a notebook
// its layout resizes gives its pages their new size at once.
class DwCcNotebook : public wxNotebook {
public:
    using wxNotebook::wxNotebook;

private:
    void OnSize(wxSizeEvent& event);

    wxDECLARE_DYNAMIC_CLASS(DwCcNotebook);
    wxDECLARE_EVENT_TABLE();
};

class DwCcParentDrawnPanel : public wxPanel {
public:
    using wxPanel::wxPanel;

private:
    wxDECLARE_DYNAMIC_CLASS(DwCcParentDrawnPanel);
};

}  // namespace kestrum
