// The learning pass of the core driver's private DEVMODE part: once per
// settings schema, the plug-in finds out where the core driver keeps each
// PPD feature's selection in its part and which byte stands for which
// option, by setting single options through IPrintCoreUI2, letting the
// sheet commit them and comparing the part's bytes. It stores what it
// learned as the printer data "PScriptOffsets" and "PScriptValues", which
// the rendering plug-in reads, and always restores the user's options.
#pragma once

#include <atomic>

#include "plugin-ui/document_sheet_context.h"
#include "settings/platform/printer_handle.h"

namespace varnel {

// Set once the pass has run to an end in this process (tables found,
// learned, or given up on); while it is set the pass does nothing.
std::atomic<bool>& ProcessLayoutLearned();

// The pass for the sheet, run when its page closes after an apply. True
// when valid tables were already stored or have been learned and stored.
// It does nothing unless the printer's "InitDriverVersion" is at least
// 0x502, the DEVMODE holds the core driver's part and the plug-in's, and
// the sheet and its core driver can be reached.
bool LearnPrivateDevmodeLayout(DocumentSheetContext* context, std::atomic<bool>& layoutLearned);
inline bool LearnPrivateDevmodeLayout(DocumentSheetContext* context) {
    return LearnPrivateDevmodeLayout(context, ProcessLayoutLearned());
}

// Both tables stored empty: the pass ran for this schema and found
// nothing. Sets the flag; false.
bool StoreEmptyPScriptTables(settings::PrinterHandle& printer, std::atomic<bool>& layoutLearned);

}  // namespace varnel
