// The dialog procedure of the plug-in's document page: the settings user
// interface is embedded when the page is first shown, applied into the
// DEVMODE and the core driver's options on the sheet's apply, and the
// page's help is shown on request. When the page goes away after an apply,
// the plug-in learns how the core driver lays out its part of the DEVMODE.
#include <optional>

#include "driver-shared/devmode/core_data_to_devmode.h"
#include "driver-shared/devmode/core_layout_flag.h"
#include "driver-shared/devmode/devmode_to_core_data.h"
#include "driver-shared/devmode/private_devmode.h"
#include "plugin-ui/document_pages.h"
#include "plugin-ui/document_sheet_context.h"
#include "plugin-ui/html_help.h"
#include "plugin-ui/layout_learning.h"
#include "plugin-ui/ppd_options_push.h"
#include "plugin-ui/setting_change_watch.h"
#include "plugin-ui/ui_library_embedding.h"
#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/platform/os_class.h"
#include "ui/interface/dev_mode_summary.h"
#include "ui/interface/library_interface.h"

namespace varnel {

namespace {

// Null until WM_INITDIALOG has stored the pointer, and also when the page was created without
// parameters.
OEMUIPSPARAM* ParametersOf(HWND page) { return reinterpret_cast<OEMUIPSPARAM*>(GetWindowLongPtrW(page, DWLP_USER)); }

// The sheet's private part when it holds a whole part of the current
// layout.
std::uint8_t* PrivatePartOf(const OEMUIPSPARAM& parameters) {
    if (parameters.pOEMDM == nullptr) return nullptr;
    const driver_shared::PartBytes part{static_cast<const std::uint8_t*>(parameters.pOEMDM),
                                        driver_shared::PrivatePartExtent(parameters.pPublicDM, parameters.pOEMDM)};
    return driver_shared::IsCurrentPrivateDevmode(part) ? static_cast<std::uint8_t*>(parameters.pOEMDM) : nullptr;
}

// Gives a copy of the record. Callers change the copy and must store it with WritePartRecord for
// the change to reach the part.
std::optional<settings::CoreData> PartRecord(const std::uint8_t* part) {
    settings::CoreData record;
    if (part == nullptr || !driver_shared::ReadPartRecord({part, driver_shared::kPrivateDevmodeSize}, record))
        return std::nullopt;
    return record;
}

void SetMessageResult(HWND page, LONG_PTR result) { SetWindowLongPtrW(page, DWLP_MSGRESULT, result); }

// Settles the settings before the library sees them: the private part or the defaults, then the
// public DEVMODE's values, then validation. The embedded interface therefore starts from the same
// record that was written back to the part.
void InitialisePage(HWND page, OEMUIPSPARAM& parameters) {
    if (settings::GetOsClass() >= settings::kOsClassWindowsXp) {
        const HWND sheet = GetParent(page);
        const LONG_PTR style = GetWindowLongPtrW(sheet, GWL_STYLE);
        // With this style the sheet does not paint over the area of its child windows.
        if ((style & WS_CLIPCHILDREN) == 0) SetWindowLongPtrW(sheet, GWL_STYLE, style | WS_CLIPCHILDREN);
    }
    DocumentSheetContext* context = ContextOf(&parameters);
    if (context == nullptr) return;
    // Both marks are cleared here because LearnLayoutOnClose judges by them what happened while
    // this page was open.
    context->applied = 0;
    context->globalChange = 0;
    summary::DevModeSummary summary;
    summary::InitDevModeSummary(summary);
    std::uint8_t* part = PrivatePartOf(parameters);
    settings::CoreData record = PartRecord(part).value_or(settings::DefaultCoreData());
    if (parameters.pPublicDM != nullptr) {
        // Without a private part the record is not passed, so it stays at the defaults and just
        // the summary is filled.
        driver_shared::DevmodeToCoreData(parameters.pPublicDM, part != nullptr ? &record : nullptr, &summary,
                                         parameters.hPrinter);
    }
    if (part != nullptr) {
        settings::ValidateCoreData(record);
        driver_shared::WritePartRecord(part, record);
    }
    const BYTE readOnly = (parameters.dwFlags & DM_NOPERMISSION) != 0 ? 1 : 0;
    EmbedUiLibrary(parameters.hPrinter, page, *context, record, summary, readOnly);
}

// The settings of the library go into the DEVMODE and the core driver;
// false when the library did not apply them.
bool ApplyLibrarySettings(DocumentSheetContext& context, OEMUIPSPARAM& parameters, std::uint8_t* part) {
    context.applied = 1;
    summary::DevModeSummary summary;
    summary::InitDevModeSummary(summary);
    std::optional<settings::CoreData> record = PartRecord(part);
    // A missing library leaves the function null, which counts as not applied, just like a missing
    // export.
    const auto apply = context.library != nullptr ? reinterpret_cast<kestrum::ExternalApplyFunction>(
                                                        GetProcAddress(context.library, kestrum::kExternalApplyName))
                                                  : nullptr;
    // The library reports success with 0. On any failure the function leaves before anything is
    // written to the DEVMODE.
    if (apply == nullptr || !record ||
        apply(settings::kCoreDataSize, &*record, summary::kDevModeSummarySize, &summary) != 0) {
        return false;
    }
    // Validation comes first because the private part, the public DEVMODE and the core driver's
    // options are all set from this one record.
    settings::ValidateCoreData(*record);
    driver_shared::WritePartRecord(part, *record);
    if (parameters.pPublicDM != nullptr) driver_shared::CoreDataToDevmode(*record, summary, *parameters.pPublicDM);
    driver_shared::UpdateCoreLayoutFlag(parameters.pPublicDM, &*record);
    if (context.core != nullptr && parameters.poemuiobj != nullptr) {
        PushOptionsToCore(&*record, context.core, parameters.poemuiobj);
    }
    return true;
}

// Hands the result to the sheet and watches for a system-wide settings
// change while the core driver takes it over.
void SetSheetResult(DocumentSheetContext& context) {
    if (context.sheetFunction == nullptr) return;
    // The window has to exist before the sheet function runs, or a change broadcast during that
    // call would not reach it. The count is reset just before, so that earlier changes are not
    // attributed to this apply.
    const HWND watch = CreateSettingChangeWindow();
    ResetSettingChangeCount();
    context.sheetFunction(context.sheet, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(context.page), CPSUI_OK);
    // LearnLayoutOnClose does not learn when this is set.
    context.globalChange = DrainSettingChangeWindow(watch) ? 1 : 0;
    if (watch != nullptr) DestroyWindow(watch);
}

void ApplyPage(HWND page, OEMUIPSPARAM* parameters) {
    DocumentSheetContext* context = ContextOf(parameters);
    std::uint8_t* part = parameters != nullptr ? PrivatePartOf(*parameters) : nullptr;
    // A page without a context or a current private part skips the library and still reports
    // success.
    if (context != nullptr && part != nullptr && !ApplyLibrarySettings(*context, *parameters, part)) {
        // Tells the sheet that the apply failed, so that it stays open with this page.
        SetMessageResult(page, PSNRET_INVALID);
        return;
    }
    // Takes back the page's changed mark, so the sheet can disable its Apply button.
    SendMessageW(GetParent(page), PSM_UNCHANGED, reinterpret_cast<WPARAM>(page), 0);
    if (context != nullptr) SetSheetResult(*context);
    // The flag is updated again because the core driver has taken over the result in the meantime.
    // The record is read anew from the part for this.
    if (parameters != nullptr && parameters->pPublicDM != nullptr && part != nullptr) {
        if (const std::optional<settings::CoreData> record = PartRecord(part)) {
            driver_shared::UpdateCoreLayoutFlag(parameters->pPublicDM, &*record);
        }
    }
    SetMessageResult(page, PSNRET_NOERROR);
}

// Only after the user applied settings that nobody else changed meanwhile,
// and only when the user may change them.
void LearnLayoutOnClose(OEMUIPSPARAM* parameters) {
    DocumentSheetContext* context = ContextOf(parameters);
    // The parameters are read only after a context was found.
    if (context == nullptr || (parameters->dwFlags & DM_NOPERMISSION) != 0) return;
    if (context->globalChange != 0 || context->applied != 1) return;
    LearnPrivateDevmodeLayout(context);
}

// Returning TRUE makes the sheet read the answer from DWLP_MSGRESULT, so the cases that give an
// answer store it there first.
INT_PTR Notify(HWND page, OEMUIPSPARAM* parameters, const NMHDR& header) {
    DocumentSheetContext* context = ContextOf(parameters);
    switch (header.code) {
    case PSN_SETACTIVE:
        // Zero accepts the activation.
        if (context != nullptr) SetMessageResult(page, 0);
        return TRUE;
    case PSN_KILLACTIVE:
        // FALSE lets the page lose its activation; the help windows are closed along with it.
        SetMessageResult(page, FALSE);
        ShowHtmlHelp(context, page, kHelpCloseAll);
        return TRUE;
    case PSN_RESET:
        SendMessageW(GetParent(page), PSM_UNCHANGED, reinterpret_cast<WPARAM>(page), 0);
        ShowHtmlHelp(context, page, kHelpCloseAll);
        return TRUE;
    case PSN_HELP: ShowHtmlHelp(context, page, kHelpShow); return TRUE;
    case PSN_APPLY: ApplyPage(page, parameters); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

INT_PTR PropertyPageDlgProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // For a property page, lParam of WM_INITDIALOG points to the page's description, whose own
        // lParam carries the parameters. They are stored in the window because later messages do
        // not bring them along.
        const auto* description = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
        auto* parameters = description != nullptr ? reinterpret_cast<OEMUIPSPARAM*>(description->lParam) : nullptr;
        SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(parameters));
        if (parameters != nullptr) InitialisePage(page, *parameters);
        return TRUE;
    }
    OEMUIPSPARAM* parameters = ParametersOf(page);
    switch (message) {
    case WM_NOTIFY: return lParam != 0 ? Notify(page, parameters, *reinterpret_cast<const NMHDR*>(lParam)) : FALSE;
    case WM_HELP: ShowHtmlHelp(ContextOf(parameters), page, kHelpShow); return FALSE;
    // The window still exists during this message, so the stored parameters can still be read.
    case WM_DESTROY: LearnLayoutOnClose(parameters); return FALSE;
    default: return FALSE;
    }
}

}  // namespace varnel
