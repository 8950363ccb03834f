/*
 * Plays the device end of a printer port by polling the spool folder on a background thread. Start
 * looks up the folder and port name before it creates the thread, which then only reads them; the
 * running flag and the answer count are atomic because both sides use them. Each pass matches
 * shadow files to the port, answers status requests into the file the job names, and deletes the
 * job's two files.
 */
#include "hosts/device-sim/usb-port/usb_port_responder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "settings/util/wide_text.h"
#include "winapi/job_shadow.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace device_sim {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr char kStatusRequest[] = "@PJL INFO TNOPTSTATUS";
constexpr char kCommentStart[] = "@PJL COMMENT = \"";

// A file that cannot be opened gives empty text.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A job for the port: its shadow file reads as the spooler writes one and
// names the port. Nothing in a file that does not is trusted.
bool IsJobForPort(const std::filesystem::path& shadow, const std::string& portName) {
    const std::optional<winapi::JobShadow> fields = winapi::ReadJobShadowText(ReadText(shadow));
    return fields && fields->port == portName;
}

// The path in the job's PJL comment; empty when there is none.
std::string AnswerPath(const std::string& job) {
    const std::size_t start = job.find(kCommentStart);
    if (start == std::string::npos) return {};
    // sizeof counts the terminating null, hence the minus one: the marker has 16 characters, so a
    // comment at offset 0 has its path starting at 16. A path without a closing quote counts as
    // none.
    const std::size_t pathStart = start + sizeof kCommentStart - 1;
    const std::size_t end = job.find('"', pathStart);
    return end == std::string::npos ? std::string() : job.substr(pathStart, end - pathStart);
}

bool ReadPrinter(const std::u16string& name, std::string& spoolFolder, std::string& portName) {
    std::u16string printerName = name;
    HANDLE printer = nullptr;
    if (!OpenPrinterW(printerName.data(), &printer, nullptr)) return false;
    DWORD needed = 0;
    // The first call passes no buffer and only learns the size needed; the second, below, fills a
    // buffer of that size.
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    std::u16string valueName = u"DefaultSpoolDirectory";
    std::vector<char16_t> folder(4096, u'\0');
    DWORD folderBytes = 0;
    const bool ok =
        needed > 0 && GetPrinterW(printer, 2, info.data(), needed, &needed) &&
        GetPrinterDataW(printer, valueName.data(), nullptr, reinterpret_cast<LPBYTE>(folder.data()),
                        static_cast<DWORD>(folder.size() * sizeof(char16_t)), &folderBytes) == ERROR_SUCCESS;
    // Closed before the result is checked, so the handle is released on failure too.
    ClosePrinter(printer);
    if (!ok) return false;
    const auto* level2 = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
    // The port name pointer leads into the info buffer, so the text is copied out before that
    // buffer goes.
    portName = level2->pPortName != nullptr ? settings::WideToUtf8Text(level2->pPortName) : "";
    spoolFolder = settings::WideToUtf8Text(folder.data());
    return true;
}

}  // namespace

UsbPortResponder::UsbPortResponder(std::u16string printerName, std::string statusText)
    : printerName_(std::move(printerName)), statusText_(std::move(statusText)) {}

UsbPortResponder::~UsbPortResponder() { Stop(); }

bool UsbPortResponder::Start() {
    if (running_) return true;
    if (!ReadPrinter(printerName_, spoolFolder_, portName_)) return false;
    running_ = true;
    thread_ = std::thread(&UsbPortResponder::Serve, this);
    return true;
}

// Clears the flag first, or the join would never return. The thread finishes its current pass and
// pause before it ends. Calling this without a started thread, or twice, does nothing more.
void UsbPortResponder::Stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
}

void UsbPortResponder::Serve() {
    while (running_) {
        TakeUpJobs();
        std::this_thread::sleep_for(kPollInterval);
    }
}

void UsbPortResponder::TakeUpJobs() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(spoolFolder_, error)) {
        const std::filesystem::path shadow = entry.path();
        if (shadow.extension() != ".SHD") continue;
        if (!IsJobForPort(shadow, portName_)) continue;
        // The two files of a job differ only in extension: 00002.SHD belongs to 00002.SPL.
        std::filesystem::path spool = shadow;
        spool.replace_extension(".SPL");
        const std::string job = ReadText(spool);
        const std::string answerPath = AnswerPath(job);
        if (job.find(kStatusRequest) != std::string::npos && !answerPath.empty()) {
            // The temporary stream closes at the end of this statement, so the text is written out
            // before the count rises.
            std::ofstream(answerPath, std::ios::binary | std::ios::trunc) << statusText_;
            ++answered_;
        }
        // Jobs for the port that are no status request are removed as well. The shadow goes last
        // because a pass finds jobs by their shadow, so a spool file left alone would not be taken
        // up again.
        std::filesystem::remove(spool, error);
        std::filesystem::remove(shadow, error);
    }
}

}  // namespace device_sim
