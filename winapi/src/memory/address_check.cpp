// Whether a range of addresses is writable, from the process's own memory
// map.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "winapi/memory.h"

namespace {

struct Mapping {
    std::uintptr_t begin;
    std::uintptr_t end;
    bool writable;
};

bool ReadMapping(const std::string& line, Mapping& mapping) {
    unsigned long long begin = 0;
    unsigned long long end = 0;
    char permissions[5] = {};
    if (std::sscanf(line.c_str(), "%llx-%llx %4s", &begin, &end, permissions) != 3) return false;
    mapping = Mapping{static_cast<std::uintptr_t>(begin), static_cast<std::uintptr_t>(end), permissions[1] == 'w'};
    return true;
}

}  // namespace

BOOL IsBadWritePtr(LPVOID address, UINT_PTR size) {
    if (size == 0) return FALSE;
    auto next = reinterpret_cast<std::uintptr_t>(address);
    if (next == 0 || size - 1 > UINTPTR_MAX - next) return TRUE;
    const std::uintptr_t last = next + (size - 1);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    // The mappings are listed in address order, so the range is covered when
    // writable mappings follow each other without a gap up to its end.
    while (std::getline(maps, line)) {
        Mapping mapping{};
        if (!ReadMapping(line, mapping) || mapping.end <= next) continue;
        if (mapping.begin > next || !mapping.writable) return TRUE;
        if (last < mapping.end) return FALSE;
        next = mapping.end;
    }
    return TRUE;
}
