/*
 * Turns a settings record into feature and option keywords and hands them to the core driver.
 * PushOptionsToCore collects the pairs, and SendPpdOptions packs and sends them, first together
 * and then singly if the joint call fails, so that one refused option does not hold back the rest.
 */
#include "plugin-ui/ppd_options_push.h"

namespace varnel {

// The pair Duplex and None gives Duplex, NUL, None, NUL, NUL: 13 bytes, all counted in the size
// passed to SetOptions.
std::string PackPpdOptions(const driver_shared::PpdOptionPairs& pairs) {
    std::string packed;
    for (const driver_shared::PpdOptionPair& pair : pairs) {
        packed.append(pair.keyword).push_back('\0');
        packed.append(pair.option).push_back('\0');
    }
    packed.push_back('\0');
    return packed;
}

HRESULT SendPpdOptions(const driver_shared::PpdOptionPairs& pairs, IPrintCoreUI2* core, POEMUIOBJ object,
                       DWORD* result) {
    const std::string packed = PackPpdOptions(pairs);
    DWORD ignored = 0;
    // Gives SetOptions a valid place for the conflict word even when the caller wants none.
    DWORD& conflict = result != nullptr ? *result : ignored;
    conflict = 0;
    return core->SetOptions(object, SETOPTIONS_FLAG_KEEP_CONFLICT, packed.data(), static_cast<DWORD>(packed.size()),
                            &conflict);
}

bool PushOptionsToCore(const settings::CoreData* record, IUnknown* core, POEMUIOBJ object) {
    if (record == nullptr || core == nullptr || object == nullptr) return false;
    void* found = nullptr;
    if (FAILED(core->QueryInterface(IID_IPrintCoreUI2, &found)) || found == nullptr) return false;
    auto* coreUi = static_cast<IPrintCoreUI2*>(found);
    driver_shared::PpdOptionPairs pairs;
    driver_shared::CollectFeatureOptions(*record, pairs);
    if (FAILED(SendPpdOptions(pairs, coreUi, object))) {
        for (const driver_shared::PpdOptionPair& pair : pairs) SendPpdOptions({pair}, coreUi, object);
    }
    // Releases only the reference queried above; the caller keeps its own on core.
    coreUi->Release();
    return true;
}

}  // namespace varnel
