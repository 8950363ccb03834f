/*
 * Builds the spliced text of a tab sheet by copying chosen sections of the tab job's PostScript
 * file and dropping what lies between them. The file position is the state the steps share: each
 * section found leaves it on its end marker, where the search for the next one begins, so sections
 * must be asked for in file order. Text is appended as it is read, so a failed copy can leave a
 * partial result.
 */
#include "plugin-render/tab_sheets/tab_sheet_splice.h"

#include <algorithm>
#include <vector>

namespace ostrak {

namespace {

constexpr std::size_t kMinimumPiece = 4095;
constexpr std::size_t kMarkerRoom = 1024;
constexpr std::string_view kFeatureBegin = "featurebegin{";
constexpr std::string_view kLineEnd = "\r\n";

// A move of zero bytes from the current position reports that position without changing it.
std::optional<std::int64_t> FilePosition(HANDLE file) {
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(file, LARGE_INTEGER{}, &position, FILE_CURRENT)) return std::nullopt;
    return position.QuadPart;
}

bool SeekTo(HANDLE file, std::int64_t position) {
    LARGE_INTEGER distance{};
    distance.QuadPart = position;
    return SetFilePointerEx(file, distance, nullptr, FILE_BEGIN) != FALSE;
}

// Twice the longer marker plus the extra room means that carried bytes, at most one marker long,
// always leave space to read; a read of zero bytes would look like the end of the file. Two
// 12-byte markers need 1,048 bytes, so the minimum of 4,095 applies.
std::size_t PieceSize(std::optional<std::string_view> start, std::optional<std::string_view> end) {
    const std::size_t longest = std::max(start ? start->size() : 0, end ? end->size() : 0);
    return std::max(kMinimumPiece, 2 * longest + kMarkerRoom);
}

std::size_t Find(const std::vector<char>& buffer, std::size_t from, std::size_t length, std::string_view marker) {
    const auto begin = buffer.begin() + static_cast<std::ptrdiff_t>(from);
    const auto last = buffer.begin() + static_cast<std::ptrdiff_t>(length);
    const auto found = std::search(begin, last, marker.begin(), marker.end());
    return found == last ? std::string_view::npos : static_cast<std::size_t>(found - buffer.begin());
}

// Keeps the last `keep` of `length` bytes at the front of the buffer.
std::size_t CarryOver(std::vector<char>& buffer, std::size_t length, std::size_t keep) {
    std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(length - keep),
              buffer.begin() + static_cast<std::ptrdiff_t>(length), buffer.begin());
    return keep;
}

}  // namespace

bool AtEndOfFile(HANDLE file) {
    LARGE_INTEGER size{};
    const std::optional<std::int64_t> position = FilePosition(file);
    // A failed query counts as the end, so the copy stops before it reads.
    if (!position || !GetFileSizeEx(file, &size)) return true;
    return *position >= size.QuadPart;
}

// Appends from the first start marker, included, up to the next end marker, excluded. Without a
// start marker, copying begins at the current position. A missing end marker gives false, though
// most of the section may already be in the text.
bool CopyPostScriptSection(HANDLE file, std::string& text, std::optional<std::string_view> start,
                           std::optional<std::string_view> end) {
    if (file == nullptr || file == INVALID_HANDLE_VALUE || AtEndOfFile(file)) return false;
    std::vector<char> buffer(PieceSize(start, end));
    const std::size_t endLength = end ? end->size() : 0;
    std::size_t carried = 0;
    bool startFound = !start;
    while (true) {
        DWORD read = 0;
        const auto room = static_cast<DWORD>(buffer.size() - carried);
        if (!ReadFile(file, buffer.data() + carried, room, &read, nullptr)) return false;
        // Without an end marker the section runs to the end of the file.
        if (read == 0) return startFound && !end;
        const std::size_t length = carried + read;
        std::size_t from = 0;
        if (!startFound) {
            from = Find(buffer, 0, length, *start);
            if (from == std::string_view::npos) {
                // The tail is kept so that a marker split between two reads is whole in the next
                // search.
                carried = CarryOver(buffer, length, std::min(start->size(), length));
                continue;
            }
            startFound = true;
        }
        const std::size_t at = end ? Find(buffer, from, length, *end) : std::string_view::npos;
        if (at != std::string_view::npos) {
            const std::optional<std::int64_t> position = FilePosition(file);
            // The read went past the marker, so the file goes back by the surplus: with 4,095
            // bytes held and the marker at 1,000, by 3,095.
            if (!position || !SeekTo(file, *position - static_cast<std::int64_t>(length - at))) return false;
            text.append(buffer.data() + from, at - from);
            return true;
        }
        // Holds back as many bytes as the end marker has, since they may be its beginning: for
        // %%EOF, 4,090 of 4,095 bytes are appended and 5 are carried.
        const std::size_t keep = std::min(endLength, length - from);
        text.append(buffer.data() + from, length - from - keep);
        carried = CarryOver(buffer, length, keep);
    }
}

namespace {

HANDLE OpenTabFile(const char16_t* path) {
    constexpr DWORD kFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN;
    // With delete-on-close the tab file disappears when the handle is closed. Where that open is
    // refused, the plain one below still reads the file but leaves it on disk.
    HANDLE file =
        CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, kFlags | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    return CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, kFlags, nullptr);
}

// A feature section, reopened by a line of its own for the feature after it.
bool CopyFeature(HANDLE file, std::string& text, std::string_view start) {
    const bool found = CopyPostScriptSection(file, text, start, kFeatureBegin);
    // The copied section stops short of this marker, so it is added back even when the section was
    // not found.
    text.append(kFeatureBegin).append(kLineEnd);
    return found;
}

// The page-size feature, or the page-region feature where the tab job has
// none.
bool CopyPaperFeature(HANDLE file, std::string& text) {
    const std::size_t length = text.size();
    const std::optional<std::int64_t> position = FilePosition(file);
    if (CopyPostScriptSection(file, text, "%%BeginFeature: *PageSize", kFeatureBegin)) return true;
    // A failed search may have appended text and has moved the file position, so both are put back
    // before the second try.
    text.resize(length);
    if (!position || !SeekTo(file, *position)) return false;
    return CopyPostScriptSection(file, text, "%%BeginFeature: *PageRegion", kFeatureBegin);
}

}  // namespace

bool SpliceTabPostScript(const char16_t* path, std::string& text) {
    if (path == nullptr) return false;
    HANDLE file = OpenTabFile(path);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool found = CopyPostScriptSection(file, text, "%!PS-Adobe-3", "%%BeginSetup");
    found = CopyFeature(file, text, "userdict") && found;
    found = CopyFeature(file, text, "%%BeginFeature: *TROpCreator") && found;
    found = CopyFeature(file, text, "%%BeginFeature: *TROpPPDVersion") && found;
    // Unlike the neighbouring steps, which run even after a failure, this one is skipped once a
    // section is missing. All of them have to succeed for a true result.
    found = found && CopyPaperFeature(file, text);
    // The end marker is not copied, which keeps the tab job's %%EOF out of the main job.
    found = CopyPostScriptSection(file, text, "1 setlinecap 1 setlinejoin", "%%EOF") && found;
    CloseHandle(file);
    return found;
}

}  // namespace ostrak
