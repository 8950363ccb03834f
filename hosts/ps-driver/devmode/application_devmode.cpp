/*
 * Obtains a DEVMODE from the printer's driver, with or without one from a file as input. A file's
 * bytes pass a length check, then a look at whose plug-in part they carry, and then the driver's
 * own conversion. The look must come before the conversion, because the returned DEVMODE no longer
 * shows what the file held. A foreign part is only reported and does not stop the conversion.
 */
#include "hosts/ps-driver/devmode/application_devmode.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "driver-shared/devmode/private_devmode.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "winapi/spooler.h"

namespace psdriver {

namespace {

// The fields up to dmDriverExtra, which give a DEVMODE's length.
constexpr std::size_t kDevmodeHeaderBytes = 72;

// Calls the driver twice, for the size and then for the contents. A null input asks for the
// default; otherwise DM_IN_BUFFER makes the driver merge the input into its output.
std::optional<DevmodeBuffer> DriverDevmode(const std::u16string& printerName, DEVMODEW* input) {
    std::u16string name = printerName;
    const LONG size = DocumentPropertiesW(nullptr, nullptr, name.data(), nullptr, nullptr, 0);
    if (size < static_cast<LONG>(sizeof(DEVMODEW))) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    const DWORD mode = input != nullptr ? DM_IN_BUFFER | DM_OUT_BUFFER : DM_OUT_BUFFER;
    if (DocumentPropertiesW(nullptr, nullptr, name.data(), reinterpret_cast<DEVMODEW*>(bytes.data()), input, mode) !=
        IDOK) {
        return std::nullopt;
    }
    const auto* devmode = reinterpret_cast<const DEVMODEW*>(bytes.data());
    // Copy trusts dmDriverExtra for its length, so the declared end is held against the buffer
    // first.
    if (sizeof(DEVMODEW) + std::size_t{devmode->dmDriverExtra} > bytes.size()) return std::nullopt;
    return DevmodeBuffer::Copy(*devmode);
}

// What of a whole DEVMODE of the file the plug-in cannot take as its own:
// a missing plug-in part, or one without the plug-in's signature.
std::string ForeignPluginPart(const std::vector<std::uint8_t>& bytes, const DEVMODEW& devmode) {
    // The caller must have checked that dmSize plus dmDriverExtra fits in bytes. With dmSize 220
    // the plug-in part starts at 540: a dmDriverExtra of 320 also ends there and leaves no part,
    // while 400 leaves 80 bytes.
    const std::size_t partStart = std::size_t{devmode.dmSize} + kCorePartLength;
    const std::size_t end = std::size_t{devmode.dmSize} + devmode.dmDriverExtra;
    if (end <= partStart) return "it has no plug-in part";
    const driver_shared::PartBytes part{bytes.data() + partStart, end - partStart};
    const std::optional<std::uint32_t> signature =
        driver_shared::LoadPartWord(part, driver_shared::kPartSignatureOffset);
    if (!signature) return "its plug-in part is too short to be the plug-in's";
    // An empty string means the part is the plug-in's own.
    if (*signature == driver_shared::kPrivateDevmodeSignature) return {};
    // The message takes 60 characters with its eight hex digits, so it fits with its terminator.
    char text[96];
    std::snprintf(text, sizeof text, "its plug-in part is another plug-in's (signature 0x%08X)",
                  static_cast<unsigned>(*signature));
    return text;
}

}  // namespace

std::optional<DevmodeBuffer> UserDefaultDevmode(const std::u16string& printerName) {
    return DriverDevmode(printerName, nullptr);
}

std::optional<DevmodeBuffer> DevmodeFromFile(const std::u16string& printerName, const std::filesystem::path& file,
                                             std::string& error, std::string& foreignPart) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* devmode = reinterpret_cast<const DEVMODEW*>(bytes.data());
    if (bytes.size() < kDevmodeHeaderBytes || devmode->dmSize < kDevmodeHeaderBytes ||
        std::size_t{devmode->dmSize} + devmode->dmDriverExtra > bytes.size()) {
        error = file.string() + " holds no whole DEVMODE";
        return std::nullopt;
    }
    // Set before the driver is asked, so it is filled in even when the driver then refuses the
    // DEVMODE. The two failures above leave the caller's string as it was.
    foreignPart = ForeignPluginPart(bytes, *devmode);
    std::optional<DevmodeBuffer> taken = DriverDevmode(printerName, reinterpret_cast<DEVMODEW*>(bytes.data()));
    if (!taken) error = "the printer's driver does not take the DEVMODE of " + file.string();
    return taken;
}

}  // namespace psdriver
