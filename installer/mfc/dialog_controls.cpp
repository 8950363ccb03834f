/*
 * Builds a dialog's controls from its template resource. Each item is first sorted into a
 * ControlKind by its window class and style; only when all are known are the controls made, in
 * template order. Each one then gets a ControlRecord with its style and height, its text, and its
 * hidden or disabled state. The size and font queries read the same template without making
 * anything.
 */
#include "installer/mfc/dialog_controls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "installer/mfc/button_label.h"
#include "installer/mfc/control_text.h"
#include "installer/mfc/toolkit_images.h"
#include "winapi/bitmaps.h"
#include "winapi/controls.h"
#include "winapi/dialog_templates.h"
#include "winapi/resources.h"

namespace mfc {

namespace {

std::optional<winapi::DialogTemplate> ReadTemplate(HINSTANCE instance, UINT templateId) {
    // The identifier is cut to 16 bits, the range of a numeric resource name.
    HRSRC const resource = FindResourceW(instance, MAKEINTRESOURCEW(static_cast<WORD>(templateId)), RT_DIALOG);
    if (resource == nullptr) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(instance, resource)));
    return winapi::ReadDialogTemplate({bytes, SizeofResource(instance, resource)});
}

wxSize SizeOf(const winapi::DialogTemplate& dialog) {
    const POINT base = winapi::DialogBaseUnits(dialog);
    return wxSize(winapi::HorizontalDialogUnitsToPixels(dialog.cx, base),
                  winapi::VerticalDialogUnitsToPixels(dialog.cy, base));
}

enum class ControlKind {
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Picture,
    LeftText,
    CentredText,
    RightText,
    Edit,
    ListView,
    DropDownList
};

std::optional<ControlKind> ButtonKind(DWORD style) {
    // The type bits hold one number, not separate flags, so they are masked out and compared as a
    // whole. Default push buttons become plain ones, and the automatic variants are treated like
    // the manual ones. Any other type, such as an owner-drawn button, yields nothing, and
    // CreateDialogControls then refuses the whole dialog.
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return ControlKind::PushButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return ControlKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ControlKind::RadioButton;
    case BS_GROUPBOX: return ControlKind::GroupBox;
    default: return std::nullopt;
    }
}

std::optional<ControlKind> StaticKind(DWORD style) {
    // SS_LEFT is 0, so a static control with no type bits set is left-aligned text.
    switch (style & SS_TYPEMASK) {
    case SS_BITMAP: return ControlKind::Picture;
    case SS_LEFT: return ControlKind::LeftText;
    case SS_CENTER: return ControlKind::CentredText;
    case SS_RIGHT: return ControlKind::RightText;
    default: return std::nullopt;
    }
}

