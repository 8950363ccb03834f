// The simulated driver's helper interfaces for a user-interface plug-in:
// IPrintCoreUI2 (and so IPrintOemDriverUI) over the printer's PPD, with the
// selections kept in the driver's own part of one DEVMODE, the DEVMODE of
// one use of the user interface, which the OEMUIOBJ names.
//
// The driver knows no constraints between options and offers no
// attributes, no simulations and none of the older IPrintOemDriverUI
// calls: those answer E_NOTIMPL.
#pragma once

#include <atomic>
#include <span>
#include <string>
#include <vector>

#include "hosts/ps-driver-ui/ppd_description.h"
#include "winapi/printer_driver_ui.h"

namespace psdriverui {

class CoreDriverUi final : public IPrintCoreUI2 {
public:
    explicit CoreDriverUi(const PpdDescription& ppd);
    // The driver's part of the DEVMODE that the UI object names; until it
    // is attached, every feature reads as its default.
    void Attach(std::span<std::uint8_t> corePart) { corePart_ = corePart; }

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT DrvGetDriverSetting(void* driverObject, const char* feature, void* output, DWORD size, DWORD* needed,
                                DWORD* optionsReturned) override;
    HRESULT DrvUpgradeRegistrySetting(HANDLE printer, const char* feature, const char* option) override;
    HRESULT DrvUpdateUISetting(void* driverObject, void* optItem, DWORD previousSelection, DWORD mode) override;

    HRESULT GetOptions(POEMUIOBJ object, DWORD flags, const char* featuresRequested, DWORD requestSize,
                       char* featureOptions, DWORD size, DWORD* needed) override;
    HRESULT SetOptions(POEMUIOBJ object, DWORD flags, const char* featureOptions, DWORD size, DWORD* result) override;
    HRESULT EnumConstrainedOptions(POEMUIOBJ object, DWORD flags, const char* feature, char* options, DWORD size,
                                   DWORD* needed) override;
    HRESULT WhyConstrained(POEMUIOBJ object, DWORD flags, const char* feature, const char* option, char* reasons,
                           DWORD size, DWORD* needed) override;
    HRESULT GetGlobalAttribute(POEMUIOBJ object, DWORD flags, const char* attribute, DWORD* dataType, BYTE* data,
                               DWORD size, DWORD* needed) override;
    HRESULT GetFeatureAttribute(POEMUIOBJ object, DWORD flags, const char* feature, const char* attribute,
                                DWORD* dataType, BYTE* data, DWORD size, DWORD* needed) override;
    HRESULT GetOptionAttribute(POEMUIOBJ object, DWORD flags, const char* feature, const char* option,
                               const char* attribute, DWORD* dataType, BYTE* data, DWORD size,
                               DWORD* needed) override;
    HRESULT EnumFeatures(POEMUIOBJ object, DWORD flags, char* features, DWORD size, DWORD* needed) override;
    HRESULT EnumOptions(POEMUIOBJ object, DWORD flags, const char* feature, char* options, DWORD size,
                        DWORD* needed) override;
    HRESULT QuerySimulationSupport(HANDLE printer, DWORD level, BYTE* capabilities, DWORD size,
                                   DWORD* needed) override;

    POEMUIOBJ UiObject() { return &object_; }
    // The option keyword the DEVMODE selects for a feature; empty for an
    // unknown feature.
    std::string Selected(std::string_view feature) const;
    // How many SetOptions calls the driver answered.
    int SetOptionsCalls() const { return setOptionsCalls_; }

private:
    ~CoreDriverUi() = default;

    bool Owns(POEMUIOBJ object) const { return object == &object_; }
    // The list into the buffer, or E_OUTOFMEMORY with `needed` set.
    static HRESULT Answer(const std::string& list, char* buffer, DWORD size, DWORD* needed);

    const PpdDescription& ppd_;
    std::span<std::uint8_t> corePart_;
    OEMUIOBJ object_{sizeof(OEMUIOBJ), nullptr};
    std::atomic<ULONG> references_{1};
    int setOptionsCalls_ = 0;
};

// The texts of a multi-text of `size` bytes (its final NUL may be missing
// at the end of the bytes).
std::vector<std::string> SplitMultiText(const char* text, DWORD size);

}  // namespace psdriverui
