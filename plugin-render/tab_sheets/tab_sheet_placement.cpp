/*
 * Chooses the page exceptions that become tab sheets and writes the PostScript that splices them
 * in at successive points of a job. The writers for those points each load the list anew through
 * TabSheetsWanted and write nothing when it gives none. What passes between calls is
 * restorePending in the device state: WritePageTabSheets sets it for a printed tab, and EndOwedTab
 * clears it at the page trailer or before a further sheet.
 */
#include "plugin-render/tab_sheets/tab_sheet_placement.h"

#include "plugin-render/module/module_state.h"
#include "plugin-render/tab_sheets/tab_job_names.h"
#include "plugin-render/tab_sheets/tab_sheet_ps_texts.h"
#include "settings/lists/pages/page_exception_loading.h"
#include "settings/record/core_data_fields.h"

namespace ostrak {

namespace {

constexpr int kJobPageExceptions = 2;
constexpr std::uint8_t kPrintedTab = 0;
constexpr std::uint8_t kInsertedTab = 1;
constexpr std::size_t kTabDocumentNameLength = 255;

// "%s %u" of the title and the page, at most 255 characters.
std::u16string TabDocumentName(std::u16string_view title, std::uint16_t page) {
    std::u16string name(title);
    for (const char c : " " + std::to_string(page)) name.push_back(static_cast<char16_t>(c));
    if (name.size() > kTabDocumentNameLength) name.resize(kTabDocumentNameLength);
    return name;
}

// Writes the end code once per printed tab, since it clears the flag it tests. The state must not
// be null; callers check that first.
void EndOwedTab(const TabSheetWrites& call) {
    if (call.state->restorePending == 0) return;
    WriteEndTabCode(call.writer);
    call.state->restorePending = 0;
}

}  // namespace

bool IsSingleTabPage(const settings::PageException& entry) {
    if (!settings::IsTabKind(entry.kind) || entry.tab.kind != 0) return false;
    if (entry.tab.flag != kPrintedTab && entry.tab.flag != kInsertedTab) return false;
    if (!entry.tabs.empty() || entry.pages.Count() != 1) return false;
    const settings::PageRange& range = entry.pages.ranges.front();
    return range.first == range.last;
}

std::uint16_t TabPageNumber(const settings::PageException& entry) { return entry.pages.ranges.front().first; }

bool HasSingleTabPage(const settings::PageExceptionList& list) {
    for (const settings::PageException& entry : list.entries) {
        // Marked before the sheet test, so a tab entry that makes no sheet, such as one over pages
        // 3 to 5, still counts.
        if (settings::IsTabKind(entry.kind)) MarkTabJobSeen();
        if (IsSingleTabPage(entry)) return true;
    }
    return false;
}

std::optional<settings::PageExceptionList> TabSheetsWanted(const settings::CoreData& settings) {
    if (settings::Get<settings::field::TabImageShift>(settings) != 0) return std::nullopt;
    settings::PageExceptionList list;
    settings::LoadPageExceptions(settings, list, kJobPageExceptions);
    if (!HasSingleTabPage(list)) return std::nullopt;
    return list;
}

void WriteTabSetupCode(const TabSheetWrites& call) {
    const std::optional<settings::PageExceptionList> list = TabSheetsWanted(call.settings);
    if (!list) return;
    bool firstPagePrinted = false;
    for (const settings::PageException& entry : list->entries) {
        if (IsSingleTabPage(entry) && entry.tab.flag == kPrintedTab && TabPageNumber(entry) == 1) {
            firstPagePrinted = true;
            break;
        }
    }
    // This text goes first because it creates DWTNFeatures in userdict where it is absent, and the
    // erasepage text then looks that dictionary up.
    call.writer.Write(firstPagePrinted ? kQxp1TabTrueText : kQxp1TabFalseText);
    call.writer.Write(kErasePageText);
}

void WriteSaveAfterTabCode(const TabSheetWrites& call) {
    if (TabSheetsWanted(call.settings)) call.writer.Write(kSaveAfterTabText);
}

void WritePageTabSheets(const TabSheetWrites& call, std::uint64_t pageCount) {
    const std::optional<settings::PageExceptionList> list = TabSheetsWanted(call.settings);
    if (!list || call.state == nullptr) return;
    settings::PrinterHandle printer(call.device.hPrinter);
    if (printer.IsUsable()) {
        for (const settings::PageException& entry : list->entries) {
            if (!IsSingleTabPage(entry) || TabPageNumber(entry) != pageCount) continue;
            // Two entries can name the same page: a printed tab must be ended before the next
            // sheet saves the interpreter state.
            EndOwedTab(call);
            const bool printed = entry.tab.flag == kPrintedTab;
            const std::u16string name =
                TabDocumentName(printed ? kPrintedTabTitle : kInsertedTabTitle, TabPageNumber(entry));
            const bool spliced = MakeTabSheet(call, printer, printed, name, entry.tab);
            if (!printed && spliced) WriteEndTabCode(call.writer);
            // A printed tab stays open while its page draws onto the sheet, so its end code waits
            // for the page trailer. A sheet that was not made owes nothing.
            call.state->restorePending = printed && spliced ? 1 : 0;
        }
    }
    // Written for pages without a tab too, and when the printer is unusable: the save-after-tab
    // code may have restored pagesave, and this procedure creates it again.
    call.writer.Write(kEndPageSetupProcedureText);
}

void WriteTabPageTrailerCode(const TabSheetWrites& call) {
    if (call.state == nullptr || !TabSheetsWanted(call.settings)) return;
    // The keeper runs first because the end-of-tab code reads the pmx_n and dMT entries that it
    // can fill.
    call.writer.Write(kQxpFixCallText);
    EndOwedTab(call);
}

void WriteTabsAfterDocument(const TabSheetWrites& call, std::uint64_t pageCount) {
    const std::optional<settings::PageExceptionList> list = TabSheetsWanted(call.settings);
    if (!list || call.state == nullptr) return;
    settings::PrinterHandle printer(call.device.hPrinter);
    if (!printer.IsUsable()) return;
    for (const settings::PageException& entry : list->entries) {
        if (!IsSingleTabPage(entry) || TabPageNumber(entry) <= pageCount) continue;
        EndOwedTab(call);
        const std::u16string name = TabDocumentName(kTabAfterDocumentTitle, TabPageNumber(entry));
        // Even a tab flagged as printed is passed as not printed here: no page is left to share
        // its sheet, so it is ended at once.
        if (MakeTabSheet(call, printer, false, name, entry.tab)) WriteEndTabCode(call.writer);
        call.state->restorePending = 0;
    }
}

void WriteEndTabCode(const SpoolPieceWriter& writer) { writer.Write(kEndTabText); }

bool MakeTabSheet(const TabSheetWrites& call, settings::PrinterHandle& printer, bool printed,
                  const std::u16string& documentName, const settings::TabDescriptor& tab) {
    // The sheet is fetched before the first write, so a failure adds nothing to the job.
    const std::optional<std::string> sheet = call.source(printer, documentName, tab, call.settings, call.device);
    if (!sheet) return false;
    call.writer.Write(kTabSaveText);
    // Must follow the save text, which copies userdict: an empty showpage set earlier would be
    // saved and later put back as the main job's own.
    if (printed) call.writer.Write(kNoEraseText);
    call.writer.Write(*sheet);
    call.writer.Write(kTabRestoreText);
    return true;
}

}  // namespace ostrak