// Nothing for a control this library does not make.
std::optional<ControlKind> KindOf(const winapi::DialogItem& item) {
    switch (item.classOrdinal) {
    case kButtonClassOrdinal: return ButtonKind(item.style);
    case kStaticClassOrdinal: return StaticKind(item.style);
    case kEditClassOrdinal: return ControlKind::Edit;
    case kComboBoxClassOrdinal:
        // CBS_DROPDOWNLIST has the bits of both CBS_SIMPLE and CBS_DROPDOWN, so testing for single
        // bits would also accept those two; only the full comparison tells them apart.
        return (item.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST ? std::optional(ControlKind::DropDownList)
                                                               : std::nullopt;
    // Ordinal 0 stands for a class given by name, as the list view's is.
    case 0: return item.className == kListViewClass ? std::optional(ControlKind::ListView) : std::nullopt;
    default: return std::nullopt;
    }
}

// A control's place and what its kind needs.
struct Placement {
    wxWindow* parent;
    int id;
    wxPoint position;
    wxSize size;
    HINSTANCE instance;
    // The template's title ordinal; read only for a Picture.
    WORD pictureId;
    bool startsRadioGroup;
    DWORD style;
};

wxWindow* MakePicture(const Placement& at) {
    HBITMAP const bitmap = LoadBitmapW(at.instance, MAKEINTRESOURCEW(at.pictureId));
    const wxBitmap picture = ToWxBitmap(bitmap);
    DeleteObject(bitmap);
    // A loaded picture sets the control's size by its own pixels; the template's size serves only
    // when there is no usable bitmap.
    return new wxStaticBitmap(at.parent, at.id, picture, at.position, picture.IsOk() ? picture.GetSize() : at.size);
}

wxWindow* MakeText(const Placement& at, long alignment) {
    // Without wxST_NO_AUTORESIZE a new label would resize the control, and ShowStaticText would
    // lose the template's width and height it wraps and cuts to.
    return new wxStaticText(at.parent, at.id, "", at.position, at.size, alignment | wxST_NO_AUTORESIZE);
}

wxWindow* WithWrappedLabel(wxWindow* button) {
    WrapButtonLabel(button);
    return button;
}

// Controls start with an empty label; CreateDialogControls sets the text once the record is
// attached, so that it passes through ShowText.
wxWindow* MakeControl(ControlKind kind, const Placement& at) {
    switch (kind) {
    case ControlKind::PushButton: return new wxButton(at.parent, at.id, "", at.position, at.size);
    case ControlKind::CheckBox: return WithWrappedLabel(new wxCheckBox(at.parent, at.id, "", at.position, at.size));
    case ControlKind::RadioButton:
        // wxRB_GROUP starts a new set of mutually exclusive buttons; radio buttons made after it
        // without the flag join that set.
        return WithWrappedLabel(
            new wxRadioButton(at.parent, at.id, "", at.position, at.size, at.startsRadioGroup ? wxRB_GROUP : 0));
    case ControlKind::GroupBox: return new wxStaticBox(at.parent, at.id, "", at.position, at.size);
    case ControlKind::Picture: return MakePicture(at);
    case ControlKind::LeftText: return MakeText(at, wxALIGN_LEFT);
    case ControlKind::CentredText: return MakeText(at, wxALIGN_CENTRE_HORIZONTAL);
    case ControlKind::RightText: return MakeText(at, wxALIGN_RIGHT);
    case ControlKind::Edit: return new wxTextCtrl(at.parent, at.id, "", at.position, at.size);
    case ControlKind::DropDownList:
        // The template's height includes the open list, so only the width is used and -1 leaves
        // the closed height to the toolkit.
        return new wxChoice(at.parent, at.id, at.position, wxSize(at.size.x, -1), 0, nullptr,
                            (at.style & CBS_SORT) != 0 ? wxCB_SORT : 0);
    case ControlKind::ListView:
        // Every list view becomes a single-selection report, whatever its template style says;
        // that style remains readable in the record.
        return new wxListCtrl(at.parent, at.id, at.position, at.size, wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    }
    return nullptr;
}

}  // namespace

std::optional<wxSize> DialogSize(HINSTANCE instance, UINT templateId) {
    const std::optional<winapi::DialogTemplate> dialog = ReadTemplate(instance, templateId);
    if (!dialog) return std::nullopt;
    return SizeOf(*dialog);
}

std::optional<int> DialogFontPoints(HINSTANCE instance, UINT templateId) {
    const std::optional<winapi::DialogTemplate> dialog = ReadTemplate(instance, templateId);
    if (!dialog) return std::nullopt;
    return static_cast<int>(dialog->pointSize);
}

std::optional<wxSize> CreateDialogControls(wxWindow* parent, HINSTANCE instance, UINT templateId) {
    const std::optional<winapi::DialogTemplate> dialog = ReadTemplate(instance, templateId);
    if (!dialog) return std::nullopt;
    std::vector<ControlKind> kinds;
    // A separate pass before anything is made: an unsupported item ends the function while the
    // parent is still untouched. Afterwards kinds[i] belongs to items[i].
    for (const winapi::DialogItem& item : dialog->items) {
        const std::optional<ControlKind> kind = KindOf(item);
        if (!kind) return std::nullopt;
        kinds.push_back(*kind);
    }
    const POINT base = winapi::DialogBaseUnits(*dialog);
    // Radio buttons form a group from a control with WS_GROUP on.
    bool groupSinceLastRadio = true;
    // Template order matters twice: the toolkit moves the focus in the order of creation, and
    // radio buttons are grouped by the ones made before them.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const winapi::DialogItem& item = dialog->items[i];
        const bool radio = kinds[i] == ControlKind::RadioButton;
        // Take radio A, radio B, a text with WS_GROUP, then radio C: A starts a group because the
        // flag begins as true, B joins it, and C starts the next one because the text set the flag
        // again.
        if ((item.style & WS_GROUP) != 0) groupSinceLastRadio = true;
        // An identifier of 0xFFFFFFFF marks an item that needs none of its own, so the toolkit
        // picks one.
        const Placement at{parent,
                           item.id == 0xFFFFFFFF ? wxID_ANY : static_cast<int>(item.id),
                           wxPoint(winapi::HorizontalDialogUnitsToPixels(item.x, base),
                                   winapi::VerticalDialogUnitsToPixels(item.y, base)),
                           wxSize(winapi::HorizontalDialogUnitsToPixels(item.cx, base),
                                  winapi::VerticalDialogUnitsToPixels(item.cy, base)),
                           instance,
                           item.titleOrdinal,
                           radio && groupSinceLastRadio,
                           item.style};
        // Cleared only after the placement has read it; sooner, no radio button would ever start a
        // group.
        if (radio) groupSinceLastRadio = false;
        wxWindow* control = MakeControl(kinds[i], at);
        auto* record = new ControlRecord(item.style, {});
        record->templateHeight = at.size.y;
        // The control takes ownership of the record and deletes it with itself. This must come
        // before ShowText and ShowTextAgain, which look the record up.
        control->SetClientObject(record);
        // A button is never shorter than its mark, also before it has a text.
        if (kinds[i] == ControlKind::CheckBox || radio) ShowTextAgain(control);
        // An ordinal title names a resource, such as a picture's bitmap, and is no text to show.
        if (!item.titleIsOrdinal && !item.title.empty()) ShowText(control, item.title);
        if ((item.style & WS_VISIBLE) == 0) control->Hide();
        if ((item.style & WS_DISABLED) != 0) control->Disable();
    }
    return SizeOf(*dialog);
}

}  // namespace mfc
