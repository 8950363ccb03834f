// Private parts at chosen and at random places of DEVMODEs of random sizes,
// each DEVMODE in a buffer of exactly its dmSize + dmDriverExtra bytes: the
// extent never reaches past those bytes, and the readers of a DevMode call
// stay within it (the sanitizer build checks every byte they touch).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "driver-shared/devmode/private_devmode.h"
#include "driver-shared/devmode/private_part_access.h"
#include "settings/record/byte_order.h"
#include "winapi/devmode.h"
#include "winapi/printer_driver_oem.h"

namespace {

constexpr std::uint32_t kSmallestPublicSize = offsetof(DEVMODEW, dmFields);

struct Layout {
    WORD publicSize;
    WORD driverExtra;
    std::uint32_t partOffset;  // from the first byte of the DEVMODE
    std::uint32_t sizeField;
};

std::size_t Total(const Layout& layout) { return std::size_t{layout.publicSize} + layout.driverExtra; }

// The DEVMODE's bytes, with a current part where one fits whole and the
// size field written where it fits; the DEVMODE's own size words are
// written last, over the part when it begins among them.
std::vector<std::uint8_t> DevmodeBytes(const Layout& layout) {
    std::vector<std::uint8_t> bytes(Total(layout), 0);
    std::uint8_t* part = bytes.data() + layout.partOffset;
    if (std::uint64_t{layout.partOffset} + driver_shared::kPrivateDevmodeSize <= bytes.size()) {
        driver_shared::InitPrivateDevmode(part);
    }
    if (std::uint64_t{layout.partOffset} + 4 <= bytes.size()) settings::StoreLittleEndian32(part, layout.sizeField);
    auto* devmode = reinterpret_cast<DEVMODEW*>(bytes.data());
    devmode->dmSize = layout.publicSize;
    devmode->dmDriverExtra = layout.driverExtra;
    return bytes;
}

// The size field as it stands in the bytes, cut to the DEVMODE's end; 0
// when it does not fit there.
std::uint64_t ExpectedExtent(const std::vector<std::uint8_t>& bytes, std::uint32_t partOffset) {
    if (std::uint64_t{partOffset} + 4 > bytes.size()) return 0;
    const std::uint32_t sizeField = settings::LoadLittleEndian32(bytes.data() + partOffset);
    return std::min<std::uint64_t>(sizeField, bytes.size() - partOffset);
}

// Runs what a conversion reads of the input part into a separate output.
void ConvertInto(std::vector<std::uint8_t>& output, DEVMODEW* devmode, void* part) {
    driver_shared::InitPrivateDevmode(output.data());
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.pPublicDMIn = devmode;
    param.pOEMDMIn = part;
    param.pOEMDMOut = output.data();
    param.cbBufSize = static_cast<DWORD>(output.size());
    settings::CoreData record;
    driver_shared::FillOutputPart(param, record);
}

void CheckLayout(const Layout& layout, std::vector<std::uint8_t>& output) {
    SCOPED_TRACE(testing::Message() << "dmSize " << layout.publicSize << ", dmDriverExtra " << layout.driverExtra
                                    << ", part at " << layout.partOffset << ", size field " << layout.sizeField);
    std::vector<std::uint8_t> bytes = DevmodeBytes(layout);
    auto* devmode = reinterpret_cast<DEVMODEW*>(bytes.data());
    std::uint8_t* part = bytes.data() + layout.partOffset;
    const driver_shared::PartBytes input{part, driver_shared::PrivatePartExtent(devmode, part)};
    ASSERT_EQ(input.extent, ExpectedExtent(bytes, layout.partOffset));
    driver_shared::IsCurrentPrivateDevmode(input);
    driver_shared::PrivatePartRecordOffset(input);
    ConvertInto(output, devmode, part);
}

// Offsets that matter to a DEVMODE of `total` bytes with `publicSize`
// public ones: its start, the start of the driver bytes, the last places a
// size field or a whole part fits, and its end.
std::vector<std::uint32_t> EdgeOffsets(std::uint32_t publicSize, std::uint32_t total) {
    std::vector<std::uint32_t> offsets = {0, publicSize, total};
    for (std::uint32_t back = 1; back <= 5; ++back) {
        if (total >= back) offsets.push_back(total - back);
    }
    for (std::uint32_t back : {driver_shared::kPrivateDevmodeSize, driver_shared::kPrivateDevmodeSize - 1}) {
        if (total >= back) offsets.push_back(total - back);
    }
    return offsets;
}

TEST(PrivatePartBoundsFuzz, APartAtTheEndOfItsDevmodeIsNotRead) {
    std::vector<std::uint8_t> output(driver_shared::kPrivateDevmodeSize);
    CheckLayout({85, 511, 85 + 511, 25580}, output);
}

TEST(PrivatePartBoundsFuzz, PartsAtTheEdgesOfDevmodesStayWithinThem) {
    std::vector<std::uint8_t> output(driver_shared::kPrivateDevmodeSize);
    const WORD publicSizes[] = {static_cast<WORD>(kSmallestPublicSize), 85, sizeof(DEVMODEW)};
    const WORD driverExtras[] = {0,
                                 1,
                                 3,
                                 4,
                                 511,
                                 driver_shared::kPrivateDevmodeSize - 1,
                                 driver_shared::kPrivateDevmodeSize,
                                 driver_shared::kPrivateDevmodeSize + 1,
                                 0xFFFF};
    const std::uint32_t sizeFields[] = {0, 3, 4, 400, driver_shared::kPrivateDevmodeSize, 0xFFFFFFFF};
    for (WORD publicSize : publicSizes) {
        for (WORD driverExtra : driverExtras) {
            for (std::uint32_t offset : EdgeOffsets(publicSize, std::uint32_t{publicSize} + driverExtra)) {
                for (std::uint32_t sizeField : sizeFields) {
                    CheckLayout({publicSize, driverExtra, offset, sizeField}, output);
                }
            }
        }
    }
}

TEST(PrivatePartBoundsFuzz, PartsAtRandomPlacesOfRandomDevmodesStayWithinThem) {
    std::mt19937 random(20240817);
    std::uniform_int_distribution<std::uint32_t> publicSize(kSmallestPublicSize, sizeof(DEVMODEW));
    std::uniform_int_distribution<std::uint32_t> driverExtra(0, 0xFFFF);
    std::uniform_int_distribution<std::uint32_t> sizeField(0, 2 * driver_shared::kPrivateDevmodeSize);
    std::vector<std::uint8_t> output(driver_shared::kPrivateDevmodeSize);
    for (int i = 0; i < 2000; ++i) {
        const auto size = static_cast<WORD>(publicSize(random));
        const auto extra = static_cast<WORD>(driverExtra(random));
        const std::uint32_t total = std::uint32_t{size} + extra;
        const std::uint32_t offset = std::uniform_int_distribution<std::uint32_t>(0, total)(random);
        CheckLayout({size, extra, offset, sizeField(random)}, output);
    }
}

TEST(PrivatePartBoundsFuzz, APartOutsideTheDevmodeHandedInHasNoExtent) {
    std::vector<std::uint8_t> devmodeBytes = DevmodeBytes({sizeof(DEVMODEW), 0, 0, 0});
    std::vector<std::uint8_t> part(driver_shared::kPrivateDevmodeSize);
    driver_shared::InitPrivateDevmode(part.data());
    EXPECT_EQ(driver_shared::PrivatePartExtent(reinterpret_cast<DEVMODEW*>(devmodeBytes.data()), part.data()), 0u);
}

}  // namespace
