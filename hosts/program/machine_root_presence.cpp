/*
 * Looks up the machine root's path and asks the file system about it, with separate messages for a
 * path that is not a folder and one that is absent.
 */
#include "hosts/program/machine_root_presence.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "winapi/machine_root.h"

namespace hostprogram {

bool MachineRootIsThere(const char* program) {
    const std::string root = winapi::MachineRootPath();
    std::error_code failed;
    // These overloads report through the error code instead of throwing.
    if (std::filesystem::is_directory(root, failed)) return true;
    if (std::filesystem::exists(root, failed)) {
        std::fprintf(stderr, "%s: the machine root %s is not a folder\n", program, root.c_str());
    } else {
        std::fprintf(stderr, "%s: there is no machine root at %s (installing a driver or a printer makes one there)\n",
                     program, root.c_str());
    }
    return false;
}

}  // namespace hostprogram
