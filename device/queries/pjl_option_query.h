// The installed units of a printer on a USB port, asked with a PJL status
// job: the job names a temporary file in a PJL comment, the printer's port
// writes the device's answer into that file, and the answer's "KEY = value"
// lines give the unit words.
#pragma once

#include <cstdint>
#include <string>

namespace device {

// The option status is a few lines; a longer answer is refused.
inline constexpr std::uint64_t kLongestPjlAnswer = 64 * 1024;

// W1 and W3 are set (0 when nothing is known); W2 bits are ORed into `w2`,
// which the caller starts at 0. False when the printer cannot be opened,
// no temporary file can be made, the job is refused, or the answer file is
// missing, empty or longer than kLongestPjlAnswer; the temporary file is
// deleted on every path.
bool PjlOptionQuery(const std::u16string& printerName, std::uint32_t& w1, std::uint32_t& w3, std::uint32_t& w2);

// The job text asking for the option status, the answer to go to
// `answerPath`.
std::string PjlOptionStatusJob(const std::string& answerPath);

}  // namespace device
