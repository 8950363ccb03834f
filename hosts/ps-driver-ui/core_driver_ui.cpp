/*
 * Serves a plug-in's option queries and changes from a working copy of the selections. Attach
 * fills the copy from the driver's part of the DEVMODE, SetOptions changes it, GetOptions reads
 * it, and Commit writes it back. The copy holds one option index per feature, in the order of the
 * PPD's feature list, so a feature's index is valid in both. The list calls build their whole
 * answer as zero-terminated texts with one more zero at the end, and Answer then copies it or
 * reports the size needed.
 */
#include "hosts/ps-driver-ui/core_driver_ui.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "driver-shared/ppd/multi_text.h"
#include "hosts/ps-driver-ui/core_feature_selection.h"

namespace psdriverui {

namespace {

// The empty answer covers an index beyond the feature's options, which a stored selection may hold
// because Attach takes it over without a range check.
std::string OptionKeyword(const PpdFeature& feature, std::size_t option) {
    return option < feature.options.size() ? feature.options[option].keyword : std::string();
}

// The zero is pushed separately because appending a view adds none. With the caller's closing
// zero, A4 and Letter make 3 + 7 + 1 = 11 bytes.
void AppendText(std::string& list, std::string_view text) {
    list.append(text);
    list.push_back('\0');
}

}  // namespace

// An empty part holds no selections, so this Attach fills the working copy with defaults. The PPD
// is kept by reference and must outlive the object.
CoreDriverUi::CoreDriverUi(const PpdDescription& ppd) : ppd_(ppd) { Attach({}); }

// Attaching again drops selections not yet committed. Only the span is kept, not its bytes, so the
// DEVMODE must stay in place for as long as Commit or Selected may use it.
void CoreDriverUi::Attach(std::span<std::uint8_t> corePart) {
    corePart_ = corePart;
    working_.clear();
    for (std::size_t feature = 0; feature < ppd_.Features().size(); ++feature) {
        working_.push_back(SelectedOption(corePart_, feature).value_or(ppd_.Features()[feature].defaultOption));
    }
}

// Features nobody changed are written too, so a default that was merely implied becomes an
// explicit selection in the part.
void CoreDriverUi::Commit() {
    for (std::size_t feature = 0; feature < working_.size(); ++feature)
        SelectOption(corePart_, feature, working_[feature]);
}

bool CoreDriverUi::Conflicts(std::size_t feature) const {
    const std::vector<PpdFeature>& features = ppd_.Features();
    for (const PpdConstraint& constraint : ppd_.Constraints()) {
        // A constraint may name the feature on either side, so both orders are tried. For one
        // between features 2 and 5, a query for 5 is met by the second order.
        for (const auto& [own, other] :
             {std::pair(constraint.first, constraint.second), std::pair(constraint.second, constraint.first)}) {
            if (own.feature != feature) continue;
            if (own.Matches(features[own.feature], working_[own.feature]) &&
                other.Matches(features[other.feature], working_[other.feature])) {
                return true;
            }
        }
    }
    return false;
}

HRESULT CoreDriverUi::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IPrintOemDriverUI) ||
        IsEqualIID(riid, IID_IPrintCoreUI2)) {
        *object = static_cast<IPrintCoreUI2*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CoreDriverUi::AddRef() { return ++references_; }

ULONG CoreDriverUi::Release() {
    const ULONG count = --references_;
    if (count == 0) delete this;
    return count;
}

HRESULT CoreDriverUi::DrvGetDriverSetting(void*, const char*, void*, DWORD, DWORD*, DWORD*) { return E_NOTIMPL; }
HRESULT CoreDriverUi::DrvUpgradeRegistrySetting(HANDLE, const char*, const char*) { return E_NOTIMPL; }
HRESULT CoreDriverUi::DrvUpdateUISetting(void*, void*, DWORD, DWORD) { return E_NOTIMPL; }

HRESULT CoreDriverUi::Answer(const std::string& list, char* buffer, DWORD size, DWORD* needed) {
    if (needed != nullptr) *needed = static_cast<DWORD>(list.size());
    if (buffer == nullptr || size < list.size()) return E_OUTOFMEMORY;
    std::memcpy(buffer, list.data(), list.size());
    return S_OK;
}

std::string CoreDriverUi::Selected(std::string_view feature) const {
    const std::optional<std::size_t> index = ppd_.FindFeature(feature);
    if (!index) return {};
    const PpdFeature& described = ppd_.Features()[*index];
    return OptionKeyword(described, SelectedOption(corePart_, *index).value_or(described.defaultOption));
}

HRESULT CoreDriverUi::GetOptions(POEMUIOBJ object, DWORD, const char* featuresRequested, DWORD requestSize,
                                 char* featureOptions, DWORD size, DWORD* needed) {
    if (!Owns(object)) return E_INVALIDARG;
    std::vector<std::string> features;
    if (featuresRequested == nullptr) {
        for (const PpdFeature& feature : ppd_.Features()) features.push_back(feature.keyword);
    } else {
        driver_shared::SplitMultiText({featuresRequested, requestSize}, features);
    }
    std::string list;
    for (const std::string& feature : features) {
        const std::optional<std::size_t> index = ppd_.FindFeature(feature);
        const std::string option = index ? OptionKeyword(ppd_.Features()[*index], working_[*index]) : std::string();
        if (option.empty()) continue;
        AppendText(list, feature);
        AppendText(list, option);
    }
    list.push_back('\0');
    return Answer(list, featureOptions, size, needed);
}

// Each pair selects its option; a pair of an unknown feature or option
// refuses the whole call with nothing selected.
HRESULT CoreDriverUi::SetOptions(POEMUIOBJ object, DWORD, const char* featureOptions, DWORD size, DWORD* result) {
    ++setOptionsCalls_;
    if (!Owns(object) || featureOptions == nullptr) return E_INVALIDARG;
    std::vector<std::string> texts;
    driver_shared::SplitMultiText({featureOptions, size}, texts);
    if (texts.empty() || texts.size() % 2 != 0) return E_INVALIDARG;
    std::vector<std::pair<std::size_t, std::size_t>> selections;
    for (std::size_t i = 0; i < texts.size(); i += 2) {
        const std::optional<std::size_t> feature = ppd_.FindFeature(texts[i]);
        const std::optional<std::size_t> option =
            feature ? ppd_.Features()[*feature].FindOption(texts[i + 1]) : std::nullopt;
        if (!option) return E_INVALIDARG;
        selections.emplace_back(*feature, *option);
    }
    for (const auto& [feature, option] : selections) working_[feature] = option;
    const bool conflict = std::any_of(selections.begin(), selections.end(),
                                      [&](const auto& selection) { return Conflicts(selection.first); });
    if (conflict) ++conflictsReported_;
    if (result != nullptr) *result = conflict ? SETOPTIONS_RESULT_CONFLICT_REMAINED : SETOPTIONS_RESULT_NO_CONFLICT;
    return S_OK;
}

HRESULT CoreDriverUi::EnumConstrainedOptions(POEMUIOBJ, DWORD, const char*, char*, DWORD, DWORD*) { return E_NOTIMPL; }
HRESULT CoreDriverUi::WhyConstrained(POEMUIOBJ, DWORD, const char*, const char*, char*, DWORD, DWORD*) {
    return E_NOTIMPL;
}
HRESULT CoreDriverUi::GetGlobalAttribute(POEMUIOBJ, DWORD, const char*, DWORD*, BYTE*, DWORD, DWORD*) {
    return E_NOTIMPL;
}
HRESULT CoreDriverUi::GetFeatureAttribute(POEMUIOBJ, DWORD, const char*, const char*, DWORD*, BYTE*, DWORD, DWORD*) {
    return E_NOTIMPL;
}
HRESULT CoreDriverUi::GetOptionAttribute(POEMUIOBJ, DWORD, const char*, const char*, const char*, DWORD*, BYTE*, DWORD,
                                         DWORD*) {
    return E_NOTIMPL;
}

HRESULT CoreDriverUi::EnumFeatures(POEMUIOBJ object, DWORD, char* features, DWORD size, DWORD* needed) {
    if (!Owns(object)) return E_INVALIDARG;
    std::string list;
    for (const PpdFeature& feature : ppd_.Features()) AppendText(list, feature.keyword);
    list.push_back('\0');
    return Answer(list, features, size, needed);
}

HRESULT CoreDriverUi::EnumOptions(POEMUIOBJ object, DWORD, const char* feature, char* options, DWORD size,
                                  DWORD* needed) {
    if (!Owns(object) || feature == nullptr) return E_INVALIDARG;
    const std::optional<std::size_t> index = ppd_.FindFeature(feature);
    if (!index) return E_INVALIDARG;
    std::string list;
    for (const PpdOption& option : ppd_.Features()[*index].options) AppendText(list, option.keyword);
    list.push_back('\0');
    return Answer(list, options, size, needed);
}

HRESULT CoreDriverUi::QuerySimulationSupport(HANDLE, DWORD, BYTE*, DWORD, DWORD*) { return E_NOTIMPL; }

}  // namespace psdriverui
