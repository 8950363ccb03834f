// Test support: a file with the given contents for the object's lifetime.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace device_test {

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& contents) {
        char pattern[] = "/tmp/device-test-XXXXXX";
        int fd = ::mkstemp(pattern);
        ::close(fd);
        path_ = pattern;
        std::ofstream(path_, std::ios::binary) << contents;
    }
    ~TemporaryFile() { ::unlink(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace device_test
