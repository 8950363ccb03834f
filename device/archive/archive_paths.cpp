/*
 * Builds archive request paths from numeric ids in fixed buffers, and appends the password as a
 * string.
 */
#include "device/archive/archive_paths.h"

#include <cstdio>

namespace device {

std::string ArchivePageImagePath(std::uint32_t jobId, std::uint32_t pageNumber, bool small) {
    char path[96];
    // The longest result is 60 characters, with two ten-digit numbers, so the 96 bytes also hold
    // the final NUL.
    std::snprintf(path, sizeof path, "cgi-bin/get_bitmap.cgi?job=%lu&page=%lu&type=%s",
                  static_cast<unsigned long>(jobId), static_cast<unsigned long>(pageNumber), small ? "S" : "M");
    return path;
}

std::string ArchiveDeletePath(std::uint32_t jobId, const std::string& encipheredPassword) {
    char path[64];
    std::snprintf(path, sizeof path, "cgi-bin/delete_archive_job.cgi?id=%lu&pwd=", static_cast<unsigned long>(jobId));
    return path + encipheredPassword;
}

}  // namespace device
