// The simulated driver's helper interfaces for a user-interface plug-in:
// IPrintCoreUI2 (and so IPrintOemDriverUI) over the printer's PPD, for the
// DEVMODE of one use of the user interface, which the OEMUIOBJ names. The
// selections the plug-in sets are the sheet's own until the sheet's result
// is taken over (Commit); then they go into the driver's part of the
// DEVMODE.
//
// SetOptions stores the options as given, whatever its flags: the driver
// resolves no conflicts, and its result word tells whether a constraint of
// the PPD between a set option and another selection remains. The lists
// answer by the size protocol: a call without a big enough buffer gives
// E_OUTOFMEMORY with the size needed. The driver offers no attributes, no
// simulations and none of the older IPrintOemDriverUI calls: those answer
// E_NOTIMPL.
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
    // The driver's part of the DEVMODE that the UI object names, whose
    // selections the sheet starts from; until it is attached, every
    // feature reads as its default.
    void Attach(std::span<std::uint8_t> corePart);
    // The sheet's selections into the attached part.
    void Commit();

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
                               const char* attribute, DWORD* dataType, BYTE* data, DWORD size, DWORD* needed) override;
    HRESULT EnumFeatures(POEMUIOBJ object, DWORD flags, char* features, DWORD size, DWORD* needed) override;
    HRESULT EnumOptions(POEMUIOBJ object, DWORD flags, const char* feature, char* options, DWORD size,
                        DWORD* needed) override;
    HRESULT QuerySimulationSupport(HANDLE printer, DWORD level, BYTE* capabilities, DWORD size, DWORD* needed) override;

    POEMUIOBJ UiObject() { return &object_; }
    // The option keyword the DEVMODE selects for a feature; empty for an
    // unknown feature.
    std::string Selected(std::string_view feature) const;
    // How many SetOptions calls were answered with a conflict.
    int ConflictsReported() const { return conflictsReported_; }
    // How many SetOptions calls the driver answered.
    int SetOptionsCalls() const { return setOptionsCalls_; }

private:
    ~CoreDriverUi() = default;

    bool Owns(POEMUIOBJ object) const { return object == &object_; }
    // The list into the buffer, or E_OUTOFMEMORY with `needed` set.
    static HRESULT Answer(const std::string& list, char* buffer, DWORD size, DWORD* needed);
    // Whether a constraint holds between a feature and the other selections.
    bool Conflicts(std::size_t feature) const;

    const PpdDescription& ppd_;
    std::span<std::uint8_t> corePart_;
    std::vector<std::size_t> working_;
    OEMUIOBJ object_{sizeof(OEMUIOBJ), nullptr};
    std::atomic<ULONG> references_{1};
    int setOptionsCalls_ = 0;
    int conflictsReported_ = 0;
};

}  // namespace psdriverui
