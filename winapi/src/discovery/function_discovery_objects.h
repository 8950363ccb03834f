// The Function Discovery object that CoCreateInstance makes.
#pragma once

#include "winapi/function_discovery.h"

namespace winapi {

// The object with one reference, or null when it cannot be made.
IFunctionDiscovery* NewFunctionDiscovery();

}  // namespace winapi
