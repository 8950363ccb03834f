/*
 * Feeds the response head reader byte by byte and keeps a failed read apart from the end of the
 * data.
 */
#include "device/http/http_byte_source.h"

#include "device/net/dw_socket.h"

namespace device {

ByteRead SocketByteSource::Next(char& byte) {
    std::uint64_t count = 0;
    if (!socket_.Receive(&byte, 1, &count)) return ByteRead::kFailed;
    // A successful receive of no bytes means the end.
    return count == 1 ? ByteRead::kByte : ByteRead::kEnd;
}

ByteRead MemoryByteSource::Next(char& byte) {
    if (next_ >= bytes_.size()) return ByteRead::kEnd;
    byte = bytes_[next_++];
    return ByteRead::kByte;
}

}  // namespace device
