// Printers, drivers, access and forms.
#include <cstdio>
#include <cstring>
#include <vector>

#include "hosts/rootctl/rootctl_commands.h"
#include "hosts/rootctl/rootctl_values.h"
#include "winapi/kernel.h"
#include "winapi/machine_root.h"
#include "winapi/spooler.h"

namespace rootctl {

namespace {

// The records of an enumeration, by the size-query protocol.
template <class Enumerate>
std::vector<BYTE> Enumerated(Enumerate enumerate, DWORD& count, DWORD& error) {
    // enumerate is called with a buffer, its size, and pointers for the bytes needed and the
    // record count. error is ERROR_SUCCESS unless the second call fails.
    DWORD needed = 0;
    error = ERROR_SUCCESS;
    // Success without a buffer means there are no records to fetch.
    if (enumerate(nullptr, 0, &needed, &count)) return {};
    std::vector<BYTE> buffer(needed);
    // The first failure is taken to mean that the buffer was too small; if it had another cause,
    // it is left to this call to report it.
    if (!enumerate(buffer.data(), needed, &needed, &count)) error = GetLastError();
    // The records hold pointers into this storage. Returning the vector keeps the storage in
    // place, but a copy of it would still point into the original, so callers keep this one alive
    // while they use the records.
    return buffer;
}

// Copies the record out of the byte buffer; the strings it points to stay behind in the buffer.
// Info must be the type that belongs to the level the buffer was filled with, and index must be
// below the count, as neither is checked.
template <class Info>
Info RecordAt(const std::vector<BYTE>& buffer, DWORD index) {
    Info info;
    std::memcpy(&info, buffer.data() + index * sizeof(Info), sizeof info);
    return info;
}

// Shows a null pointer as "-", so that a missing field can be told from an empty one.
std::string Text(LPCWSTR value) { return value != nullptr ? Narrow(value) : std::string("-"); }

const char* AccessName(winapi::PrinterUserAccess access) {
    switch (access) {
    case winapi::PrinterUserAccess::None: return "none";
    case winapi::PrinterUserAccess::Use: return "use";
    case winapi::PrinterUserAccess::Full: return "full";
    }
    // Reached only by a value outside the three enumerators.
    return "?";
}

}  // namespace

int ListPrinters(const Words& words) {
    if (!words.empty()) return Usage("printers");
    DWORD count = 0;
    DWORD error = ERROR_SUCCESS;
    // Level 2 carries the port, driver and attributes, and has to match the PRINTER_INFO_2W read
    // below.
    const std::vector<BYTE> buffer =
        Enumerated([](LPBYTE b, DWORD s, LPDWORD n,
                      LPDWORD c) { return EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, b, s, n, c); },
                   count, error);
    if (error != ERROR_SUCCESS) return Fail("printers", error);
    for (DWORD i = 0; i < count; ++i) {
        const auto info = RecordAt<PRINTER_INFO_2W>(buffer, i);
        // The result of the query is not looked at, so None is what gets printed if the call
        // leaves access as it was.
        winapi::PrinterUserAccess access = winapi::PrinterUserAccess::None;
        winapi::GetPrinterUserAccess(info.pPrinterName, access);
        std::printf("%s\tport %s\tdriver %s\tattributes 0x%X\taccess %s\n", Text(info.pPrinterName).c_str(),
                    Text(info.pPortName).c_str(), Text(info.pDriverName).c_str(), info.Attributes, AccessName(access));
    }
    return 0;
}

int AddDriver(const Words& words) {
    if (words.size() < 2 || words.size() > 3) return Usage("add-driver DRIVER CONFIG-FILE [DATA-FILE]");
    std::u16string name = Wide(words[0]);
    std::u16string config = Wide(words[1]);
    // Without a DATA-FILE the configuration file is named as the data file as well.
    std::u16string data = Wide(words.size() == 3 ? words[2] : words[1]);
    // In order: version, name, environment, driver path, data file and configuration file.
    // CONFIG-FILE therefore serves twice, as the driver path too. The structure holds only
    // pointers, so the strings above must outlive the call.
    DRIVER_INFO_2W driver{3, name.data(), nullptr, config.data(), data.data(), config.data()};
    if (!AddPrinterDriverW(nullptr, 2, reinterpret_cast<LPBYTE>(&driver))) return Fail("add-driver", GetLastError());
    return 0;
}

