// Which tab entries of a job become tab sheets, and what the plug-in writes
// for them at the injection points: the set-up code, the save and restore
// around each spliced sheet, the end-of-tab code and the sheets themselves
// (a printed tab shares its sheet with the page of its number, an inserted
// tab is a sheet of its own before it, and tabs beyond the last page come
// after the document).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "plugin-render/device/oem_pdev.h"
#include "plugin-render/device/spool_piece_writer.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/core_data.h"

namespace ostrak {

// A tab entry that is made into a sheet: a tab of kind 0 that is printed
// (flag 0) or inserted (flag 1), without further tabs, on exactly one page.
bool IsSingleTabPage(const settings::PageException& entry);
// Its page.
std::uint16_t TabPageNumber(const settings::PageException& entry);

// True when the list holds such an entry; marks the process as one that
// renders tab sheets on meeting any tab entry.
bool HasSingleTabPage(const settings::PageExceptionList& list);

// The job's page exceptions when tab sheets are wanted: no image shift and
// at least one entry to make into a sheet.
std::optional<settings::PageExceptionList> TabSheetsWanted(const settings::CoreData& settings);

// Prints one tab sheet and gives its spliced PostScript; none when the sheet
// could not be had.
using TabSheetSource = std::function<std::optional<std::string>(
    settings::PrinterHandle& printer, const std::u16string& documentName, const settings::TabDescriptor& tab,
    const settings::CoreData& settings, DEVOBJ& device)>;
// The real source: a child process (or a thread) prints the sheet through
// the user-interface library, and its file is spliced.
const TabSheetSource& PrintedTabSheetSource();

struct TabSheetWrites {
    const SpoolPieceWriter& writer;
    DEVOBJ& device;
    // Null where the device has no state: then no sheet is made.
    OemPdev* state;
    const settings::CoreData& settings;
    const TabSheetSource& source;
};

// PSINJECT_BEGINSETUP: whether the first page is a printed tab, and the
// erasepage that a printed tab needs.
void WriteTabSetupCode(const TabSheetWrites& call);
// PSINJECT_BEGINPAGESETUP, before the page set-up.
void WriteSaveAfterTabCode(const TabSheetWrites& call);
// PSINJECT_BEGINPAGESETUP, after the page set-up: the sheets of this page
// in list order, then the end-of-page-set-up procedure. Page numbers are
// compared at full width.
void WritePageTabSheets(const TabSheetWrites& call, std::uint64_t pageCount);
// PSINJECT_PAGETRAILER, before the page trailer: the page-matrix keeper and
// the end-of-tab code a printed tab owes.
void WriteTabPageTrailerCode(const TabSheetWrites& call);
// PSINJECT_TRAILER, after the trailer code: the sheets of pages beyond the
// last one.
void WriteTabsAfterDocument(const TabSheetWrites& call, std::uint64_t pageCount);
void WriteEndTabCode(const SpoolPieceWriter& writer);

// Writes save, no-erase (printed tabs only), the sheet and restore; true
// when a sheet was spliced. Nothing is written without one.
bool MakeTabSheet(const TabSheetWrites& call, settings::PrinterHandle& printer, bool printed,
                  const std::u16string& documentName, const settings::TabDescriptor& tab);

}  // namespace ostrak
