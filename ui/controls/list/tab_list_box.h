// The owner-drawn list of the document's tab sheets on the tab page: each
// row is a page entry (with its first page number) or one of the tab
// sheets inserted before or after that page, drawn as a small tree of
// sheet and tab icons under the page's two tab-set labels. The rows come
// from the owning page; when tab sheets cannot be printed, every row that
// is not selected is red.
#pragma once

#include <wx/vlbox.h>
#include <wx/xrc/xmlres.h>

#include "settings/lists/pages/page_exception.h"
#include "ui/controls/model/tab_row_plan.h"

namespace kestrum {

// What the list box asks of the page that owns it (the nearest window above
// it that is one).
class TabListRowSource {
public:
    // The page's list of tab entries.
    virtual const settings::PageExceptionList& GetTabEntries() const = 0;
    // The entry and the tab a row shows; null for a row without one.
    virtual const settings::PageException* GetRowEntry(int row) const = 0;
    virtual const settings::TabDescriptor* GetRowTab(int row) const = 0;
    // The label window above the column of tab set 0 or 1; null when the
    // page has none.
    virtual wxWindow* GetTabSetLabel(int tabSet) const = 0;

protected:
    ~TabListRowSource() = default;
};

class PdCcTabListBox : public wxVListBox {
public:
    PdCcTabListBox() = default;

    void SetTabsPrintable(bool printable) { tabsPrintable_ = printable; }
    bool AreTabsPrintable() const { return tabsPrintable_; }

    wxCoord OnMeasureItem(size_t row) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;

    // The width of the page-number column, measured once per process.
    static int GetNumberColumnWidth(wxDC& dc);

private:
    TabRowLayout LayoutOf(wxDC& dc, const TabListRowSource& page, const wxRect& rect) const;
    void DrawShapes(wxDC& dc, const std::vector<TabRowShape>& shapes, const wxString& number) const;

    bool tabsPrintable_ = false;

    wxDECLARE_DYNAMIC_CLASS(PdCcTabListBox);
};

class PdCcTabListBoxXmlHandler : public wxXmlResourceHandler {
public:
    PdCcTabListBoxXmlHandler();
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcTabListBoxXmlHandler);
};

}  // namespace kestrum
