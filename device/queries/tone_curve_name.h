// The name of one tone curve of the device.
#pragma once

namespace device {

struct ToneCurveName {
    char name[512] = {};  // UTF-8, terminated
};

static_assert(sizeof(ToneCurveName) == 512);

}  // namespace device
