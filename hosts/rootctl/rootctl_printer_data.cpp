// Printer data: listing, reading, setting and deleting values.
#include <cstdio>
#include <cstring>
#include <vector>

#include "hosts/rootctl/rootctl_commands.h"
#include "hosts/rootctl/rootctl_values.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace rootctl {

namespace {

// Owns one printer handle for the length of a command, so that every return path closes it. After
// construction either handle() is set or it is null and error() says why. Copying is ruled out
// because two owners would close the same handle.
class OpenedPrinter {
public:
    OpenedPrinter(const std::string& name, ACCESS_MASK access) {
        // OpenPrinterW takes the name through a non-const pointer, so it needs a writable string
        // of its own.
        std::u16string wide = Wide(name);
        // The access asked for decides what the handle can do later: the listing and reading
        // commands pass PRINTER_ACCESS_USE, setting and deleting pass PRINTER_ALL_ACCESS.
        PRINTER_DEFAULTSW defaults{nullptr, nullptr, access};
        if (!OpenPrinterW(wide.data(), &handle_, &defaults)) {
            // Null is what callers test and what keeps the destructor from closing a handle that
            // was not opened.
            handle_ = nullptr;
            error_ = GetLastError();
        }
    }
    ~OpenedPrinter() {
        if (handle_ != nullptr) ClosePrinter(handle_);
    }
    OpenedPrinter(const OpenedPrinter&) = delete;
    OpenedPrinter& operator=(const OpenedPrinter&) = delete;

