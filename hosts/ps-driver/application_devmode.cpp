/*
 * Gets a DEVMODE from the printer's driver, either its own default or its conversion of one read
 * from a file. Both ways end in the same helper, which asks for the size, lets the driver fill a
 * buffer and copies the result into a DevmodeBuffer. File bytes are checked for length before the
 * driver sees them.
 */
#include "hosts/ps-driver/application_devmode.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "winapi/spooler.h"

namespace psdriver {

namespace {

// The fields up to dmDriverExtra, which give a DEVMODE's length.
constexpr std::size_t kDevmodeHeaderBytes = 72;

std::optional<DevmodeBuffer> DriverDevmode(const std::u16string& printerName, DEVMODEW* input) {
    std::u16string name = printerName;
    // Mode 0 with no buffers asks for the size only. An error comes back negative, so the
    // comparison below is made in signed LONG.
    const LONG size = DocumentPropertiesW(nullptr, nullptr, name.data(), nullptr, nullptr, 0);
    if (size < static_cast<LONG>(sizeof(DEVMODEW))) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    const DWORD mode = input != nullptr ? DM_IN_BUFFER | DM_OUT_BUFFER : DM_OUT_BUFFER;
    if (DocumentPropertiesW(nullptr, nullptr, name.data(), reinterpret_cast<DEVMODEW*>(bytes.data()), input, mode) !=
        IDOK) {
        return std::nullopt;
    }
    const auto* devmode = reinterpret_cast<const DEVMODEW*>(bytes.data());
    // Copy reads the public fields plus dmDriverExtra bytes, so that sum must fit in what the
    // driver filled.
    if (sizeof(DEVMODEW) + std::size_t{devmode->dmDriverExtra} > bytes.size()) return std::nullopt;
    return DevmodeBuffer::Copy(*devmode);
}

}  // namespace

std::optional<DevmodeBuffer> UserDefaultDevmode(const std::u16string& printerName) {
    return DriverDevmode(printerName, nullptr);
}

std::optional<DevmodeBuffer> DevmodeFromFile(const std::u16string& printerName, const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* devmode = reinterpret_cast<const DEVMODEW*>(bytes.data());
    // The size test comes first, so no field of a short or empty file is read. With dmSize 220 and
    // dmDriverExtra 400 the file needs 620 bytes; 600 are refused, and extra bytes at the end are
    // ignored.
    if (bytes.size() < kDevmodeHeaderBytes || devmode->dmSize < kDevmodeHeaderBytes ||
        std::size_t{devmode->dmSize} + devmode->dmDriverExtra > bytes.size()) {
        error = file.string() + " holds no whole DEVMODE";
        return std::nullopt;
    }
    std::optional<DevmodeBuffer> taken = DriverDevmode(printerName, reinterpret_cast<DEVMODEW*>(bytes.data()));
    if (!taken) error = "the printer's driver does not take the DEVMODE of " + file.string();
    return taken;
}

}  // namespace psdriver
