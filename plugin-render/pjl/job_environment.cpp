/*
 * Supplies the clock, random numbers and user name through a table of function pointers.
 * CurrentJobEnvironment returns a reference to the one table in use, so a replacement shows
 * through references already held; it is assigned without a lock, so no other thread may be
 * reading it then.
 */
#include "plugin-render/pjl/job_environment.h"

#include <pwd.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <vector>

#include "settings/util/wide_text.h"

namespace ostrak {

namespace {

UtcTime SystemUtcNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm fields{};
    gmtime_r(&now.tv_sec, &fields);
    // tm counts months from 0, UtcTime from 1.
    return {static_cast<std::uint16_t>(fields.tm_mon + 1), static_cast<std::uint16_t>(fields.tm_mday),
            static_cast<std::uint16_t>(fields.tm_hour),    static_cast<std::uint16_t>(fields.tm_min),
            static_cast<std::uint16_t>(fields.tm_sec),     static_cast<std::uint16_t>(now.tv_nsec / 1000000)};
}

int SeededRandom() {
    static std::once_flag seeded;
    // Seeding on every call would restart the sequence and repeat its numbers within the same
    // second.
    std::call_once(seeded, [] { std::srand(static_cast<unsigned>(std::time(nullptr))); });
    return std::rand();
}

std::optional<std::string> LogonName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a zero result and a null found, so both are tested.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        // The entry's strings lie in the local buffer, hence the copy.
        return std::string(found->pw_name);
    }
    if (const char* name = std::getenv("LOGNAME"); name != nullptr && *name != '\0') return std::string(name);
    return std::nullopt;
}

std::optional<std::u16string> SystemUserName() {
    const std::optional<std::string> name = LogonName();
    if (!name) return std::nullopt;
    std::u16string wide = settings::Utf8ToWideText(*name);
    // An empty result from a non-empty name counts as a failed conversion. The capacity includes
    // the terminator, so at most 128 characters fit.
    if (wide.empty() != name->empty() || wide.size() >= kUserNameCapacity) return std::nullopt;
    return wide;
}

JobEnvironment g_environment{&SystemUtcNow, &SeededRandom, &SystemUserName};

}  // namespace

JobEnvironment SystemJobEnvironment() { return {&SystemUtcNow, &SeededRandom, &SystemUserName}; }

const JobEnvironment& CurrentJobEnvironment() { return g_environment; }

void SetJobEnvironment(const JobEnvironment& environment) { g_environment = environment; }

}  // namespace ostrak
