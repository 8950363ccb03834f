/*
 * Converts page-range lists to and from 16-bit words. A list of exactly one range takes a compact
 * form, any other a count followed by its ranges, and the top bit of the first word tells the
 * decoder which it is. Encoding and decoding both work on a caller's cursor, so the form can sit
 * inside a larger structure.
 */
#include "settings/lists/pages/page_range_bytes.h"

#include <algorithm>

namespace settings {

namespace {

constexpr std::uint16_t kSinglePageBit = 0x4000;
constexpr std::uint16_t kCompactBit = 0x8000;
// Keeps the top bit of the count clear; a larger count would read as the compact form.
constexpr std::uint64_t kMaxCountedRanges = 0x7FFF;

static_assert(kSinglePageBit > kMaxPage, "a page number must not carry a flag bit");

void AppendIfValid(PageRangeList& list, PageRange range) {
    if (range.IsValid()) list.ranges.push_back(range);
}

// Page 5 becomes the single word 0xC005; pages 3-7 become 0x8003, 0x0007.
void EncodeCompact(const PageRange& range, ByteWriter& writer) {
    if (range.first == range.last) {
        writer.PutBigEndian16(range.first | kCompactBit | kSinglePageBit);
    } else {
        writer.PutBigEndian16(range.first | kCompactBit);
        writer.PutBigEndian16(range.last);
    }
}

// Pages 1-3,7 become 0x0002, 0x0001, 0x0003, 0x4007. An empty list is the single word 0.
void EncodeCounted(const PageRangeList& list, ByteWriter& writer) {
    const std::uint64_t count = std::min(list.Count(), kMaxCountedRanges);
    writer.PutBigEndian16(static_cast<std::uint16_t>(count));
    if (count < list.Count()) writer.MarkOmitted();
    std::uint64_t written = 0;
    for (const PageRange& range : list.ranges) {
        if (written++ == count) break;
        if (range.first == range.last) {
            writer.PutBigEndian16(range.first | kSinglePageBit);
        } else {
            writer.PutBigEndian16(range.first);
            writer.PutBigEndian16(range.last);
        }
    }
}

}  // namespace

void EncodePageRanges(const PageRangeList& list, ByteWriter& writer) {
    if (list.Count() == 1) {
        EncodeCompact(list.ranges.front(), writer);
    } else {
        EncodeCounted(list, writer);
    }
}

bool PageRangeList::Encode(std::uint8_t* buffer, std::uint64_t length, std::uint64_t& offset) const noexcept {
    ByteWriter writer(buffer, length, offset);
    EncodePageRanges(*this, writer);
    offset = writer.Offset();
    return writer.Succeeded();
}

void DecodePageRanges(ByteReader& reader, PageRangeList& list) {
    const std::uint16_t word = reader.GetBigEndian16();
    if ((word & kCompactBit) != 0) {
        // Both flags are stripped in either case: 0xC005 gives page 5, 0x8003 gives page 3.
        const auto first = static_cast<std::uint16_t>(word & ~(kCompactBit | kSinglePageBit));
        if ((word & kSinglePageBit) != 0) {
            AppendIfValid(list, {first, first});
        } else {
            // The second word is read even at the end of the data, so that a
            // form cut after its first word reports the truncation.
            const std::uint16_t last = reader.GetBigEndian16();
            AppendIfValid(list, {first, last});
        }
        return;
    }
    // The count comes from the data and may be too high, so the loop also ends when the data does.
    for (std::uint16_t i = 0; i < word && reader.HasMore(); ++i) {
        const std::uint16_t head = reader.GetBigEndian16();
        PageRange range;
        if ((head & kSinglePageBit) != 0) {
            const auto page = static_cast<std::uint16_t>(head & ~kSinglePageBit);
            range = {page, page};
        } else {
            range = {head, reader.GetBigEndian16()};
        }
        // Once a word was read past the end, the range built from it is dropped even if its
        // numbers look valid.
        if (reader.Within()) AppendIfValid(list, range);
    }
}

bool DecodePageRangeList(const std::uint8_t* bytes, std::uint64_t length, std::uint64_t& offset, PageRangeList& list) {
    ByteReader reader(bytes, length, offset);
    DecodePageRanges(reader, list);
    offset = reader.Offset();
    return reader.Within();
}

}  // namespace settings
