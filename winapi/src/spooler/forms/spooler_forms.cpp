// Forms of the machine, reached through any printer handle.
#include <cstring>

#include "last_error_result.h"
#include "spooler/forms/form_records.h"
#include "spooler/info_packer.h"
#include "spooler/printers/printer_object.h"
#include "spooler/store_records.h"
#include "store/name_compare.h"
#include "store/store_file.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Turns a Win32 error code into the BOOL of the exported calls: TRUE for ERROR_SUCCESS alone.
BOOL Answer(DWORD error) { return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE); }

// PackInfoRecords runs this twice for each form, first to measure and then to write, so both runs
// must ask the packer for the same texts. While measuring, pName comes back null.
void FillFormInfo(const FormRecord& form, InfoPacker& packer, FORM_INFO_1W& info) {
    info.Flags = form.flags;
    info.pName = packer.Text(form.name);
    info.Size = form.size;
    info.ImageableArea = form.imageableArea;
}

// Appends the machine's forms to `forms`. Unlike ChangeForms it asks for no access right, only for
// a handle that FindPrinterObject accepts.
DWORD ReadForms(HANDLE printer, std::vector<FormRecord>& forms) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return error;
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(object->layout.FormsStore(), tree)) return error;
    for (const store::StoreKey* key : tree.Subkeys(u"")) {
        // A key that is not a complete form is passed over, so one damaged entry does not fail the
        // whole listing.
        if (std::optional<FormRecord> form = LoadFormRecord(*key)) forms.push_back(std::move(*form));
    }
    return ERROR_SUCCESS;
}

// Runs `change` on the form store for a handle that may administer.
DWORD ChangeForms(HANDLE printer, const std::function<DWORD(store::KeyTree&)>& change) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return error;
    // Checked before the store is touched, so `change` does not run for a handle without the
    // right.
    if (!object->Allows(PRINTER_ACCESS_ADMINISTER)) return ERROR_ACCESS_DENIED;
    return store::UpdateStore(object->layout.FormsStore(), change);
}

// A changeable form of that name in the tree: a user's or a printer's form.
DWORD FindChangeableForm(store::KeyTree& tree, std::u16string_view name) {
    // The name is checked before it serves as a key path. A malformed name, an unknown one and an
    // incomplete record all end as ERROR_INVALID_FORM_NAME.
    const store::StoreKey* key = IsRecordName(name) ? tree.FindKey(name) : nullptr;
    const std::optional<FormRecord> form = key != nullptr ? LoadFormRecord(*key) : std::nullopt;
    if (!form) return ERROR_INVALID_FORM_NAME;
    return form->flags == FORM_BUILTIN ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
}

// Checks the caller's FORM_INFO_1W and copies it into a record that owns its name. It needs no
// store, so AddFormW and SetFormW call it before they open one.
DWORD ReadNewForm(DWORD level, LPBYTE form, FormRecord& record) {
    if (level != 1) return ERROR_INVALID_LEVEL;
    if (form == nullptr) return ERROR_INVALID_PARAMETER;
    FORM_INFO_1W info;
    // The caller passes plain bytes that may not be aligned for the structure, so they are copied
    // rather than read through a cast pointer.
    std::memcpy(&info, form, sizeof info);
    if (!IsRecordName(WideView(info.pName))) return ERROR_INVALID_FORM_NAME;
    // FORM_BUILTIN is refused here, so callers cannot make a form that FindChangeableForm would
    // then refuse to change or delete.
    if (info.Flags != FORM_USER && info.Flags != FORM_PRINTER) return ERROR_INVALID_PARAMETER;
    record = FormRecord{info.pName, info.Flags, info.Size, info.ImageableArea};
    return ERROR_SUCCESS;
}

}  // namespace

BOOL AddFormW(HANDLE printer, DWORD level, LPBYTE form) {
    FormRecord record;
    if (const DWORD error = ReadNewForm(level, form, record)) return FailWith(error, FALSE);
    return Answer(ChangeForms(printer, [&](store::KeyTree& tree) {
        // Tested inside the update, on the same tree that is written. Seeded built-in forms are
        // keys too, so their names are refused as well.
        if (tree.FindKey(record.name) != nullptr) return ERROR_FILE_EXISTS;
        StoreFormRecord(tree, record);
        return ERROR_SUCCESS;
    }));
}

BOOL GetFormW(HANDLE printer, LPWSTR formName, DWORD level, LPBYTE form, DWORD bufferSize, LPDWORD needed) {
    if (needed == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    *needed = 0;
    if (level != 1) return FailWith(ERROR_INVALID_LEVEL, FALSE);
    std::vector<FormRecord> forms;
    if (const DWORD error = ReadForms(printer, forms)) return FailWith(error, FALSE);
    // Compares with SameName on the loaded records, so an incomplete record counts as an unknown
    // form.
    std::erase_if(forms, [&](const FormRecord& f) { return !store::SameName(f.name, WideView(formName)); });
    if (forms.empty()) return FailWith(ERROR_INVALID_FORM_NAME, FALSE);
    // For "A4" `needed` becomes sizeof(FORM_INFO_1W) plus 6: two letters and a terminator of 2
    // bytes each.
    return PackInfoRecords<FORM_INFO_1W>(forms, FillFormInfo, form, bufferSize, needed, nullptr);
}

BOOL SetFormW(HANDLE printer, LPWSTR formName, DWORD level, LPBYTE form) {
    FormRecord record;
    if (const DWORD error = ReadNewForm(level, form, record)) return FailWith(error, FALSE);
    return Answer(ChangeForms(printer, [&](store::KeyTree& tree) {
        if (const DWORD error = FindChangeableForm(tree, WideView(formName))) return error;
        // The stored name wins over the one in the caller's structure, so setting a form never
        // renames it, though that name must still pass ReadNewForm.
        record.name = std::u16string(store::LeafName(tree.FindKey(WideView(formName))->path));
        StoreFormRecord(tree, record);
        return ERROR_SUCCESS;
    }));
}

BOOL DeleteFormW(HANDLE printer, LPWSTR formName) {
    return Answer(ChangeForms(printer, [&](store::KeyTree& tree) {
        if (const DWORD error = FindChangeableForm(tree, WideView(formName))) return error;
        tree.DeleteKey(WideView(formName));
        return ERROR_SUCCESS;
    }));
}

BOOL EnumFormsW(HANDLE printer, DWORD level, LPBYTE form, DWORD bufferSize, LPDWORD needed, LPDWORD returned) {
    if (needed == nullptr || returned == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    if (level != 1) return FailWith(ERROR_INVALID_LEVEL, FALSE);
    std::vector<FormRecord> forms;
    if (const DWORD error = ReadForms(printer, forms)) return FailWith(error, FALSE);
    // With no forms nothing is needed, so even a null buffer succeeds, with zero records returned.
    return PackInfoRecords<FORM_INFO_1W>(forms, FillFormInfo, form, bufferSize, needed, returned);
}