int AddPrinter(const Words& words) {
    if (words.size() != 3) return Usage("add-printer PRINTER PORT DRIVER");
    // Named strings and not temporaries, because info keeps pointers to them until AddPrinterW
    // returns. WinPrint is the standard Windows print processor.
    std::u16string name = Wide(words[0]), port = Wide(words[1]), driver = Wide(words[2]), processor = u"WinPrint";
    // The braces zero every field, so those not set below are null or 0 instead of indeterminate.
    PRINTER_INFO_2W info{};
    info.pPrinterName = name.data();
    info.pPortName = port.data();
    info.pDriverName = driver.data();
    info.pPrintProcessor = processor.data();
    info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
    if (printer == nullptr) return Fail("add-printer", GetLastError());
    // AddPrinterW hands back an open handle; closing it gives up the handle and leaves the printer
    // installed.
    ClosePrinter(printer);
    return 0;
}

int RemovePrinter(const Words& words) {
    if (words.size() != 1) return Usage("remove-printer PRINTER");
    std::u16string name = Wide(words[0]);
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (!OpenPrinterW(name.data(), &printer, &defaults)) return Fail("remove-printer", GetLastError());
    const BOOL removed = DeletePrinter(printer);
    // Read before ClosePrinter, which could replace the last error. DeletePrinter does not close
    // the handle, so that is done on both outcomes.
    const DWORD error = GetLastError();
    ClosePrinter(printer);
    return removed ? 0 : Fail("remove-printer", error);
}

int SetAccess(const Words& words) {
    const std::pair<const char*, winapi::PrinterUserAccess> levels[] = {
        {"none", winapi::PrinterUserAccess::None},
        {"use", winapi::PrinterUserAccess::Use},
        {"full", winapi::PrinterUserAccess::Full},
    };
    for (const auto& [name, access] : levels) {
        // The word count is tested here too, so a wrong count matches no level and ends at the
        // usage line like an unknown level does.
        if (words.size() == 2 && words[1] == name) {
            const DWORD error = winapi::SetPrinterUserAccess(Wide(words[0]), access);
            return error == ERROR_SUCCESS ? 0 : Fail("access", error);
        }
    }
    return Usage("access PRINTER none|use|full");
}

int ListForms(const Words& words) {
    if (!words.empty()) return Usage("forms");
    DWORD count = 0;
    DWORD needed = 0;
    DWORD error = ERROR_SUCCESS;
    // Forms are reached through any printer; without one there is nothing to ask.
    EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &count);
    std::vector<BYTE> printers(needed);
    // The earlier call only measured: needed of 0 means no printer was found. Each of the three
    // cases is reported with the one code chosen here, not with the last error.
    if (needed == 0 || !EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, printers.data(), needed, &needed, &count) ||
        count == 0) {
        return Fail("forms (a printer is needed to reach them)", ERROR_INVALID_PRINTER_NAME);
    }
    // Level 4 goes with PRINTER_INFO_4W. pPrinterName points into printers, which therefore has to
    // last past OpenPrinterW.
    const auto first = RecordAt<PRINTER_INFO_4W>(printers, 0);
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW(first.pPrinterName, &printer, &defaults)) return Fail("forms", GetLastError());
    const std::vector<BYTE> forms = Enumerated(
        [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD c) { return EnumFormsW(printer, 1, b, s, n, c); }, count, error);
    // Closed before error is tested, so both outcomes release the handle. error was already saved
    // by Enumerated, and the form names live in the forms buffer, not behind the handle.
    ClosePrinter(printer);
    if (error != ERROR_SUCCESS) return Fail("forms", error);
    // Indexed by the Flags of FORM_INFO_1W: 0 is a user form, 1 built-in, 2 a printer form.
    const char* kinds[] = {"user", "built-in", "printer"};
    for (DWORD i = 0; i < count; ++i) {
        const auto form = RecordAt<FORM_INFO_1W>(forms, i);
        // The bound keeps an unexpected flag from reading past kinds. Sizes are in thousandths of
        // a millimetre, so A4 shows as 210000 x 297000.
        std::printf("%s\t%s\t%ld x %ld\n", Text(form.pName).c_str(), form.Flags < 3 ? kinds[form.Flags] : "?",
                    static_cast<long>(form.Size.cx), static_cast<long>(form.Size.cy));
    }
    return 0;
}

int Fail(const std::string& what, unsigned long error) {
    // Goes to stderr, which keeps messages out of a listing that is piped on from stdout.
    std::fprintf(stderr, "rootctl: %s: %s\n", what.c_str(), ErrorText(static_cast<DWORD>(error)).c_str());
    return 1;
}

int Usage(const std::string& line) {
    std::fprintf(stderr, "usage: rootctl %s\n", line.c_str());
    return 2;
}

}  // namespace rootctl
