/*
 * Keeps a fixed table of paper sizes and writes the ones a machine's form store lacks, all within
 * one update of that store. Rows go through StoreFormRecord, so LoadFormRecord reads them back
 * like any other form.
 */
#include "spooler/forms/builtin_forms.h"

#include "spooler/forms/form_records.h"
#include "store/store_file.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

struct BuiltinForm {
    const char16_t* name;
    LONG width;  // 1/1000 mm
    LONG height;
};

constexpr BuiltinForm kBuiltinForms[] = {
    {u"Letter", 215900, 279400},      {u"Legal", 215900, 355600},        {u"Tabloid", 279400, 431800},
    {u"Ledger", 431800, 279400},      {u"Statement", 139700, 215900},    {u"Executive", 184150, 266700},
    {u"A3", 297000, 420000},          {u"A4", 210000, 297000},           {u"A5", 148000, 210000},
    {u"A6", 105000, 148000},          {u"B4 (JIS)", 257000, 364000},     {u"B5 (JIS)", 182000, 257000},
    {u"Folio", 215900, 330200},       {u"Quarto", 215000, 275000},       {u"10x14", 254000, 355600},
    {u"11x17", 279400, 431800},       {u"Envelope #10", 104775, 241300}, {u"Envelope DL", 110000, 220000},
    {u"Envelope C5", 162000, 229000}, {u"SRA3", 320000, 450000},         {u"12x18", 304800, 457200},
};

}  // namespace

DWORD SeedBuiltinForms(const MachineLayout& layout) {
    return store::UpdateStore(layout.FormsStore(), [](store::KeyTree& tree) {
        for (const BuiltinForm& form : kBuiltinForms) {
            // A name already stored is skipped, so seeding can run again without resetting that
            // key, whose values StoreFormRecord would clear.
            if (tree.FindKey(form.name) != nullptr) continue;
            // The imageable area is the whole sheet: A4 gets left 0, top 0, right 210000 and
            // bottom 297000.
            StoreFormRecord(
                tree, FormRecord{form.name, FORM_BUILTIN, {form.width, form.height}, {0, 0, form.width, form.height}});
        }
        return ERROR_SUCCESS;
    });
}

}  // namespace winapi
