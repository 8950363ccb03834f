/*
 * Joins a fixed prefix, random bytes and a UTC stamp into the job id; clock and random numbers
 * come from the environment passed in, so fixed sources give a repeatable id.
 */
#include "plugin-render/pjl/driver_job_id.h"

#include <cstdint>
#include <cstdio>

#include "settings/util/hex.h"

namespace ostrak {

namespace {

constexpr std::uint8_t kJobIdPrefix[] = {0xAC, 0xDE, 0x48};
constexpr int kRandomJobIdBytes = 3;
constexpr std::size_t kStampDigits = 14;
// 2 * (3 + 3) + 14 = 26; a part that changes length alone stops the build.
static_assert(2 * (sizeof kJobIdPrefix + kRandomJobIdBytes) + kStampDigits == kDriverJobIdLength);

}  // namespace

std::string MakeDriverJobId(const JobEnvironment& environment) {
    std::string id = settings::BytesToHex(kJobIdPrefix, sizeof kJobIdPrefix);
    for (int i = 0; i < kRandomJobIdBytes; ++i) {
        id += settings::ByteToHex(static_cast<std::uint8_t>(environment.random() % 255));
    }
    const UtcTime now = environment.utcNow();
    char stamp[32];
    // 5 March, 09:08:07.045 gives 04050908070045.
    std::snprintf(stamp, sizeof stamp, "%02u%02u%02u%02u%02u%04u", now.month + 1u, static_cast<unsigned>(now.day),
                  static_cast<unsigned>(now.hour), static_cast<unsigned>(now.minute), static_cast<unsigned>(now.second),
                  static_cast<unsigned>(now.milliseconds));
    return id + stamp;
}

}  // namespace ostrak
