// The layout page: two-sided printing, imposition, pages per sheet,
// binding side, gutter, creep, blank pages for booklet covers, the page
// size with the document's orientation, the output paper, fit to paper,
// zoom, full bleed and 180-degree rotation, beside the print and fold
// previews. Choosing a booklet folds it; a new page size, orientation or
// output paper may bring the binding side its paper suggests.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

// After a page-size, orientation or output-paper change: the binding side
// the paper suggests, when it suggests one other than the current, counted
// into that change. The event travels on.
void SuggestBindingAfterPaperChange(PageApp* app, wxEvent& event);

class LayoutPanel : public Base4Panels {
public:
    const wxString& GetPanelName() const override;
    // Every feature, for the general page and for the page's own controls.
    void ListFeatures(FeatureList& features, unsigned flags) override;
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    void CreateControls() override;

    // After the Layout choice's own change: a booklet with the crease off or
    // in one piece is folded, stitched and trimmed as a booklet, counted into
    // the Layout change.
    void OnLayoutChangedBookletFold(wxEvent& event);
    // SuggestBindingAfterPaperChange for the page's application.
    void OnPaperChangedSuggestBinding(wxEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(LayoutPanel);
};

}  // namespace kestrum
