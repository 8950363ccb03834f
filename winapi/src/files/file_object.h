// What a file handle stands for: an open file descriptor, the rights it
// was opened with and whether the file goes when the handle closes.
#pragma once

#include <string>

#include "handles/handle_table.h"

namespace winapi {

class FileObject : public KernelObject {
public:
    FileObject(int fd, std::string path, bool canRead, bool canWrite, bool deleteOnClose)
        : fd(fd), path(std::move(path)), canRead(canRead), canWrite(canWrite), deleteOnClose(deleteOnClose) {}
    ~FileObject() override;
    FileObject(const FileObject&) = delete;
    FileObject& operator=(const FileObject&) = delete;

    const int fd;
    const std::string path;
    const bool canRead;
    const bool canWrite;
    const bool deleteOnClose;
};

}  // namespace winapi
