/*
 * Reads and writes the byte form of a tab, with the offset versions wrapping EncodeTab and
 * DecodeTab in a cursor of their own. Both sides must keep the same field order.
 */
#include "settings/lists/tabs/tab_descriptor.h"

namespace settings {

std::string TabDescriptorText(const TabDescriptor& tab) { return tab.text; }

void EncodeTab(const TabDescriptor& tab, ByteWriter& writer) {
    writer.PutByte(tab.kind);
    writer.PutByte(tab.tabSet);
    writer.PutByte(tab.flag);
    writer.PutByte(tab.number);
    writer.PutTerminatedText(tab.text);
}

void DecodeTab(ByteReader& reader, TabDescriptor& tab) {
    tab.kind = reader.GetByte();
    tab.tabSet = reader.GetByte();
    tab.flag = reader.GetByte();
    tab.number = reader.GetByte();
    tab.text = reader.GetTerminatedText("");
}

bool DecodeTabDescriptor(TabDescriptor& tab, const std::uint8_t* bytes, std::uint64_t length, std::uint64_t& offset) {
    ByteReader reader(bytes, length, offset);
    DecodeTab(reader, tab);
    // The offset moves on even when the result is false.
    offset = reader.Offset();
    return reader.Within();
}

bool EncodeTabDescriptor(const TabDescriptor& tab, std::uint8_t* buffer, std::uint64_t length, std::uint64_t& offset) {
    ByteWriter writer(buffer, length, offset);
    EncodeTab(tab, writer);
    // With a null buffer the advance is the size needed: a three-character text takes 4 + 3 + 1 =
    // 8 bytes.
    offset = writer.Offset();
    return writer.Succeeded();
}

}  // namespace settings
