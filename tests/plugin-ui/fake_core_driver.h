// Test support: a core driver for the learning pass. Its features keep the
// selected option as a little-endian 16-bit number two bytes apart from
// byte 160 of its part of the DEVMODE, in the order of its feature list;
// the options a plug-in sets reach the part only when the sheet commits.
// Each behaviour the pass must cope with can be switched on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "winapi/printer_driver_ui.h"

namespace testing_support {

// Feature i lies at 160 + 2 * i, so the fifth feature of a list is at 168; the part must reach at
// least two bytes past the last of these offsets.
inline constexpr std::uint64_t kFakeFirstOptionOffset = 160;

// The selection is an index into options and is used unchecked, so options must not be empty and
// selected must stay below its size.
struct FakeFeature {
    std::string keyword;
    std::vector<std::string> options;
    std::size_t selected = 0;
};

// Selections live in features_ and reach the DEVMODE bytes only through Commit. The object borrows
// the core part as a span, so the buffer behind it must outlive every Commit.
class FakeCoreDriver final : public IPrintCoreUI2 {
public:
    // Committing here makes the part hold the initial selections from the start. The public
    // switches still have their defaults at this point, so a later change to byteOf or extraByte
    // shows in the bytes only after the next Commit.
    FakeCoreDriver(std::span<std::uint8_t> corePart, std::vector<FakeFeature> features)
        : part_(corePart), features_(std::move(features)) {
        Commit();
    }

    // The low byte stored for an option; its position unless changed.
    std::function<std::uint8_t(std::size_t feature, std::size_t option)> byteOf = [](std::size_t, std::size_t option) {
        return static_cast<std::uint8_t>(option);
    };
    // An option whose selection also sets (to 1) another byte of the part.
    std::map<std::pair<std::size_t, std::size_t>, std::uint64_t> extraByte;
    // Pairs whose setting is answered as a conflict that remains.
    std::set<std::pair<std::string, std::string>> conflicts;
    bool offersCoreUi = true;
    // Features whose option list answers the size query with S_OK.
    std::set<std::string> optionsWithoutSizeAnswer;
    // Replaces the feature list the driver reports; options of features
    // not in it are then refused.
    std::optional<std::string> featureList;
    // GetOptions then reports a needed size of 0 instead of a list, which differs from the single
    // NUL it gives when no requested keyword is known.
    bool noSnapshot = false;

    int setOptionsCalls = 0;
    // The buffers of the SetOptions calls, and whether a call that sets
    // more than one pair is refused.
    std::vector<std::string> setOptionsLog;
    // The flags are recorded for a test to inspect and have no effect on what the call does.
    std::vector<DWORD> setOptionsFlags;
    bool refusesSeveralPairs = false;

    POEMUIOBJ UiObject() { return &object_; }
    const std::vector<FakeFeature>& Features() const { return features_; }

    void Commit() {
        for (std::size_t i = 0; i < features_.size(); ++i) {
            const std::uint64_t at = kFakeFirstOptionOffset + 2 * i;
            part_[at] = byteOf(i, features_[i].selected);
            part_[at + 1] = 0;
        }
        // This runs after the option bytes so that an extra byte wins where both use one offset.
        // The 0 for an unselected option matters as much as the 1: without it the byte would stay
        // set after the selection moved on.
        for (const auto& [option, offset] : extraByte) {
            part_[offset] = features_[option.first].selected == option.second ? 1 : 0;
        }
    }

    HRESULT QueryInterface(REFIID riid, void** object) override {
        const bool offered = IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IPrintOemDriverUI) ||
                             (offersCoreUi && IsEqualIID(riid, IID_IPrintCoreUI2));
        *object = offered ? static_cast<IPrintCoreUI2*>(this) : nullptr;
        // Only a granted interface takes a reference, so a refused query leaves the count as it
        // was.
        if (offered) AddRef();
        return offered ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references; }
    // Reaching zero deletes nothing, because the test owns the object. The count starts at 1, and
    // a caller that balances its references leaves it at 1 again.
    ULONG Release() override { return --references; }
    ULONG references = 1;

    HRESULT DrvGetDriverSetting(void*, const char*, void*, DWORD, DWORD*, DWORD*) override { return E_NOTIMPL; }
    HRESULT DrvUpgradeRegistrySetting(HANDLE, const char*, const char*) override { return E_NOTIMPL; }
    HRESULT DrvUpdateUISetting(void*, void*, DWORD, DWORD) override { return E_NOTIMPL; }

    HRESULT GetOptions(POEMUIOBJ, DWORD, const char* requested, DWORD requestSize, char* buffer, DWORD size,
                       DWORD* needed) override {
        std::string list;
        // Keywords the driver doesn't know are skipped without an error, so the answer may hold
        // fewer pairs than were requested. It lists the current selections, even those not yet
        // committed to the part.
        for (const std::string& keyword : Texts(requested, requestSize)) {
            if (const FakeFeature* feature = Find(keyword)) {
                Append(list, keyword);
                Append(list, feature->options[feature->selected]);
            }
        }
        list.push_back('\0');
        return Answer(noSnapshot ? std::string() : list, buffer, size, needed);
    }

