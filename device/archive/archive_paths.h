// The request paths of the stored-forms archive.
#pragma once

#include <cstdint>
#include <string>

namespace device {

inline constexpr char kArchiveListPath[] = "cgi-bin/get_archive_jobs.cgi";

// "cgi-bin/get_bitmap.cgi?job=" id "&page=" page "&type=" S (small) or M.
std::string ArchivePageImagePath(std::uint32_t jobId, std::uint32_t pageNumber, bool small);

// "cgi-bin/delete_archive_job.cgi?id=" id "&pwd=" the enciphered password.
std::string ArchiveDeletePath(std::uint32_t jobId, const std::string& encipheredPassword);

}  // namespace device
