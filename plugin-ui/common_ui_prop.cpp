/*
 * Gives the core driver a callback for its own items, one for document sheets and another for
 * printer sheets, and greys out matching items on printer sheets.
 */
#include "plugin-ui/common_ui_prop.h"

#include "winapi/kernel.h"

namespace varnel {

namespace {

// Document properties: every change of the core driver's items is fine.
LONG AcceptDocumentItem(PCPSUICBPARAM callback, POEMCUIPPARAM) {
    if (callback != nullptr) callback->Result = CPSUI_OK;
    return CPSUICB_ACTION_NONE;
}

LONG IgnorePrinterItem(PCPSUICBPARAM, POEMCUIPPARAM) { return CPSUICB_ACTION_NONE; }

void DisablePrinterItems(OEMCUIPPARAM& param) {
    if (param.pDrvOptItems == nullptr) return;
    for (DWORD i = 0; i < param.cDrvOptItems; ++i) {
        OPTITEM& item = param.pDrvOptItems[i];
        // Both fields must match, so an item with help index 1032 at level 1 stays enabled.
        if (item.Level == kDisabledPrinterItemLevel && item.HelpIndex == kDisabledPrinterItemHelpIndex) {
            item.Flags |= OPTIF_DISABLED | OPTIF_CALLBACK;
        }
    }
}

}  // namespace

HRESULT InstallItemCallbacks(DWORD mode, POEMCUIPPARAM param) {
    // The mode is checked before the pointer: a wrong mode fails even when param is null, while a
    // valid mode with null succeeds.
    if (mode != OEMCUIP_DOCPROP && mode != OEMCUIP_PRNPROP) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }
    if (param == nullptr) return S_OK;
    if (mode == OEMCUIP_DOCPROP) {
        param->OEMCUIPCallback = AcceptDocumentItem;
        return S_OK;
    }
    param->OEMCUIPCallback = IgnorePrinterItem;
    DisablePrinterItems(*param);
    return S_OK;
}

}  // namespace varnel
