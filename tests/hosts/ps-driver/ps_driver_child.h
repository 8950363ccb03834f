// The environment the tests give a ps-driver program they start.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The machine root, and no leak check in the child. The program loads the
// driver's configuration module for its DEVMODE and unloads it again; that
// module links the toolkit, whose libraries' constructors keep what they
// allocate, and once they are unloaded the leak checker sees those blocks
// as lost without frames it can unwind to tell them apart. The program's
// own printing code is checked for leaks in-process by the render tests.
inline std::vector<std::string> PsDriverChildVariables(const std::string& machineRoot) {
    return {"WINAPI_ROOT=" + machineRoot, "ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=0"};
}

}  // namespace testing_support
