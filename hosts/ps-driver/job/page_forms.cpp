/*
 * Looks up sheet sizes by asking the spooler for a form by name. A paper code is turned into a
 * form name through a local table; failing that, the DEVMODE's own form name is tried, then the
 * default form. Each lookup answers with an empty optional when it finds no usable size, which
 * lets the next one run. The chain ends in a fixed sheet, so the caller gets a positive size in
 * every case.
 */
#include "hosts/ps-driver/job/page_forms.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace psdriver {

namespace {

struct BuiltinForm {
    SHORT paperCode;
    const char16_t* name;
};

// The spooler's built-in forms by paper code. The spooler does not list
// them in paper-code order, so a code's form is found by its name.
constexpr BuiltinForm kBuiltinForms[] = {
    {1, u"Letter"},        {3, u"Tabloid"},      {4, u"Ledger"},       {5, u"Legal"},  {6, u"Statement"},
    {7, u"Executive"},     {8, u"A3"},           {9, u"A4"},           {11, u"A5"},    {12, u"B4 (JIS)"},
    {13, u"B5 (JIS)"},     {14, u"Folio"},       {15, u"Quarto"},      {16, u"10x14"}, {17, u"11x17"},
    {20, u"Envelope #10"}, {27, u"Envelope DL"}, {28, u"Envelope C5"}, {70, u"A6"},
};

constexpr char16_t kDefaultForm[] = u"A4";
// The sheet when the spooler cannot give even the default form.
constexpr SIZEL kDefaultSheet{210000, 297000};

std::optional<SIZEL> FormSize(HANDLE printer, std::u16string_view name) {
    std::u16string formName(name);
    DWORD needed = 0;
    // This call has no buffer and only asks for the size. Since needed starts at 0, a call that
    // reports no size ends below as no form.
    GetFormW(printer, formName.data(), 1, nullptr, 0, &needed);
    if (needed < sizeof(FORM_INFO_1W)) return std::nullopt;
    std::vector<BYTE> buffer(needed);
    if (!GetFormW(printer, formName.data(), 1, buffer.data(), needed, &needed)) return std::nullopt;
    // Only Size may leave this function: the name pointer in the copy can still point into the
    // buffer.
    FORM_INFO_1W form;
    std::memcpy(&form, buffer.data(), sizeof form);
    if (form.Size.cx <= 0 || form.Size.cy <= 0) return std::nullopt;
    return form.Size;
}

std::optional<SIZEL> PaperCodeFormSize(HANDLE printer, SHORT paperCode) {
    const auto* form = std::ranges::find(kBuiltinForms, paperCode, &BuiltinForm::paperCode);
    if (form == std::end(kBuiltinForms)) return std::nullopt;
    return FormSize(printer, form->name);
}

std::optional<SIZEL> NamedFormSize(HANDLE printer, const DEVMODEW& devmode) {
    if ((devmode.dmFields & DM_FORMNAME) == 0) return std::nullopt;
    const char16_t* name = devmode.dmFormName;
    // A name that fills the whole array has no terminator, so the search is bounded by
    // CCHFORMNAME.
    const std::u16string_view formName(name, std::find(name, name + CCHFORMNAME, u'\0') - name);
    if (formName.empty()) return std::nullopt;
    return FormSize(printer, formName);
}

}  // namespace

SIZEL DevmodeFormSize(HANDLE printer, const DEVMODEW& devmode) {
    if (const std::optional<SIZEL> size = PaperCodeFormSize(printer, devmode.dmPaperSize)) return *size;
    if (const std::optional<SIZEL> size = NamedFormSize(printer, devmode)) return *size;
    return DefaultFormSize(printer);
}

SIZEL DefaultFormSize(HANDLE printer) { return FormSize(printer, kDefaultForm).value_or(kDefaultSheet); }

}  // namespace psdriver
