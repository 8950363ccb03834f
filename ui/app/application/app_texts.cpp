// The application's texts and units: the text and unit bindings, the
// language switch and the measure unit applied to the bound spin controls.
#include <wx/config.h>

#include "settings/localisation/default_language.h"
#include "settings/localisation/language_locale.h"
#include "settings/localisation/localized_text.h"
#include "ui/app/application/printer_driver_app.h"
#include "ui/app/bindings/window_layout.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/pages/framework/main_dialog.h"

namespace kestrum {

namespace {

// Keeps displayed texts and units in line with the chosen language and measure unit by remembering
// where they are used. The text methods look up a row and record it in textBindings_, so that
// RefreshTexts can look it up again once language_ has changed. Spin controls are kept likewise in
// unitBindings_ and updated by ApplyMeasureUnit. SetLanguage drives both sets, and the destroy
// handlers drop a window's bindings when it goes.
constexpr std::int32_t kHintDisplayMode = 2;
constexpr std::int32_t kScrolledDisplayMode = 4;

}  // namespace

// Reads language_ at each call, so the same row gives the new text as soon as SetLanguage has
// assigned the member.
wxString PrinterDriverApp::GetText(std::uint64_t row) const {
    return FromUtf16(settings::GetLocalizedText(language_, row));
}

void PrinterDriverApp::AddTextBinding(const TextBinding& binding) {
    textBindings_.Add(binding, [this](wxWindow& window) {
        // Unbinding first keeps a single handler on a window that gets several bindings; without
        // it, each further binding would add another call at destruction.
        window.Unbind(wxEVT_DESTROY, &PrinterDriverApp::OnTextBindingWindowDestroyed, this);
        window.Bind(wxEVT_DESTROY, &PrinterDriverApp::OnTextBindingWindowDestroyed, this);
    });
}

wxWindow* PrinterDriverApp::SetWindowLabel(wxWindow* window, std::uint64_t row) {
    if (window == nullptr) return nullptr;
    SetLabelIfChanged(window, GetText(row));
    AddTextBinding({text_binding::kWindowLabel, window, -1, nullptr, row});
    return window;
}

// The text is returned whether or not the callback is called. A null callback gets an empty string
// and no binding.
wxString PrinterDriverApp::BindText(const SettingsObserverPtr& callback, bool callNow, std::uint64_t row) {
    if (callback == nullptr) return wxString();
    AddTextBinding({text_binding::kTextCallback, nullptr, -1, callback, row});
    const wxString text = GetText(row);
    if (callNow) callback->Notify(0, nullptr);
    return text;
}

std::int64_t PrinterDriverApp::AddListColumn(TextBoundList* list, std::uint64_t row, std::int32_t alignment) {
    if (list == nullptr) return -1;
    const std::int64_t column = list->AppendColumn(GetText(row), alignment, false);
    // Records the index AppendColumn returned, so that a refresh can find this column's title
    // again.
    AddTextBinding({text_binding::kListColumn, &list->ListWindow(), column, nullptr, row});
    return column;
}

void PrinterDriverApp::SetListHint(TextBoundList* list, std::uint64_t row) {
    if (list == nullptr) return;
    // Read before the next line overwrites it; the old mode decides below whether the scroll range
    // needs updating.
    const std::int32_t mode = list->DisplayMode();
    list->SetDisplayMode(kHintDisplayMode);
    ShowHint(*list, GetText(row));
    if (mode == kScrolledDisplayMode) list->UpdateScrollRange();
    AddTextBinding({text_binding::kListHint, &list->ListWindow(), -1, nullptr, row});
}

std::vector<TextBoundList*> PrinterDriverApp::RefreshTexts() {
    return textBindings_.Refresh([this](std::uint64_t row) { return GetText(row); });
}

void PrinterDriverApp::OnTextBindingWindowDestroyed(wxWindowDestroyEvent& event) {
    event.Skip();
    // Uses the event's own window, because destroy events also travel up from child windows.
    textBindings_.Forget(event.GetWindow());
}

void PrinterDriverApp::SetLanguage(std::uint8_t language) {
    rules::ChangedFieldList restored;
    engine_.BeginChange(ChangeScope::User, &language_, restored);
    // Precedes the range check, which needs the language count. With 20 languages, 19 is kept and
    // 20 becomes 0.
    settings::LoadLanguageFile();
    language_ = language < settings::LanguageCount() ? language : 0;
    settings::ApplyLanguageLocale(language_);
    StoreLanguage();

    wxWindow* top = GetTopWindow();
    // The new labels may give the page buttons other widths.
    if (top != nullptr && mainDialog_ != nullptr) mainDialog_->ScrollButtonsTo(0);
    // Holds back repainting until the Thaw at the end, so the relabelling and layout appear in one
    // go.
    if (top != nullptr) top->Freeze();
    const std::vector<TextBoundList*> titled = RefreshTexts();
    RefreshTexts();
    // Column widths are applied only after the titles have been set in the new language.
    for (TextBoundList* list : titled) list->ApplyColumnWidths();
    // The unit itself is unchanged here, but the bindings name text rows for millimetres and
    // inches, and those follow the language.
    ApplyMeasureUnit();

    ChangedFields changes;
    for (const rules::FieldRef& ref : restored) changes.push_back(ref.Address());
    changes.push_back(&language_);
    // Sent only after the language is stored and the bound texts are refreshed, so observers
    // already find the new language in place.
    engine_.NotifyChanges(changes);
    engine_.EndChange(ChangeScope::User, changes.size());
    if (mainDialog_ != nullptr) mainDialog_->LayOutPagesAgain();
    if (top != nullptr) {
        top->Layout();
        top->Thaw();
    }
}

void PrinterDriverApp::StoreLanguage() {
    wxConfigBase* config = GetConfig(true);
    if (config == nullptr) return;
    // The index counts only for the language list whose checksum ReadLanguage saved; if the list
    // differs at the next start, ReadLanguage drops the entry and takes the default.
    if (language_ == settings::DefaultLanguageIndex()) {
        config->DeleteEntry(kLanguageKey, true);
    } else {
        config->Write(kLanguageKey, static_cast<long>(language_));
    }
}

void PrinterDriverApp::RegisterUnitSpinCtrl(UnitSpinControl* control, std::uint64_t scale, std::uint64_t millimetreRow,
                                            std::uint64_t millimetreStep, std::uint64_t millimetreFewestDecimals,
                                            std::uint64_t millimetreMostDecimals, std::uint64_t inchRow,
                                            std::uint64_t inchStep) {
    if (control == nullptr) return;
    UnitSpinBinding binding;
    binding.scale = scale;
    binding.millimetreRow = millimetreRow;
    binding.millimetreStep = millimetreStep;
    binding.millimetreFewestDecimals = millimetreFewestDecimals;
    binding.millimetreMostDecimals = millimetreMostDecimals;
    binding.inchRow = inchRow;
    binding.inchStep = inchStep;
    binding.control = control;
    binding.window = &control->SpinWindow();
    // Passes the current unit along, so a control registered after a unit change does not depend
    // on an earlier ApplyMeasureUnit.
    unitBindings_.Register(binding, measureUnit_, *this, [this](wxWindow& window) {
        window.Unbind(wxEVT_DESTROY, &PrinterDriverApp::OnUnitSpinCtrlDestroyed, this);
        window.Bind(wxEVT_DESTROY, &PrinterDriverApp::OnUnitSpinCtrlDestroyed, this);
    });
}

void PrinterDriverApp::ApplyMeasureUnit() { unitBindings_.ApplyAll(measureUnit_, *this); }

void PrinterDriverApp::OnUnitSpinCtrlDestroyed(wxWindowDestroyEvent& event) {
    event.Skip();
    // Without this, the next ApplyAll would still find a binding that points to the destroyed
    // control.
    unitBindings_.Forget(event.GetWindow());
}

}  // namespace kestrum
