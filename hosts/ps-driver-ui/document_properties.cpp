/*
 * Builds the DEVMODE that the driver hands the spooler and stores one as the printer's default. A
 * DriverSide object lives for one request: its constructor reads the driver's files and the PPD,
 * loads the plug-in and asks for the size of the plug-in's part, and the rest may run only when
 * Ready() holds. Devmode() then layers the answer: PPD defaults first, an accepted input over
 * them, the plug-in's own part last. EnsurePrinterDevmode comes from the other side, through the
 * spooler's DocumentPropertiesW, with one call for the size and one for the content.
 */
#include "hosts/ps-driver-ui/document_properties.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "hosts/ps-driver-ui/core_driver_ui.h"
#include "hosts/ps-driver-ui/core_feature_selection.h"
#include "hosts/ps-driver-ui/driver_files.h"
#include "hosts/ps-driver-ui/ppd_description.h"
#include "hosts/ps-driver-ui/ppd_devmode_defaults.h"
#include "hosts/ps-driver-ui/ui_plugin.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"

namespace psdriverui {

namespace {

constexpr SHORT kCustomPaperCode = 0x7FFF;
// DEVMODE lengths count tenths of a millimetre and the core part takes micrometres, so a width of
// 2100 becomes 210000.
constexpr std::uint32_t kMicrometresPerTenth = 100;

// The smallest public part a DEVMODE can have: the fields up to dmFields.
constexpr std::size_t kSmallestPublicPart = 72;

// A DEVMODE of this driver, of this or another version: public fields of
// at most this version's size, followed by the driver's core part and a
// plug-in's part of any size, which the plug-in validates itself.
bool HasDriverCorePart(const DEVMODEW& devmode) {
    // These lengths are checked before the core part is touched, because it is found at dmSize
    // bytes from the start and kCorePartLength bytes are read there.
    if (devmode.dmSize < kSmallestPublicPart || devmode.dmSize > sizeof(DEVMODEW) ||
        devmode.dmDriverExtra < psdriver::kCorePartLength) {
        return false;
    }
    const auto* core = reinterpret_cast<const std::uint8_t*>(&devmode) + devmode.dmSize;
    // Enough private bytes alone prove nothing, as another driver's DEVMODE may have them too; the
    // length that the part declares for itself must match as well.
    return psdriver::DeclaredCorePartLength({core, psdriver::kCorePartLength}) == psdriver::kCorePartLength;
}

// The input's paper given by its size becomes the driver's custom size.
void TakeCustomSize(const DEVMODEW& input, psdriver::DevmodeBuffer& devmode) {
    constexpr DWORD kSizeFields = DM_PAPERLENGTH | DM_PAPERWIDTH;
    // A paper code other than 0 wins over the measurements, and a single measurement without the
    // other is ignored.
    if (input.dmPaperSize != 0 || (input.dmFields & kSizeFields) != kSizeFields) return;
    // Both fields are signed, so a negative value would become a huge unsigned size in the casts
    // below.
    if (input.dmPaperLength <= 0 || input.dmPaperWidth <= 0) return;
    devmode.Public()->dmPaperSize = kCustomPaperCode;
    psdriver::SetCoreCustomPageSize(devmode.CorePart(),
                                    static_cast<std::uint32_t>(input.dmPaperWidth) * kMicrometresPerTenth,
                                    static_cast<std::uint32_t>(input.dmPaperLength) * kMicrometresPerTenth);
}

// The printer's user-interface plug-in with the driver's interface over
// its PPD.
class DriverSide {
public:
    // Each step needs the one before it. A failure at any of them returns early and leaves
    // partSize_ at 0, which Ready() reports, so the constructor needs no error of its own.
    explicit DriverSide(HANDLE printer) : printer_(printer) {
        const std::optional<PrinterDriverFiles> files = ReadPrinterDriverFiles(printer);
        if (!files) return;
        ppd_ = PpdDescription::Read(std::filesystem::path(files->ppd));
        if (!ppd_) return;
        core_ = new CoreDriverUi(*ppd_);
        if (FAILED(plugin_.Load(files->plugin, core_))) return;
        // Only the size is asked for here, so the DEVMODE pointers stay null and the answer is
        // read back from cbBufSize.
        OEMDMPARAM size{sizeof(OEMDMPARAM), nullptr, printer, plugin_.Module(), nullptr, nullptr, nullptr, nullptr, 0};
        if (SUCCEEDED(plugin_.Plugin()->DevMode(OEMDM_SIZE, &size))) partSize_ = size.cbBufSize;
    }
    ~DriverSide() {
        // The plug-in was given core_ when it was loaded, so it goes first and the driver's
        // reference to the interface is released after it.
        plugin_.Unload();
        if (core_ != nullptr) core_->Release();
    }
    DriverSide(const DriverSide&) = delete;
    DriverSide& operator=(const DriverSide&) = delete;

    // A size other than 0 also means that the PPD was parsed and the plug-in loaded; Devmode()
    // uses both without checking again.
    bool Ready() const { return partSize_ != 0; }
    std::size_t DevmodeSize() const { return sizeof(DEVMODEW) + psdriver::kCorePartLength + partSize_; }

