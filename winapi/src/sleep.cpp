// Sleep of kernel.h.
#include <chrono>
#include <thread>

#include "winapi/kernel.h"

void Sleep(DWORD milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    // INFINITE must be caught before the plain sleep, which would end after 4,294,967,295
    // milliseconds, about 49.7 days.
    if (milliseconds == INFINITE) {
        for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
