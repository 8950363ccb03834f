// Holds a critical section entered for the lifetime of a scope.
#pragma once

#include "winapi/kernel.h"

namespace settings {

class CriticalSectionEntry {
public:
    explicit CriticalSectionEntry(CRITICAL_SECTION& section) : section_(section) { EnterCriticalSection(&section_); }
    ~CriticalSectionEntry() { LeaveCriticalSection(&section_); }
    CriticalSectionEntry(const CriticalSectionEntry&) = delete;
    CriticalSectionEntry& operator=(const CriticalSectionEntry&) = delete;

private:
    CRITICAL_SECTION& section_;
};

}  // namespace settings
