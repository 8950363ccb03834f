// The simulated system's own files, which the installer needs in the root.
#include <cstdio>

#include "hosts/rootctl/rootctl_commands.h"
#include "hosts/system-files/system_files.h"

namespace rootctl {

int PutSystemFiles(const Words& words) {
    if (!words.empty()) return Usage("system-files");
    std::string error;
    if (!simulatedsystem::PutSystemFiles(error)) {
        std::fprintf(stderr, "rootctl: system-files: %s\n", error.c_str());
        return 1;
    }
    std::printf("system files in place\n");
    return 0;
}

}  // namespace rootctl
