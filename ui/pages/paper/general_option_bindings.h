// The paper creators that several pages run on themselves: the page-size
// and output-paper choices with their custom-size buttons, the document's
// orientation and the paper tray. Each finds its control below the page
// (no parent) or creates a hidden one in the parent, and binds it to its
// field of the live record.
#pragma once

#include <wx/button.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>

#include "settings/record/core_data_fields.h"
#include "ui/controls/bound/page_size_controls.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/feature_controls.h"
#include "ui/pages/framework/option_bindings.h"

namespace kestrum {

// A new hidden button under the parent, named "button", with an empty label;
// null without a parent. The caller gives it its text and click.
wxButton* CreateHiddenButton(wxWindow* parent);
// New hidden paper choices under the parent, named "choice", without
// items; null without a parent.
PdCcPageSizeChoice* CreateHiddenPageSizeChoice(wxWindow* parent);
PdCcTargetPaperSizeChoice* CreateHiddenTargetPaperSizeChoice(wxWindow* parent);

// A paper choice of its own class named {key}_CH_{NAME} below the page, or
// a hidden one created in the parent, at most 200 wide, with a hidden label.
template <class F, class Choice, Choice* (*createHidden)(wxWindow*)>
FeatureControls CreatePaperChoiceControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    namespace detail = option_bindings_detail;
    const wxString name = optionName.Upper();
    Choice* choice =
        parent != nullptr
            ? createHidden(parent)
            : ObjectAs<Choice>(FindWindowByNameAndClass(&page, page.MakeControlName(name, "CH"), wxCLASSINFO(Choice)));
    if (choice == nullptr) return {};
    detail::LimitCreatedWidth(*choice, parent);
    wxWindow* label = detail::FindOrCreateLabel(page, name, parent);
    BindChoiceControl<F>(*choice, page.App(), label, FieldLabelRow<F>());
    return detail::MakeFeatureControls(choice, choice, label, 1, 0);
}

FeatureControls CreatePageSizeControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);
FeatureControls CreateTargetPaperSizeControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);
// Two radio buttons, portrait and landscape.
FeatureControls CreateOrientationControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);
// The tray names follow the printer's tray list and the language.
FeatureControls CreateInputSlotControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);

// The custom-size button beside a paper choice: with a parent a hidden
// button created in it and placed after the choice in `controls`, without
// one the button of that name below the page. It takes the text row, and
// its click opens the custom size dialog in the mode (PaperExtensionsMode).
// Null when there is no such button.
wxButton* AttachCustomSizeButton(Base4Panels& page, wxWindow* parent, const wxString& buttonName, std::uint64_t textRow,
                                 int mode, FeatureControls& controls);

}  // namespace kestrum
