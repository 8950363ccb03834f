/*
 * Keeps a printer handle together with its level-2 information and ties both to the object's
 * lifetime. Opening fills the two, closing drops them, and the ownership flag decides whether the
 * handle is closed at all.
 */
#include "settings/platform/printer_handle.h"

#include "settings/platform/heap_copies.h"
#include "winapi/kernel.h"

namespace settings {

namespace {

std::u16string TextOrEmpty(const char16_t* text) { return text != nullptr ? std::u16string(text) : std::u16string(); }

}  // namespace

PrinterHandle::PrinterHandle(HANDLE printer) : printer_(printer), owns_(false) {
    if (printer_ != nullptr) ReadInfo();
}

PrinterHandle::~PrinterHandle() {
    if (printer_ != nullptr) Close();
    // Close returns early for a borrowed handle, so its information is freed here.
    FreeInfo();
}

void PrinterHandle::Open(const char16_t* printerName, std::int32_t mode) {
    // Close must run while owns_ still describes the old handle; setting the flag first would
    // close a handle that was merely borrowed. The two lines after it drop what Close leaves in
    // the borrowed case.
    Close();
    printer_ = nullptr;
    FreeInfo();
    owns_ = true;
    const bool fullAccess = mode == kPrinterFullAccess || mode == kPrinterFullThenUseAccess;
    const char16_t* name = printerName != nullptr ? printerName : u"";
    printer_ = OpenPrinterByName(name, !fullAccess);
    if (printer_ == nullptr && mode == kPrinterFullThenUseAccess) printer_ = OpenPrinterByName(name, true);
    if (printer_ != nullptr) ReadInfo();
}

void PrinterHandle::Close() {
    if (!owns_) return;
    if (printer_ != nullptr) ClosePrinter(printer_);
    printer_ = nullptr;
    FreeInfo();
}

LONG PrinterHandle::DocumentProperties(DEVMODEW* output, DEVMODEW* input, DWORD mode) {
    // The call takes a writable name, hence the copy; without information the name is null.
    HeapArray<char16_t> name = MakeWideStringCopy(Info() != nullptr ? Info()->pPrinterName : nullptr);
    return DocumentPropertiesW(nullptr, printer_, name.data, output, input, mode);
}

int PrinterHandle::DeviceCapabilities(WORD capability, char16_t* output) {
    return DeviceCapabilitiesW(PrinterName().c_str(), PortName().c_str(), capability, output, nullptr);
}

std::u16string PrinterHandle::PrinterName() const {
    return Info() != nullptr ? TextOrEmpty(Info()->pPrinterName) : std::u16string();
}

std::u16string PrinterHandle::PortName() const {
    return Info() != nullptr ? TextOrEmpty(Info()->pPortName) : std::u16string();
}

// The first call just asks for the size. If either call fails, the handle stays but the
// information is absent, so IsUsable is false. The texts that Info() points to lie in this same
// buffer and die with it.
void PrinterHandle::ReadInfo() {
    DWORD needed = 0;
    GetPrinterW(printer_, 2, nullptr, 0, &needed);
    if (needed == 0) return;
    info_ = MakeZeroedByteArray(needed);
    if (info_.data != nullptr && !GetPrinterW(printer_, 2, info_.data, needed, &needed)) FreeInfo();
}

void PrinterHandle::FreeInfo() { info_ = HeapArray<std::uint8_t>(); }

}  // namespace settings