    // The defaults, or the input merged into them.
    std::optional<psdriver::DevmodeBuffer> Devmode(const DEVMODEW* input, const char16_t* deviceName) {
        psdriver::DevmodeBuffer devmode(partSize_);
        const std::u16string name = deviceName != nullptr ? deviceName : u"";
        // At most CCHDEVICENAME - 1 characters are copied, so a long name is cut and the field's
        // last place is left for the terminator.
        std::copy_n(name.begin(), std::min<std::size_t>(name.size(), CCHDEVICENAME - 1),
                    devmode.Public()->dmDeviceName);
        SelectDefaults(*ppd_, devmode.CorePart());
        TakePpdDefaults(*ppd_, *devmode.Public());
        OEMDMPARAM param{sizeof(OEMDMPARAM),
                         nullptr,
                         printer_,
                         plugin_.Module(),
                         nullptr,
                         devmode.Public(),
                         nullptr,
                         devmode.PluginPart().data(),
                         static_cast<DWORD>(partSize_)};
        // An input that is not this driver's is passed over without an error, and the caller gets
        // the plain defaults.
        if (input != nullptr && HasDriverCorePart(*input)) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(input);
            // Only the input's own dmSize bytes replace the defaults, so fields that a shorter
            // public part lacks keep their default values. With a dmSize of 72 everything after
            // dmFields stays as the PPD and the buffer gave it.
            std::copy_n(bytes, input->dmSize, devmode.Bytes().begin());
            std::copy_n(bytes + input->dmSize, psdriver::kCorePartLength, devmode.CorePart().begin());
            // The copy above also brought in the input's two lengths. They are set back to the
            // layout of this buffer, since a reader finds the private parts through them.
            devmode.Public()->dmSize = sizeof(DEVMODEW);
            devmode.Public()->dmDriverExtra = static_cast<WORD>(psdriver::kCorePartLength + partSize_);
            TakeCustomSize(*input, devmode);
            param.pPublicDMIn = const_cast<DEVMODEW*>(input);
            // The plug-in's input part follows the core part, counted from the input's dmSize and
            // not from this version's structure size.
            param.pOEMDMIn = const_cast<std::uint8_t*>(bytes + input->dmSize + psdriver::kCorePartLength);
            if (SUCCEEDED(plugin_.Plugin()->DevMode(OEMDM_MERGE, &param))) return devmode;
            // When the merge fails, the plug-in is asked for its defaults instead, without sight
            // of the input. The public fields and core part already taken from the input stay.
            param.pPublicDMIn = nullptr;
            param.pOEMDMIn = nullptr;
        }
        if (FAILED(plugin_.Plugin()->DevMode(OEMDM_DEFAULT, &param))) return std::nullopt;
        return devmode;
    }

private:
    HANDLE printer_;
    std::optional<PpdDescription> ppd_;
    CoreDriverUi* core_ = nullptr;
    UiPlugin plugin_;
    std::size_t partSize_ = 0;
};

}  // namespace

LONG DocumentPropertiesWithoutSheet(DOCUMENTPROPERTYHEADER& header) {
    DriverSide driver(header.hPrinter);
    if (!driver.Ready()) return -1;
    // A size query ends here, before a DEVMODE is built. The size covers the public, core and
    // plug-in parts together.
    if (header.fMode == 0 || header.pdmOut == nullptr) {
        header.cbOut = static_cast<DWORD>(driver.DevmodeSize());
        return static_cast<LONG>(header.cbOut);
    }
    if ((header.fMode & DM_OUT_BUFFER) == 0) return IDOK;
    // pdmIn counts only when the mode has DM_IN_BUFFER; otherwise the result is the defaults, even
    // if the pointer is set.
    const DEVMODEW* input = (header.fMode & DM_IN_BUFFER) != 0 ? header.pdmIn : nullptr;
    const std::optional<psdriver::DevmodeBuffer> devmode = driver.Devmode(input, header.pszPrinterName);
    if (!devmode) return -1;
    // cbOut is the caller's bound for the output, so no more than that is written, and the answer
    // is IDOK for a shortened copy too.
    const std::size_t size = std::min<std::size_t>(header.cbOut, devmode->Size());
    std::memcpy(header.pdmOut, devmode->Public(), size);
    return IDOK;
}

bool EnsurePrinterDevmode(HANDLE printer) {
    DWORD needed = 0;
    // The first call has no buffer and serves only to learn the size needed.
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    if (needed < sizeof(PRINTER_INFO_2W) || !GetPrinterW(printer, 2, info.data(), needed, &needed)) return false;
    PRINTER_INFO_2W printerInfo;
    // The copy holds the fixed fields only: its name and DEVMODE pointers still lead into info,
    // which therefore has to live until the end of the function.
    std::memcpy(&printerInfo, info.data(), sizeof printerInfo);
    if (printerInfo.pDevMode != nullptr) return true;
    const LONG size = DocumentPropertiesW(nullptr, printer, printerInfo.pPrinterName, nullptr, nullptr, 0);
    if (size <= 0) return false;
    std::vector<BYTE> devmode(static_cast<std::size_t>(size));
    auto* fields = reinterpret_cast<DEVMODEW*>(devmode.data());
    if (DocumentPropertiesW(nullptr, printer, printerInfo.pPrinterName, fields, nullptr, DM_OUT_BUFFER) != IDOK) {
        return false;
    }
    // Level 8 carries nothing but the printer's default DEVMODE, so the other printer settings are
    // not touched.
    PRINTER_INFO_8W defaults{fields};
    return SetPrinterW(printer, 8, reinterpret_cast<LPBYTE>(&defaults), 0) != FALSE;
}

}  // namespace psdriverui
