/*
 * Keeps devices as top-level keys of one store and turns them into PnpxDevice values and back.
 * Adding opens the machine layout and appends a numbered key inside a store update, reading walks
 * the top-level keys, and clearing removes the whole store. The registry type of the address value
 * carries the difference between a single address and a list, so loading and storing must agree on
 * it.
 */
#include "discovery/pnpx_device_records.h"

#include <cstdio>

#include "store/store_file.h"
#include "store/value_codec.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

constexpr char16_t kIdName[] = u"PnPXID";
constexpr char16_t kAddressName[] = u"IpAddress";

// Pads to six digits so that names sort as their numbers do: 2 gives 000002, which comes before
// 000010.
std::u16string DeviceKeyName(std::size_t position) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06zu", position);
    return std::u16string(digits, digits + std::char_traits<char>::length(digits));
}

PnpxDevice LoadDevice(const store::StoreKey& key) {
    PnpxDevice device;
    if (const store::StoreValue* id = key.FindValue(kIdName)) device.pnpxId = store::TextFromValueBytes(id->data);
    // Any type other than REG_MULTI_SZ is read as one text. Without the value the list stays
    // empty.
    if (const store::StoreValue* address = key.FindValue(kAddressName)) {
        device.addressesAsVector = address->type == REG_MULTI_SZ;
        if (device.addressesAsVector) {
            device.ipAddresses = store::MultiTextFromValueBytes(address->data);
        } else {
            device.ipAddresses.push_back(store::TextFromValueBytes(address->data));
        }
    }
    return device;
}

void StoreDevice(store::KeyTree& tree, const PnpxDevice& device) {
    // The number of existing keys names the next one, so three devices lead to 000003. This relies
    // on devices not being removed singly: with 000000 and 000002 left, the count of 2 would name
    // an existing key.
    store::StoreKey& key = tree.CreateKey(DeviceKeyName(tree.Subkeys(u"").size()));
    if (!device.pnpxId.empty()) key.SetValue(kIdName, REG_SZ, store::TextValueBytes(device.pnpxId));
    // An empty list is still written in the vector form, while the single form writes only the
    // first address.
    if (device.addressesAsVector) {
        key.SetValue(kAddressName, REG_MULTI_SZ, store::MultiTextValueBytes(device.ipAddresses));
    } else if (!device.ipAddresses.empty()) {
        key.SetValue(kAddressName, REG_SZ, store::TextValueBytes(device.ipAddresses.front()));
    }
}

}  // namespace

DWORD ReadPnpxDevices(const MachineLayout& layout, std::vector<PnpxDevice>& devices) {
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(layout.PnpxDevicesStore(), tree)) return error;
    // Devices are appended to what the caller's vector already holds.
    for (const store::StoreKey* key : tree.Subkeys(u"")) devices.push_back(LoadDevice(*key));
    return ERROR_SUCCESS;
}

DWORD AddPnpxDevice(const PnpxDevice& device) {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    return store::UpdateStore(layout.PnpxDevicesStore(), [&](store::KeyTree& tree) {
        StoreDevice(tree, device);
        return ERROR_SUCCESS;
    });
}

DWORD ClearPnpxDevices() {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    return store::RemoveStore(layout.PnpxDevicesStore());
}

}  // namespace winapi