    HRESULT SetOptions(POEMUIOBJ, DWORD flags, const char* pairs, DWORD size, DWORD* result) override {
        ++setOptionsCalls;
        setOptionsLog.emplace_back(pairs, size);
        setOptionsFlags.push_back(flags);
        const std::vector<std::string> texts = Texts(pairs, size);
        // Each pair is two texts, so more than 2 texts means more than one pair. The call is
        // counted and logged before it is refused.
        if (refusesSeveralPairs && texts.size() > 2) return E_FAIL;
        std::vector<std::pair<FakeFeature*, std::size_t>> selections;
        bool conflict = false;
        // Pairs are only collected here and applied after the loop, so one unknown keyword or
        // option refuses the whole call and changes no selection. A last keyword without an option
        // is ignored.
        for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
            FakeFeature* feature = Listed(texts[i]) ? Find(texts[i]) : nullptr;
            const std::optional<std::size_t> option = feature ? OptionIndex(*feature, texts[i + 1]) : std::nullopt;
            if (!option) return E_INVALIDARG;
            selections.emplace_back(feature, *option);
            conflict = conflict || conflicts.count({texts[i], texts[i + 1]}) != 0;
        }
        // A conflicting pair is selected like the others and the call still returns S_OK; only the
        // result code tells the caller about the conflict.
        for (const auto& [feature, option] : selections) feature->selected = option;
        *result = conflict ? SETOPTIONS_RESULT_CONFLICT_REMAINED : SETOPTIONS_RESULT_NO_CONFLICT;
        return S_OK;
    }

    HRESULT EnumConstrainedOptions(POEMUIOBJ, DWORD, const char*, char*, DWORD, DWORD*) override { return E_NOTIMPL; }
    HRESULT WhyConstrained(POEMUIOBJ, DWORD, const char*, const char*, char*, DWORD, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT GetGlobalAttribute(POEMUIOBJ, DWORD, const char*, DWORD*, BYTE*, DWORD, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT GetFeatureAttribute(POEMUIOBJ, DWORD, const char*, const char*, DWORD*, BYTE*, DWORD, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT GetOptionAttribute(POEMUIOBJ, DWORD, const char*, const char*, const char*, DWORD*, BYTE*, DWORD,
                               DWORD*) override {
        return E_NOTIMPL;
    }

    HRESULT EnumFeatures(POEMUIOBJ, DWORD, char* buffer, DWORD size, DWORD* needed) override {
        std::string list;
        for (const FakeFeature& feature : features_) Append(list, feature.keyword);
        list.push_back('\0');
        // A replacement list is passed on byte for byte, without an added terminator, so a test
        // can supply an empty or cut-off list.
        return Answer(featureList.value_or(list), buffer, size, needed);
    }

    HRESULT EnumOptions(POEMUIOBJ, DWORD, const char* keyword, char* buffer, DWORD size, DWORD* needed) override {
        const FakeFeature* feature = Find(keyword);
        if (feature == nullptr) return E_INVALIDARG;
        std::string list;
        for (const std::string& option : feature->options) Append(list, option);
        list.push_back('\0');
        // Only the call without a buffer behaves differently; it reports the size with S_OK where
        // Answer would return E_OUTOFMEMORY. A call with a buffer still gets the list.
        if (buffer == nullptr && optionsWithoutSizeAnswer.count(keyword) != 0) {
            *needed = static_cast<DWORD>(list.size());
            return S_OK;
        }
        return Answer(list, buffer, size, needed);
    }

    HRESULT QuerySimulationSupport(HANDLE, DWORD, BYTE*, DWORD, DWORD*) override { return E_NOTIMPL; }

private:
    static void Append(std::string& list, const std::string& text) {
        list.append(text);
        list.push_back('\0');
    }

    // Splits a list of NUL-terminated texts and stops at an empty text or at size, whichever comes
    // first: the five bytes A, NUL, B, NUL, NUL give A and B. A last text without its NUL is taken
    // up to size, and a null pointer gives no texts.
    static std::vector<std::string> Texts(const char* text, DWORD size) {
        std::vector<std::string> texts;
        for (std::size_t at = 0; text != nullptr && at < size && text[at] != '\0';) {
            const std::size_t length = strnlen(text + at, size - at);
            texts.emplace_back(text + at, length);
            at += length + 1;
        }
        return texts;
    }

    // Serves the usual two calls: the first, without a buffer, learns the size from needed and
    // gets E_OUTOFMEMORY; the second gets the bytes. The size is set before the check so that a
    // failed call reports it too, and a buffer that is too small is left untouched.
    static HRESULT Answer(const std::string& list, char* buffer, DWORD size, DWORD* needed) {
        *needed = static_cast<DWORD>(list.size());
        if (buffer == nullptr || size < list.size()) return E_OUTOFMEMORY;
        std::memcpy(buffer, list.data(), list.size());
        return S_OK;
    }

    FakeFeature* Find(const std::string& keyword) {
        for (FakeFeature& feature : features_) {
            if (feature.keyword == keyword) return &feature;
        }
        return nullptr;
    }

    // Without a replacement list every keyword passes here, and Find then decides whether the
    // feature exists. EnumOptions and GetOptions don't ask this, so they still answer for features
    // left out of the list.
    bool Listed(const std::string& keyword) const {
        if (!featureList) return true;
        const std::vector<std::string> listed = Texts(featureList->data(), static_cast<DWORD>(featureList->size()));
        return std::find(listed.begin(), listed.end(), keyword) != listed.end();
    }

    static std::optional<std::size_t> OptionIndex(const FakeFeature& feature, const std::string& option) {
        for (std::size_t i = 0; i < feature.options.size(); ++i) {
            if (feature.options[i] == option) return i;
        }
        return std::nullopt;
    }

    std::span<std::uint8_t> part_;
    std::vector<FakeFeature> features_;
    OEMUIOBJ object_{sizeof(OEMUIOBJ), nullptr};
};

}  // namespace testing_support