    HANDLE handle() const { return handle_; }
    // Holds a failure code only when handle() is null; otherwise it stays ERROR_SUCCESS.
    DWORD error() const { return error_; }

private:
    HANDLE handle_ = nullptr;
    DWORD error_ = ERROR_SUCCESS;
};

// Returns the names directly below the key, without their parents' path. A failed call and a key
// without subkeys both give an empty list.
std::vector<std::u16string> SubkeysOf(HANDLE printer, const std::u16string& key) {
    DWORD needed = 0;
    // With no buffer the call reports the size through needed, and ERROR_MORE_DATA is the answer
    // that means there is something to fetch.
    if (EnumPrinterKeyW(printer, key.c_str(), nullptr, 0, &needed) != ERROR_MORE_DATA) return {};
    // needed counts bytes and a UTF-16 unit takes two, so 12 bytes make a list of 6 units.
    std::u16string list(needed / 2, u'\0');
    if (EnumPrinterKeyW(printer, key.c_str(), list.data(), needed, &needed) != ERROR_SUCCESS) return {};
    std::vector<std::u16string> names;
    // The names lie one after another, each ended by a null, with an empty name closing the list.
    // For "A", "BC" the units are A 0 B C 0 0: the names start at 0 and 2, and the null at 5 ends
    // the loop.
    for (std::size_t start = 0; start < list.size() && list[start] != u'\0';) {
        const std::size_t end = list.find(u'\0', start);
        names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Prints the key and its values, then goes down into each subkey, depth first. The first error
// ends the whole walk and is passed up to the command; what was printed before it stays printed.
DWORD ShowKey(HANDLE printer, const std::u16string& key) {
    DWORD needed = 0;
    DWORD count = 0;
    DWORD error = EnumPrinterDataExW(printer, key.c_str(), nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed);
    // A first call that succeeds at once has nothing to fetch; count then drives the loop and the
    // heading is still printed.
    if (error == ERROR_MORE_DATA)
        error = EnumPrinterDataExW(printer, key.c_str(), buffer.data(), needed, &needed, &count);
    if (error != ERROR_SUCCESS) return error;
    std::printf("[%s]\n", Narrow(key).c_str());
    for (DWORD i = 0; i < count; ++i) {
        PRINTER_ENUM_VALUESW value;
        // The records stand back to back at the front of a plain byte buffer, so each is copied
        // out instead of being read in place. The copy still holds pointers to its name and data,
        // so buffer has to live until the loop is over.
        std::memcpy(&value, buffer.data() + i * sizeof value, sizeof value);
        std::printf("  %s\t%s\t%s\n", Narrow(value.pValueName).c_str(), TypeName(value.dwType).c_str(),
                    ShowValue(value.dwType, value.pData, value.cbData).c_str());
    }
    for (const std::u16string& child : SubkeysOf(printer, key)) {
        // The separator is left out below the empty key: child "A" becomes "A" there, but "K\A"
        // below "K".
        if (const DWORD childError = ShowKey(printer, key.empty() ? child : key + u"\\" + child)) return childError;
    }
    return ERROR_SUCCESS;
}

}  // namespace

int ListPrinterData(const Words& words) {
    if (words.empty() || words.size() > 2) return Usage("data PRINTER [KEY]");
    const OpenedPrinter printer(words[0], PRINTER_ACCESS_USE);
    if (printer.handle() == nullptr) return Fail("data", printer.error());
    const std::u16string key = words.size() == 2 ? Wide(words[1]) : u"";
    // Without a KEY the empty key is not shown itself: each top-level key gets its own walk. A
    // printer with no keys prints nothing and still returns 0.
    if (key.empty()) {
        for (const std::u16string& top : SubkeysOf(printer.handle(), u"")) {
            if (const DWORD error = ShowKey(printer.handle(), top)) return Fail("data", error);
        }
        return 0;
    }
    const DWORD error = ShowKey(printer.handle(), key);
    return error == ERROR_SUCCESS ? 0 : Fail("data", error);
}

int GetPrinterData(const Words& words) {
    if (words.size() != 3) return Usage("get-data PRINTER KEY VALUE");
    const OpenedPrinter printer(words[0], PRINTER_ACCESS_USE);
    if (printer.handle() == nullptr) return Fail("get-data", printer.error());
    const std::u16string key = Wide(words[1]), value = Wide(words[2]);
    DWORD type = 0;
    DWORD needed = 0;
    // A size query first. Any result but ERROR_MORE_DATA skips the second call and is judged
    // below, so an unknown value is reported with the code of this call.
    DWORD error = GetPrinterDataExW(printer.handle(), key.c_str(), value.c_str(), &type, nullptr, 0, &needed);
    std::vector<BYTE> data(needed);
    if (error == ERROR_MORE_DATA) {
        error = GetPrinterDataExW(printer.handle(), key.c_str(), value.c_str(), &type, data.data(), needed, &needed);
    }
    if (error != ERROR_SUCCESS) return Fail("get-data", error);
    std::printf("%s\t%s\n", TypeName(type).c_str(), ShowValue(type, data.data(), needed).c_str());
    return 0;
}

int SetPrinterData(const Words& words) {
    // Four words are enough because DATA may be empty: a binary, none or multi_sz value can be set
    // without any.
    if (words.size() < 4) return Usage("set-data PRINTER KEY VALUE TYPE DATA...");
    const std::optional<DWORD> type = TypeNamed(words[3]);
    // An unknown TYPE and DATA that does not fit it both end as nullopt, so both are refused
    // before the printer is opened.
    const auto bytes = type ? ValueBytes(*type, Words(words.begin() + 4, words.end())) : std::nullopt;
    if (!bytes) return Usage("set-data PRINTER KEY VALUE TYPE DATA... (DATA does not fit TYPE)");
    const OpenedPrinter printer(words[0], PRINTER_ALL_ACCESS);
    if (printer.handle() == nullptr) return Fail("set-data (needs full access)", printer.error());
    // SetPrinterDataExW takes its data through a non-const pointer, while bytes is const.
    std::vector<BYTE> data = *bytes;
    // The printer-data calls return their error directly, so GetLastError plays no part here. The
    // wide strings are temporaries that last until the call has returned.
    const DWORD error = SetPrinterDataExW(printer.handle(), Wide(words[1]).c_str(), Wide(words[2]).c_str(), *type,
                                          data.data(), static_cast<DWORD>(data.size()));
    return error == ERROR_SUCCESS ? 0 : Fail("set-data", error);
}

int DeletePrinterData(const Words& words) {
    if (words.size() != 3) return Usage("delete-data PRINTER KEY VALUE");
    const OpenedPrinter printer(words[0], PRINTER_ALL_ACCESS);
    if (printer.handle() == nullptr) return Fail("delete-data (needs full access)", printer.error());
    const DWORD error = DeletePrinterDataExW(printer.handle(), Wide(words[1]).c_str(), Wide(words[2]).c_str());
    return error == ERROR_SUCCESS ? 0 : Fail("delete-data", error);
}

}  // namespace rootctl
