// The test program's resource table: small bitmaps and icons for the
// bitmap and icon tests, and a version block of file version 2.3.4.5. Pixel (x, y) of every image, counted from the top
// row, has blue 16 * y + x, green 100 + x, red 200 and (at 32 bits) alpha
// 50 + y.
#include <cstring>
#include <string_view>
#include <vector>

#include "winapi/bitmaps.h"
#include "winapi/icons.h"
#include "winapi/resources.h"
#include "winapi/version.h"

namespace {

// `rowsKept` below `height` makes a cut image: the header still declares the full height, but the
// bytes end early.
std::vector<unsigned char> PackedDib(LONG width, LONG height, WORD bitsPerPixel, bool fromTop, LONG rowsKept) {
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32
    // = 3 units, so 12 bytes of which 9 are used.
    const LONG stride = ((width * bitsPerPixel + 31) / 32) * 4;
    BITMAPINFOHEADER header{sizeof header, width, fromTop ? -height : height, 1, bitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<unsigned char> bytes(sizeof header + static_cast<std::size_t>(stride) * rowsKept, 0);
    std::memcpy(bytes.data(), &header, sizeof header);
    for (LONG stored = 0; stored < rowsKept; ++stored) {
        // A positive height means that the bottom row is stored first: with height 4, stored row 0
        // is y = 3. A negative height stores the top row first.
        const LONG y = fromTop ? stored : height - 1 - stored;
        unsigned char* row = bytes.data() + sizeof header + stored * stride;
        for (LONG x = 0; x < width; ++x) {
            unsigned char* pixel = row + x * (bitsPerPixel / 8);
            pixel[0] = static_cast<unsigned char>(16 * y + x);
            pixel[1] = static_cast<unsigned char>(100 + x);
            if (bitsPerPixel >= 24) pixel[2] = 200;
            if (bitsPerPixel == 32) pixel[3] = static_cast<unsigned char>(50 + y);
        }
    }
    return bytes;
}

const std::vector<unsigned char> kBottomUp24 = PackedDib(3, 2, 24, false, 2);
const std::vector<unsigned char> kTopDown32 = PackedDib(2, 2, 32, true, 2);
// Declares four rows but holds three; being bottom-up, it lacks the top row, y = 0.
const std::vector<unsigned char> kCutShort = PackedDib(3, 4, 24, false, 3);
const std::vector<unsigned char> kSixteenBits = PackedDib(2, 2, 16, false, 2);
const std::vector<unsigned char> kIcon = PackedDib(2, 2, 32, false, 2);
const std::vector<unsigned char> kFlatIcon = PackedDib(2, 2, 24, false, 2);

// Stores the low byte first.
void PutWord(std::vector<unsigned char>& bytes, unsigned value) {
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

// A VS_VERSIONINFO with its fixed part and no string tables.
std::vector<unsigned char> VersionBlock() {
    std::vector<unsigned char> bytes;
    // The length of the whole block: 6 bytes for three words, 30 for the 15 characters of the key,
    // 2 for its terminator, 2 of padding and 52 for the fixed part.
    PutWord(bytes, 92);
    PutWord(bytes, sizeof(VS_FIXEDFILEINFO));
    PutWord(bytes, 0);
    for (const char16_t unit : std::u16string_view(u"VS_VERSION_INFO")) PutWord(bytes, unit);
    PutWord(bytes, 0);
    // Padding: the fixed part must start on a multiple of four, and 38 bytes precede this word.
    PutWord(bytes, 0);
    // Each version is two words with the major part high: 0x00020003 and 0x00040005 read as
    // 2.3.4.5.
    const VS_FIXEDFILEINFO info{VS_FFI_SIGNATURE, 0x00010000, 0x00020003, 0x00040005, 0x00020003, 0x00040005, 0x3F, 0,
                                0x00040004,       1,          0,          0,          0};
    const auto* raw = reinterpret_cast<const unsigned char*>(&info);
    bytes.insert(bytes.end(), raw, raw + sizeof info);
    return bytes;
}

const std::vector<unsigned char> kVersion = VersionBlock();

// The entry points into `bytes` without copying, so the vector must outlive it and must not
// change.
WINAPI_RESOURCE Entry(LPCWSTR type, WORD id, const std::vector<unsigned char>& bytes) {
    return {type, MAKEINTRESOURCEW(id), bytes.data(), static_cast<DWORD>(bytes.size())};
}

// Must come after the vectors above: objects of one source file are initialised in order, and
// Entry reads each vector's address and size at once.
const WINAPI_RESOURCE kEntries[] = {
    Entry(RT_BITMAP, 1, kBottomUp24),  Entry(RT_BITMAP, 2, kTopDown32), Entry(RT_BITMAP, 3, kCutShort),
    Entry(RT_BITMAP, 4, kSixteenBits), Entry(RT_GROUP_ICON, 1, kIcon),  Entry(RT_GROUP_ICON, 2, kFlatIcon),
    Entry(RT_VERSION, 1, kVersion),
};

const WINAPI_RESOURCE_DIRECTORY kDirectory{sizeof kEntries / sizeof kEntries[0], kEntries};
const winapi::ResourceDirectoryRegistration kRegistration(kDirectory);

}  // namespace
