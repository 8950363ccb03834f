// The tray media cells, built from the tray table, and the Auto tray's
// feature creators.
#include "ui/pages/paper/paper_media_bindings.h"

#include "settings/record/core_data_fields.h"
#include "ui/controls/bound/bound_value_choices.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/hidden_controls.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/paper/paper_tray_rows.h"

namespace kestrum {

namespace {

namespace field = settings::field;

// Turns the binding of one field into a plain function, so that its address fits in a MediaCell.
// The null label and the row -1 go together: an in-place editor has the column title above it
// instead of a label.
template <class F>
void BindMediaCell(PdCcChoice& choice, PageApp* app) {
    BindChoiceControl<F>(choice, app, nullptr, -1);
}

template <class F>
void SetMediaCell(ChangeEngine& engine, std::uint8_t value) {
    // The cast checks no range, so the value must already be an index of the field. The tray list
    // passes an item key of the bound editor, or 0 or 1 for the check box.
    engine.UserSet<F>(static_cast<rules::OptionValueType<F>>(value));
}

template <class F>
const void* MediaCellAddress(const ChangeEngine& engine) {
    return engine.FieldAddress<F>();
}

template <class F>
constexpr MediaCell ChoiceCell() {
    // The four pointers follow the member order of MediaCell: bind, set, address, values.
    return {&BindMediaCell<F>, &SetMediaCell<F>, &MediaCellAddress<F>, &FieldValueTable<F>::Get};
}

template <class F>
constexpr MediaCell CheckCell() {
    // With bind null, a caller must rule out the pre-punched field before it calls bind, as
    // OnTrayChoiceReady does.
    return {nullptr, &SetMediaCell<F>, &MediaCellAddress<F>, &FieldValueTable<F>::Get};
}

// A tray's place in trays.def is its index here, and the cells in a row stand in MediaField order,
// because MediaCellOf indexes by both numbers.
constexpr TrayMediaCells kTrayMediaCells[] = {
#define TRAY(name)                                                                 \
    {ChoiceCell<field::MediaType##name>(), ChoiceCell<field::MediaWeight##name>(), \
     ChoiceCell<field::MediaColor##name>(), CheckCell<field::MediaPrepunched##name>()},
#include "settings/paper/trays.def"
};
// Compares the count alone; trays listed in another order would still compile and edit each
// other's fields.
static_assert(std::size(kTrayMediaCells) == static_cast<std::size_t>(kTrayCount));

}  // namespace

const TrayMediaCells& MediaCellsOfTray(std::int32_t tray) {
    if (tray < 0 || tray >= kTrayCount) tray = kAutoTray;
    return kTrayMediaCells[tray];
}

const MediaCell& MediaCellOf(std::int32_t tray, MediaField field) {
    return MediaCellsOfTray(tray)[static_cast<std::size_t>(field)];
}

std::vector<const void*> TrayMediaFieldAddresses(const ChangeEngine& engine) {
    std::vector<const void*> fields;
    for (const TrayMediaCells& cells : kTrayMediaCells) {
        for (const MediaCell& cell : cells) fields.push_back(cell.address(engine));
    }
    return fields;
}

FeatureControls CreateMediaTypeAutoControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateChoiceControls<field::MediaTypeAuto>(page, optionName, parent);
}

FeatureControls CreateMediaColorAutoControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateChoiceControls<field::MediaColorAuto>(page, optionName, parent);
}

FeatureControls CreateMediaPrepunchedAutoControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateCheckBoxControls<field::MediaPrepunchedAuto>(page, optionName, parent);
}

// The weight choice is found by its class as well, since only a weight
// choice labels the weights in the user's unit.
FeatureControls CreateMediaWeightAutoControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    namespace detail = option_bindings_detail;
    const wxString name = optionName.Upper();
    // A given parent gets a new hidden choice; without one the page is searched for its name with
    // the "CH" suffix.
    PdCcWeightChoice* choice = parent != nullptr
                                   ? CreateHiddenWeightChoice(parent)
                                   : dynamic_cast<PdCcWeightChoice*>(FindWindowByNameAndClass(
                                         &page, page.MakeControlName(name, "CH"), wxCLASSINFO(PdCcWeightChoice)));
    // Leaves before the label step, so that no label is made for a choice that does not exist.
    if (choice == nullptr) return {};
    detail::LimitCreatedWidth(*choice, parent);
    wxWindow* label = detail::FindOrCreateLabel(page, name, parent);
    // Comes after the label step because the binding takes the label together with its text row.
    BindChoiceControl<field::MediaWeightAuto>(*choice, page.App(), label, FieldLabelRow<field::MediaWeightAuto>());
    return detail::MakeFeatureControls(choice, choice, label, 1, 0);
}

}  // namespace kestrum
