// The simulated driver's device of one device context: the device object
// that the plug-in sees comes first, so the device handle of a surface
// leads to both.
#pragma once

#include "winapi/printer_driver_ps.h"

namespace psdriver {

class PsDriverSession;

struct SimDevice {
    DEVOBJ devobj{};
    PsDriverSession* session = nullptr;
};

inline SimDevice* SimDeviceOf(const DEVOBJ* device) {
    return reinterpret_cast<SimDevice*>(const_cast<DEVOBJ*>(device));
}

inline SimDevice* SimDeviceOf(DHPDEV device) { return reinterpret_cast<SimDevice*>(device); }

inline DHPDEV DeviceHandleOf(SimDevice& device) { return reinterpret_cast<DHPDEV>(&device.devobj); }

}  // namespace psdriver
