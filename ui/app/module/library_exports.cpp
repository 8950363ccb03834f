// The exports through which the driver's user-interface plug-in embeds the
// settings user interface into its property page, applies it, removes it
// and asks for the current help topic, those through which a host opens a
// named page, and the one through which the
// rendering plug-in prints a tab sheet. Nothing thrown inside them reaches
// the caller: each ends in its failure answer instead.
#include "driver-shared/no_throw.h"
#include "driver-shared/tab_document_call.h"
#include "settings/localisation/language_file_path.h"
#include "tab/tab_document.h"
#include "ui/app/application/own_app.h"
#include "ui/app/module/help_identifier.h"
#include "ui/app/module/module_state.h"
#include "ui/app/toolkit/framework_lifecycle.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/interface/library_interface.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/main_dialog.h"

// C linkage keeps the exported names unmangled, and default visibility exports them even when the
// build hides other symbols.
#define KESTRUM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Runs before the toolkit is started, so a rejected call starts nothing. Both sizes must equal
// this library's own exactly: a caller built with another layout of the record or the summary is
// refused before either structure is read.
bool EmbedArgumentsValid(HWND page, const WCHAR* driverDataFile, const WCHAR* printerName, int pageKind,
                         std::size_t recordSize, const settings::CoreData* record, std::size_t summarySize,
                         const summary::DevModeSummary* summary) {
    if (page == nullptr || !IsWindow(page)) return false;
    if (driverDataFile == nullptr || printerName == nullptr || record == nullptr || summary == nullptr) return false;
    if (pageKind < 0 || pageKind > kestrum::kLastPageKind) return false;
    return recordSize == settings::kCoreDataSize && summarySize == summary::kDevModeSummarySize;
}

// Callers take the export lock first, so that no other export holding it can remove the dialog
// between this lookup and its use.
kestrum::MainDialog* RunningMainDialog() {
    const kestrum::EmbeddingApp* app = kestrum::RunningEmbeddingApp();
    return app != nullptr ? kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog()) : nullptr;
}

}  // namespace

KESTRUM_EXPORT BYTE EmbedExtern(HWND page, const WCHAR* driverDataFile, const WCHAR* printerName, int pageKind,
                                std::size_t recordSize, const settings::CoreData* record, std::size_t summarySize,
                                const summary::DevModeSummary* summary, BYTE readOnly) {
    // The lock is taken inside the guarded function, so an exception unwinds through the holder
    // and releases it before the failure answer is returned.
    return driver_shared::OrOnFailure<BYTE>(0, [&]() -> BYTE {
        kestrum::ExportLockHolder lock;
        if (!EmbedArgumentsValid(page, driverDataFile, printerName, pageKind, recordSize, record, summarySize,
                                 summary)) {
            return 0;
        }
        if (!kestrum::EnsureFrameworkRunning(kestrum::CreatePrinterDriverApp)) return 0;
        kestrum::EmbeddingApp* app = kestrum::RunningEmbeddingApp();
        if (app == nullptr) return 0;
        // The dialog is created last, when the application already has the data file, the record,
        // the summary and the printer name.
        app->SetDriverDataFile(kestrum::FromUtf16(driverDataFile));
        app->SetPrinterAndSettings(record, summary, printerName);
        return app->CreateMainDialog(page, readOnly) ? 1 : 0;
    });
}

// The answer is the reverse of EmbedExtern's: 1 stands for rejected arguments, no running
// application, anything thrown, or a true result of ApplyToHost, and 0 for settings handed over.
KESTRUM_EXPORT BYTE ExternalApply(std::size_t recordSize, settings::CoreData* record, std::size_t summarySize,
                                  summary::DevModeSummary* summary) {
    return driver_shared::OrOnFailure<BYTE>(1, [&]() -> BYTE {
        kestrum::ExportLockHolder lock;
        if (record == nullptr || summary == nullptr) return 1;
        // The sizes are checked before ApplyToHost gets the caller's buffers, since it writes the
        // committed settings into them.
        if (recordSize != settings::kCoreDataSize || summarySize != summary::kDevModeSummarySize) return 1;
        kestrum::EmbeddingApp* app = kestrum::RunningEmbeddingApp();
        if (app == nullptr) return 1;
        return app->ApplyToHost(recordSize, record, summarySize, summary) ? 1 : 0;
    });
}

// With no result to carry a failure, anything thrown during the shutdown ends at BestEffort. The
// lock makes the shutdown wait until an export still using the application has returned.
KESTRUM_EXPORT void UnembedExternal() {
    driver_shared::BestEffort([&] {
        kestrum::ExportLockHolder lock;
        kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass());
    });
}

