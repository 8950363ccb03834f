// The Driver tab of the Options page: the user's preferences and the
// printer's normalise-PostScript switch.
#include <string>

#include "settings/platform/printer_admin_access.h"
#include "settings/platform/printer_data.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/text_rows.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/options/customize_general_dialog.h"
#include "ui/pages/options/options_member_bindings.h"
#include "ui/pages/options/options_panel.h"
#include "ui/pages/options/options_tables.h"

namespace kestrum {

namespace text = settings::text;

namespace {

// The printer data the rendering plug-in reads: -1 normalises the job's
// PostScript, 0 passes it through.
constexpr char16_t kDeclinePassThroughValue[] = u"DeclinePassThroughAndData";
// The bit pattern of -1 in 32 bits. Read back into the signed value below it is -1, which is not
// zero and so counts as on.
constexpr std::uint32_t kNormalizeOn = 0xFFFFFFFF;

// Any value other than zero counts as on. A value that cannot be read counts as off, whatever the
// failed call may have left in the variable.
bool ReadNormalizePostScript(const std::u16string& printerName) {
    settings::PrinterHandle printer;
    printer.Open(printerName.c_str(), settings::kPrinterUseAccess);
    std::int32_t value = 0;
    if (!settings::GetPrinterDataDword(&printer, kDeclinePassThroughValue, &value)) value = 0;
    return value != 0;
}

// Writing needs more access than reading, so the printer is opened anew with full access. True
// only if the handle is usable and the write returns 0, its code for success.
bool WriteNormalizePostScript(const std::u16string& printerName, bool normalize) {
    settings::PrinterHandle printer;
    printer.Open(printerName.c_str(), settings::kPrinterFullAccess);
    return printer.IsUsable() &&
           settings::SetPrinterDataDword(&printer, kDeclinePassThroughValue, normalize ? kNormalizeOn : 0) == 0;
}

// Makes a MemberByte from a getter and a setter of the preferences. Both functions keep a
// reference to the preferences, which must outlive the bound controls.
MemberByte PreferenceByte(const void* address, UserPreferencesApp& preferences,
                          std::uint8_t (UserPreferencesApp::*read)() const,
                          void (UserPreferencesApp::*set)(std::uint8_t)) {
    return {address, [&preferences, read] { return (preferences.*read)(); },
            [&preferences, set](std::uint8_t value) { (preferences.*set)(value); }};
}

}  // namespace

void OptionsPanel::CreateDriverControls(PageApp& app) {
    UserPreferencesApp& preferences = app.preferences;
    if (auto* box = FindByNameAndClass<PdCcCheckBox>(this, MakeControlName("KEYCHAIN", "CHK"))) {
        BindMemberCheckBox(*box, app, nullptr, kKeyChainValues.labelTextId,
                           PreferenceByte(preferences.KeyChainField(), preferences, &UserPreferencesApp::KeyChain,
                                          &UserPreferencesApp::SetKeyChain));
        // Hidden only after it was bound, so the box still follows its member although the user
        // cannot see it.
        box->Hide();
    }
    if (auto* panel = FindByNameAndClass<PdCcRadioPanel>(this, MakeControlName("MEASUREUNIT", "PNL"))) {
        BindMemberRadioPanel(*panel, app, kMeasureUnitValues, FindLabel("MEASUREUNIT"), kMeasureUnitValues.labelTextId,
                             PreferenceByte(preferences.MeasureUnitField(), preferences,
                                            &UserPreferencesApp::MeasureUnit, &UserPreferencesApp::SetMeasureUnit));
    }
    if (auto* choice = FindByNameAndClass<PdCcChoice>(this, MakeControlName("WEIGHTUNIT", "CH"))) {
        BindMemberChoice(*choice, app, kWeightUnitValues, FindLabel("WEIGHTUNIT"), kWeightUnitValues.labelTextId,
                         PreferenceByte(preferences.WeightUnitField(), preferences, &UserPreferencesApp::WeightUnit,
                                        &UserPreferencesApp::SetWeightUnit));
    }
    CreateNormalizePostScriptBox(app);
    if (auto* choice = FindByNameAndClass<PdCcChoice>(this, MakeControlName("LANGUAGE", "CH"))) {
        TextsApp& texts = app.texts;
        // Address and getter belong to the preferences, but the setter goes through the texts,
        // unlike the other preferences here. Setting the preference directly would bypass
        // TextsApp::SetLanguage.
        const MemberByte language{preferences.LanguageField(), [&preferences] { return preferences.Language(); },
                                  [&texts](std::uint8_t value) { texts.SetLanguage(value); }};
        // The table itself must be passed and not a copy, since PdCcLanguageChoice recognises it
        // by its address.
        BindMemberChoice(*choice, app, kLanguageValues, FindLabel("LANGUAGE"), kLanguageValues.labelTextId, language);
    }
    customizeButton_ = FindByNameAndClass<wxButton>(this, "OPTIONS_BTN_CUSTOMIZEGENERALPANEL");
    app.texts.SetWindowLabel(customizeButton_, text::L10N_OPTIONS_BTN_CUSTOMIZEGENERALPANEL);
    if (customizeButton_ != nullptr) {
        customizeButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            event.Skip();
            ShowCustomizeGeneralPanelDialog(App());
        });
    }
}

void OptionsPanel::CreateNormalizePostScriptBox(PageApp& app) {
    normalizeBox_ = FindByNameAndClass<PdCcCheckBox>(this, MakeControlName("NORMALIZEPOSTSCRIPT", "CHK"));
    app.texts.SetWindowLabel(normalizeBox_, text::L10N_OPTIONS_CHK_NORMALIZEPOSTSCRIPT);
    if (normalizeBox_ == nullptr) return;
    const std::u16string printer = ToUtf16(app.identity.PrinterName());
    // The handler opens the printer with full access to write, so the box can only be used by
    // someone with administrator access to it.
    normalizeBox_->Enable(settings::HasPrinterAdminAccess(printer.c_str()));
    normalizeStored_ = ReadNormalizePostScript(printer);
    // The stored state is shown before the handler is connected, so filling the box cannot start a
    // write to the printer.
    normalizeBox_->SetValueNotify(normalizeStored_, false);
    normalizeBox_->ConnectChangeHandler(MakeMemberCallback(this, &OptionsPanel::OnNormalizePostScriptClicked));
    normalizeBox_->Show();
}

void OptionsPanel::OnNormalizePostScriptClicked(wxEvent& event) {
    event.Skip();
    PageApp* app = App();
    if (normalizeBox_ == nullptr || app == nullptr) return;
    const bool normalize = normalizeBox_->IsChecked();
    if (WriteNormalizePostScript(ToUtf16(app->identity.PrinterName()), normalize)) {
        // Updated only after a successful write, so it remains the value to return to.
        normalizeStored_ = normalize;
    } else {
        // If off is stored, the user ticks the box and the write fails, normalizeStored_ is still
        // false and the tick is taken out again. The box thus shows the last state known to be
        // stored.
        normalizeBox_->SetValueNotify(normalizeStored_, false);
    }
}

}  // namespace kestrum
