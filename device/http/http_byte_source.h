// Where the status and header lines of a response come from, one byte at a
// time: the connection, or bytes in memory.
#pragma once

#include <cstddef>
#include <string_view>

namespace device {

class DwSocket;

enum class ByteRead { kByte, kEnd, kFailed };

class HttpByteSource {
public:
    virtual ~HttpByteSource() = default;
    virtual ByteRead Next(char& byte) = 0;
};

class SocketByteSource final : public HttpByteSource {
public:
    explicit SocketByteSource(DwSocket& socket) : socket_(socket) {}
    ByteRead Next(char& byte) override;

private:
    DwSocket& socket_;
};

class MemoryByteSource final : public HttpByteSource {
public:
    explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
    ByteRead Next(char& byte) override;
    std::size_t Consumed() const noexcept { return next_; }

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
};

}  // namespace device
