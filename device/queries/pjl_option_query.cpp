/*
 * Asks a printer for its installed units by sending a raw PJL job through the spooler and reading
 * the reply from a temporary file. The file has to exist first, because its path is written into
 * the job. After the job is sent the printer is closed, a fixed wait gives the reply time to
 * arrive, and the text is turned into unit words. The file object deletes the file however the
 * query ends.
 */
#include "device/queries/pjl_option_query.h"

#include <cstdio>
#include <vector>

#include "device/queries/pjl_status_value.h"
#include "settings/platform/printer_handle.h"
#include "settings/util/wide_text.h"
#include "winapi/file_copy.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"
#include "winapi/system_info.h"

namespace device {
namespace {

constexpr DWORD kTempPathCapacity = 523;
constexpr DWORD kAnswerWaitMs = 500;
constexpr std::size_t kReadPiece = 4095;

// The temporary answer file, deleted when it goes.
class AnswerFile {
public:
    bool Create() {
        char16_t folder[kTempPathCapacity] = {};
        const DWORD length = GetTempPathW(kTempPathCapacity, folder);
        // GetTempPathW returns 0 on failure and the needed size when the buffer is too small, so
        // both ends are checked.
        if (length == 0 || length >= kTempPathCapacity) return false;
        // With 0 as its number, GetTempFileNameW chooses a unique name and also creates the file.
        // That is why created_ is set only after it succeeds: from then on there is a file to
        // delete.
        if (GetTempFileNameW(folder, u"USB", 0, path_) == 0) return false;
        created_ = true;
        return true;
    }
    ~AnswerFile() {
        if (created_) DeleteFileW(path_);
    }

    std::string NarrowPath() const { return settings::WideToUtf8Text(path_); }

    // Everything in the file; nothing when it cannot be opened or holds
    // more than an answer may.
    std::string Read() const {
        std::FILE* file = std::fopen(NarrowPath().c_str(), "rb");
        if (file == nullptr) return {};
        std::string text;
        std::vector<char> piece(kReadPiece);
        std::size_t got = 0;
        // The size is tested before each read, so an oversized file is not loaded whole. Reading
        // stops after at most 17 full pieces, 69615 bytes, the first total above 65536.
        while (text.size() <= kLongestPjlAnswer && (got = std::fread(piece.data(), 1, piece.size(), file)) > 0) {
            text.append(piece.data(), got);
        }
        std::fclose(file);
        if (text.size() > kLongestPjlAnswer) text.clear();
        return text;
    }

private:
    char16_t path_[MAX_PATH] = {};
    bool created_ = false;
};

bool SendRawJob(HANDLE printer, const std::string& job) {
    std::u16string documentName = u"Printer Configuration";
    std::u16string dataType = u"RAW";
    DOC_INFO_1W info{documentName.data(), nullptr, dataType.data()};
    if (StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info)) == 0) return false;
    std::size_t sent = 0;
    while (sent < job.size()) {
        DWORD written = 0;
        std::string rest = job.substr(sent);
        // The spooler may take only part of the data, so the loop sends the rest from where it
        // stopped. A successful call that wrote nothing must also end it, or it would repeat
        // forever.
        if (!WritePrinter(printer, rest.data(), static_cast<DWORD>(rest.size()), &written) || written == 0) break;
        sent += written;
    }
    EndDocPrinter(printer);
    return true;
}

}  // namespace

std::string PjlOptionStatusJob(const std::string& answerPath) {
    return "\033%-12345X@PJL\r\n@PJL INFO TNOPTSTATUS\r\n@PJL COMMENT = \"" + answerPath + "\"\r\n\033%-12345X";
}

bool PjlOptionQuery(const std::u16string& printerName, std::uint32_t& w1, std::uint32_t& w3, std::uint32_t& w2) {
    settings::PrinterHandle printer;
    printer.Open(printerName.c_str(), settings::kPrinterFullThenUseAccess);
    if (!printer.IsUsable()) return false;
    AnswerFile answerFile;
    if (!answerFile.Create()) return false;
    if (!SendRawJob(printer.Handle(), PjlOptionStatusJob(answerFile.NarrowPath()))) return false;
    printer.Close();
    // Nothing signals that the reply has arrived. If the file is still empty after this half
    // second, the query fails.
    Sleep(kAnswerWaitMs);
    const std::string answer = answerFile.Read();
    if (answer.empty()) return false;
    UnitWords words;
    // The caller's w2 is carried in because the reader only ORs bits into it. The three outputs
    // are assigned after an answer was read, so a failed query leaves them unchanged.
    words.w2 = w2;
    ReadPjlUnitWords(answer, words);
    w1 = words.w1;
    w3 = words.w3;
    w2 = words.w2;
    return true;
}

}  // namespace device