// A success is at least 1, because the terminator is counted even for an empty identifier, so -1
// cannot be mistaken for a length.
KESTRUM_EXPORT std::ptrdiff_t GetCurrentHelpIdentifier(WCHAR* buffer, std::size_t count) {
    return driver_shared::OrOnFailure<std::ptrdiff_t>(-1, [&]() -> std::ptrdiff_t {
        kestrum::ExportLockHolder lock;
        const kestrum::EmbeddingApp* app = kestrum::RunningEmbeddingApp();
        if (app == nullptr) return -1;
        return kestrum::CopyHelpIdentifier(kestrum::ToUtf16(app->GetCurrentHelpFile()), buffer, count);
    });
}

KESTRUM_EXPORT BYTE ShowPageNamed(const WCHAR* name) {
    return driver_shared::OrOnFailure<BYTE>(0, [&]() -> BYTE {
        kestrum::ExportLockHolder lock;
        kestrum::MainDialog* dialog = RunningMainDialog();
        if (dialog == nullptr || name == nullptr) return 0;
        kestrum::PageEntry* row = dialog->FindPageNamed(kestrum::FromUtf16(name));
        // A page whose button is missing or hidden is not offered to the user, so knowing its name
        // does not open it either.
        if (row == nullptr || row->button == nullptr || !row->button->IsShown()) return 0;
        return dialog->SelectPage(*row) ? 1 : 0;
    });
}

// Writes one line per page: panel name, tab, button label, newline. The result leaves out the
// terminator, unlike that of GetCurrentHelpIdentifier, so a buffer needs one element more than the
// number returned.
KESTRUM_EXPORT std::ptrdiff_t ListPageNames(WCHAR* buffer, std::size_t count) {
    return driver_shared::OrOnFailure<std::ptrdiff_t>(-1, [&]() -> std::ptrdiff_t {
        kestrum::ExportLockHolder lock;
        kestrum::MainDialog* dialog = RunningMainDialog();
        if (dialog == nullptr) return -1;
        wxString lines;
        for (const kestrum::PageEntry& row : dialog->Pages()) {
            // Applies the same button test as ShowPageNamed, so a hidden page is neither listed
            // nor opened.
            if (row.page == nullptr || row.button == nullptr || !row.button->IsShown()) continue;
            lines << row.page->GetPanelName() << '\t' << kestrum::ButtonLabelText(*row.button) << '\n';
        }
        const std::u16string text = kestrum::ToUtf16(lines);
        // All or nothing: a text of 20 characters needs a count of at least 21, and with less the
        // buffer stays untouched. The caller detects this by comparing the result, 20 in both
        // cases, with its count.
        if (buffer != nullptr && text.size() < count) std::copy_n(text.c_str(), text.size() + 1, buffer);
        return static_cast<std::ptrdiff_t>(text.size());
    });
}

#if INTPTR_MAX == INT32_MAX
// The path of the language file beside the library, for the 32-bit build's
// companions.
KESTRUM_EXPORT int GetLngFileName(WCHAR* buffer, int count) {
    return driver_shared::OrOnFailure<int>(0, [&]() -> int {
        std::u16string path(settings::kLanguageFilePathCapacity, u'\0');
        if (!settings::LanguageFilePath(kestrum::ModuleHandle(), path.data(), path.size())) return 0;
        // The string was created at full capacity and filled with zeros; cutting it at the first
        // terminator makes size() the length of the path.
        path.resize(std::char_traits<char16_t>::length(path.c_str()));
        if (buffer != nullptr && count > 0) {
            // A path of 30 characters fits from a count of 31; at 30 the buffer receives an empty
            // string, not a cut path, and the result is still 30.
            if (path.size() < static_cast<std::size_t>(count)) std::copy_n(path.c_str(), path.size() + 1, buffer);
            else buffer[0] = u'\0';
        }
        return static_cast<int>(path.size());
    });
}
#endif

// Takes no export lock, as nothing here uses the running application or its dialog; the arguments
// pass unchecked to tab::CreateTabDocument, and anything thrown there becomes the answer 0.
KESTRUM_EXPORT BYTE CreateTabDocument(HANDLE printer, const char16_t* printerName, const char16_t* outputFile,
                                      const char16_t* documentName, DWORD mainJobId, std::int16_t orientation,
                                      int scale, std::size_t tabSize, const void* tab, std::size_t settingsSize,
                                      const settings::CoreData* settings, std::size_t privateOffset) {
    return driver_shared::OrOnFailure<BYTE>(0, [&]() -> BYTE {
        return tab::CreateTabDocument(printer, printerName, outputFile, documentName, mainJobId, orientation, scale,
                                      tabSize, tab, settingsSize, settings, privateOffset);
    });
}

// Ties the export to the function type shared with its callers: a parameter changed on one side
// alone stops the build instead of corrupting the call at run time.
static_assert(std::is_same_v<decltype(&CreateTabDocument), driver_shared::CreateTabDocumentFunction>);
