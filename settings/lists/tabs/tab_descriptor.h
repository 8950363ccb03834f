// The tab of one page entry, and its byte form: kind, tab set, flag and
// number (one byte each), then the text and NUL.
#pragma once

#include <cstdint>
#include <string>

#include "settings/lists/byte_cursor.h"

namespace settings {

struct TabDescriptor {
    // 0: the entry is itself a tab sheet; 1: the entry only carries further
    // tab sheets and is dropped once they are expanded; others count as 0.
    std::uint8_t kind = 0;
    // 0 for the record's Tab1 settings, 1 for Tab2.
    std::uint8_t tabSet = 0;
    // Where the further tab sheets go: 0 none, 1 before the page, 2 after it.
    std::uint8_t flag = 0;
    // 1-based within the tab set; 0 while not numbered.
    std::uint8_t number = 0;
    std::string text;

    friend bool operator==(const TabDescriptor&, const TabDescriptor&) = default;
};

std::string TabDescriptorText(const TabDescriptor& tab);

void EncodeTab(const TabDescriptor& tab, ByteWriter& writer);
void DecodeTab(ByteReader& reader, TabDescriptor& tab);

// At a running offset; missing bytes read as 0 and a text without its NUL as
// empty. True when the offset stays within the length.
bool DecodeTabDescriptor(TabDescriptor& tab, const std::uint8_t* bytes, std::uint64_t length, std::uint64_t& offset);
// Stores each byte only where it fits (a null buffer measures). True when the
// offset stays within the length.
bool EncodeTabDescriptor(const TabDescriptor& tab, std::uint8_t* buffer, std::uint64_t length, std::uint64_t& offset);

}  // namespace settings
