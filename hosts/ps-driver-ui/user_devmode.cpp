/*
 * Reads and stores a printer's DEVMODE as plain byte vectors through the spooler. Both reads share
 * one helper and differ only in the level they ask for; the write goes out at the user level. Each
 * call opens its own printer handle and closes it on return, so nothing is kept between calls.
 */
#include "hosts/ps-driver-ui/user_devmode.h"

#include <algorithm>
#include <cstring>

#include "winapi/devmode.h"
#include "winapi/spooler.h"

namespace psdriverui {

namespace {

constexpr DWORD kPrinterLevel = 8;
constexpr DWORD kUserLevel = 9;

class OpenedPrinter {
public:
    // The name is taken by value because OpenPrinterW wants a writable string. A failed open
    // leaves a null handle, which the caller must test before use.
    explicit OpenedPrinter(std::u16string name) {
        PRINTER_DEFAULTSW use{nullptr, nullptr, PRINTER_ACCESS_USE};
        if (!OpenPrinterW(name.data(), &handle_, &use)) handle_ = nullptr;
    }
    ~OpenedPrinter() {
        if (handle_ != nullptr) ClosePrinter(handle_);
    }
    OpenedPrinter(const OpenedPrinter&) = delete;
    OpenedPrinter& operator=(const OpenedPrinter&) = delete;

    HANDLE handle() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

std::optional<std::vector<std::uint8_t>> ReadDevmodeLevel(const std::u16string& printerName, DWORD level) {
    const OpenedPrinter printer(printerName);
    if (printer.handle() == nullptr) return std::nullopt;
    DWORD needed = 0;
    // This call is made for the byte count alone; needed stays 0 when none is reported, and the
    // next check catches that.
    GetPrinterW(printer.handle(), level, nullptr, 0, &needed);
    if (needed < sizeof(PRINTER_INFO_9W)) return std::nullopt;
    std::vector<BYTE> buffer(needed);
    if (!GetPrinterW(printer.handle(), level, buffer.data(), needed, &needed)) return std::nullopt;
    // Levels 8 and 9 have the same layout, a single DEVMODE pointer, so one struct serves both.
    PRINTER_INFO_9W info;
    std::memcpy(&info, buffer.data(), sizeof info);
    if (info.pDevMode == nullptr) return std::nullopt;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(info.pDevMode);
    // The DEVMODE lies inside buffer, so the buffer's end bounds the copy: in a 700-byte buffer
    // with the DEVMODE at offset 8 and a declared length of 800, 692 bytes are returned.
    const std::size_t available = static_cast<std::size_t>(buffer.data() + buffer.size() - bytes);
    const std::size_t length = std::size_t{info.pDevMode->dmSize} + info.pDevMode->dmDriverExtra;
    return std::vector<std::uint8_t>(bytes, bytes + std::min(length, available));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadUserDevmode(const std::u16string& printerName) {
    return ReadDevmodeLevel(printerName, kUserLevel);
}

std::optional<std::vector<std::uint8_t>> ReadPrinterDefaultDevmode(const std::u16string& printerName) {
    return ReadDevmodeLevel(printerName, kPrinterLevel);
}

bool WriteUserDevmode(const std::u16string& printerName, const std::vector<std::uint8_t>& devmode) {
    const OpenedPrinter printer(printerName);
    if (printer.handle() == nullptr) return false;
    // SetPrinterW takes a non-const pointer, so a copy is passed. An empty vector is sent as a
    // null DEVMODE pointer.
    std::vector<std::uint8_t> bytes = devmode;
    PRINTER_INFO_9W info{bytes.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(bytes.data())};
    return SetPrinterW(printer.handle(), kUserLevel, reinterpret_cast<LPBYTE>(&info), 0) != FALSE;
}

}  // namespace psdriverui
