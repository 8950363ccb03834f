// Opening INF files and reading their lines and fields.
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "files/errno_error.h"
#include "last_error_result.h"
#include "machine/machine_layout.h"
#include "paths/native_path.h"
#include "setupapi/inf_file.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// 64 << 20 is 67,108,864 bytes. The limit is held against the size stat reports, before the file
// is read whole into memory.
constexpr std::uint64_t kLargestInfFile = 64ull << 20;
constexpr std::u16string_view kSignatures[] = {u"$Windows NT$", u"$Chicago$"};

// A bare file name is looked for in the Windows INF folder first.
std::string InfFileToRead(const std::string& native) {
    // A name with a slash anywhere, such as "sub/x.inf", is used as given and never looked up in
    // the INF folder.
    if (native.find('/') != std::string::npos) return native;
    MachineLayout layout;
    if (OpenMachineLayout(layout) == ERROR_SUCCESS) {
        const std::filesystem::path installed = layout.WindowsFolder() / "INF" / native;
        // The error_code overload keeps a failed lookup from throwing. When the INF folder has no
        // such regular file, or the layout does not open, the bare name comes back unchanged and
        // so resolves against the current directory.
        std::error_code missing;
        if (std::filesystem::is_regular_file(installed, missing)) return installed.string();
    }
    return native;
}

DWORD ReadFileBytes(const std::string& path, std::string& bytes) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return Win32ErrorForPath(errno, path);
    // A directory passes stat, and on some systems it can even be opened as a stream, so it is
    // refused here by its type.
    if (S_ISDIR(status.st_mode)) return ERROR_ACCESS_DENIED;
    if (static_cast<std::uint64_t>(status.st_size) > kLargestInfFile) return ERROR_NOT_ENOUGH_MEMORY;
    std::ifstream in(path, std::ios::binary);
    // A stream that fails to open is not bound to set errno, so EACCES stands in when it is zero.
    if (!in) return Win32ErrorForPath(errno != 0 ? errno : EACCES, path);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return in.bad() ? ERROR_GEN_FAILURE : ERROR_SUCCESS;
}

// False also when the document has no Version section or no Signature in it. Matching either of
// the known signatures is enough.
bool HasWin4Signature(const inf::Document& document) {
    const std::optional<std::u16string> signature = document.Value(u"Version", u"Signature");
    if (!signature) return false;
    for (const std::u16string_view known : kSignatures) {
        if (store::SameName(*signature, known)) return true;
    }
    return false;
}

// Hands out a text by the size-query protocol, counted in characters with the terminator. "abc"
// needs 4: a null buffer of size 0 gets TRUE and the 4, while a buffer of 3 gets
// ERROR_INSUFFICIENT_BUFFER and the 4 as well, because requiredSize is written before the buffer
// is looked at. The text may hold NULs of its own, since its length comes from the view and not
// from a terminator.
BOOL TextOut(std::u16string_view text, PWSTR buffer, DWORD bufferSize, PDWORD requiredSize) {
    const std::uint64_t needed = text.size() + 1;
    // The sum is made in 64 bits, so a length that does not fit a DWORD is refused instead of
    // being cut short.
    if (needed > 0xFFFFFFFFu) return FailWith(ERROR_INVALID_DATA, FALSE);
    if (requiredSize != nullptr) *requiredSize = static_cast<DWORD>(needed);
    if (buffer == nullptr && bufferSize == 0) return TRUE;
    if (buffer == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    if (bufferSize < needed) return FailWith(ERROR_INSUFFICIENT_BUFFER, FALSE);
    // copy writes no terminator, so the next line adds it; the check above has left room for it.
    text.copy(buffer, text.size());
    buffer[text.size()] = u'\0';
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

// The section's index, with ERROR_SECTION_NOT_FOUND when there is none.
std::optional<std::size_t> SectionOf(const InfFileObject& file, PCWSTR section) {
    // The last error is set on both failures, so callers return without setting one.
    if (section == nullptr) return FailWith(ERROR_INVALID_PARAMETER, std::optional<std::size_t>());
    const std::optional<std::size_t> index = file.document.FindSection(WideView(section));
    if (!index) SetLastError(ERROR_SECTION_NOT_FOUND);
    return index;
}

// The first line at or after `start` in the section whose key is `key`
// (any line for a null key).
BOOL FindLineFrom(HINF inf, const InfFileObject& file, std::size_t section, std::size_t start, PCWSTR key,
                  PINFCONTEXT context) {
    const std::vector<inf::Line>& lines = file.document.sections[section].lines;
    for (std::size_t i = start; i < lines.size(); ++i) {
        // A null key accepts the first line tried. With a key, a line that has none of its own is
        // passed over.
        if (key != nullptr && !(lines[i].key && store::SameName(*lines[i].key, WideView(key)))) continue;
        *context = INFCONTEXT{inf, inf, static_cast<UINT>(section), static_cast<UINT>(i)};
        SetLastError(ERROR_SUCCESS);
        return TRUE;
    }
    // Also reached at once when `start` equals the number of lines, as in a search that goes on
    // from the last line or one in an empty section.
    return FailWith(ERROR_LINE_NOT_FOUND, FALSE);
}

}  // namespace

namespace winapi {

// An absent or empty directory removes the id's entry, so Directory does not answer with an empty
// text. The mutex guards only this map: the document and folder are const and are read without it.
void InfFileObject::SetDirectory(DWORD id, std::optional<std::u16string> directory) {
    const std::lock_guard lock(mutex_);
    if (directory && !directory->empty()) {
        directories_[id] = std::move(*directory);
    } else {
        directories_.erase(id);
    }
}

std::optional<std::u16string> InfFileObject::Directory(DWORD id) const {
    const std::lock_guard lock(mutex_);
    const auto found = directories_.find(id);
    // The text is copied while the lock is held, so the caller's copy outlives a later change of
    // the entry.
    return found != directories_.end() ? std::optional(found->second) : std::nullopt;
}

// The shared pointer keeps the document alive for the caller, even if the handle is closed while
// the call still runs.
std::shared_ptr<InfFileObject> FindInf(HINF inf) {
    std::shared_ptr<InfFileObject> file = FindHandleOf<InfFileObject>(inf);
    if (!file) SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

// The context is the caller's own memory, so both indexes are checked against the document on
// every use. The line returned lies inside the document that `holder` owns, so it may be used only
// while `holder` lives. The document is const, so its lines do not move meanwhile.
const inf::Line* ContextLine(const INFCONTEXT* context, std::shared_ptr<InfFileObject>& holder) {
    if (context == nullptr) return FailWith(ERROR_INVALID_PARAMETER, nullptr);
    holder = FindHandleOf<InfFileObject>(context->CurrentInf);
    if (!holder || context->Section >= holder->document.sections.size()) {
        return FailWith(ERROR_INVALID_PARAMETER, nullptr);
    }
    const std::vector<inf::Line>& lines = holder->document.sections[context->Section].lines;
    if (context->Line >= lines.size()) return FailWith(ERROR_INVALID_PARAMETER, nullptr);
    return &lines[context->Line];
}

}  // namespace winapi

HINF SetupOpenInfFileW(PCWSTR fileName, PCWSTR infClass, DWORD infStyle, PUINT errorLine) {
    // Cleared before the first check, so a failure that is not a syntax error leaves 0 here and
    // not an old number.
    if (errorLine != nullptr) *errorLine = 0;
    const std::optional<std::string> native = NativePath(fileName);
    // A class filter is refused rather than ignored, and at least one of the two styles must be
    // asked for.
    if (!native || native->empty() || infClass != nullptr || (infStyle & (INF_STYLE_OLDNT | INF_STYLE_WIN4)) == 0) {
        return FailWith(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    }
    const std::string path = InfFileToRead(*native);
    std::string bytes;
    if (const DWORD error = ReadFileBytes(path, bytes)) return FailWith(error, INVALID_HANDLE_VALUE);
    const std::optional<std::u16string> text = inf::DecodeInfBytes(bytes);
    if (!text) return FailWith(ERROR_NO_UNICODE_TRANSLATION, INVALID_HANDLE_VALUE);

    inf::Document document;
    const inf::SyntaxError syntax = inf::ParseInfText(*text, document);
    if (syntax.error != ERROR_SUCCESS) {
        if (errorLine != nullptr) *errorLine = syntax.line;
        return FailWith(syntax.error, INVALID_HANDLE_VALUE);
    }
    // An equality, not a bit test: the signature is required only when INF_STYLE_WIN4 is the whole
    // style. With INF_STYLE_OLDNT set as well, an INF without it opens too. The check has to
    // follow parsing, since it reads the document.
    if (infStyle == INF_STYLE_WIN4 && !HasWin4Signature(document)) {
        return FailWith(ERROR_WRONG_INF_STYLE, INVALID_HANDLE_VALUE);
    }
    std::error_code ignored;
    // The parent of a bare "x.inf" is empty, so the path is made absolute first. The stored folder
    // then also holds when the current directory changes later.
    std::filesystem::path folder = std::filesystem::absolute(path, ignored).parent_path();
    HINF inf = InsertHandle(std::make_shared<InfFileObject>(std::move(document), std::move(folder)));
    SetLastError(ERROR_SUCCESS);
    return inf;
}

// A call that already holds the object finishes with it; the object goes with its last shared
// pointer.
void SetupCloseInfFile(HINF inf) { RemoveHandleOf<InfFileObject>(inf); }

// Failure is -1, because 0 is a valid count: that of a section without lines.
LONG SetupGetLineCountW(HINF inf, PCWSTR section) {
    const std::shared_ptr<InfFileObject> file = FindInf(inf);
    if (!file) return -1;
    const std::optional<std::size_t> index = SectionOf(*file, section);
    if (!index) return -1;
    SetLastError(ERROR_SUCCESS);
    return static_cast<LONG>(file->document.sections[*index].lines.size());
}

// The index starts at 0 and counts lines with and without a key alike. In a section of 3 lines, 2
// is the last one and 3 gives ERROR_LINE_NOT_FOUND.
BOOL SetupGetLineByIndexW(HINF inf, PCWSTR section, DWORD index, PINFCONTEXT context) {
    const std::shared_ptr<InfFileObject> file = FindInf(inf);
    if (!file) return FALSE;
    if (context == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const std::optional<std::size_t> found = SectionOf(*file, section);
    if (!found) return FALSE;
    if (index >= file->document.sections[*found].lines.size()) return FailWith(ERROR_LINE_NOT_FOUND, FALSE);
    *context = INFCONTEXT{inf, inf, static_cast<UINT>(*found), index};
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL SetupFindFirstLineW(HINF inf, PCWSTR section, PCWSTR key, PINFCONTEXT context) {
    const std::shared_ptr<InfFileObject> file = FindInf(inf);
    if (!file) return FALSE;
    if (context == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const std::optional<std::size_t> found = SectionOf(*file, section);
    if (!found) return FALSE;
    return FindLineFrom(inf, *file, *found, 0, key, context);
}

// Goes on from the line after contextIn, in the same section. A caller can loop with the same key
// until ERROR_LINE_NOT_FOUND.
BOOL SetupFindNextMatchLineW(const INFCONTEXT* contextIn, PCWSTR key, PINFCONTEXT contextOut) {
    std::shared_ptr<InfFileObject> file;
    if (ContextLine(contextIn, file) == nullptr || contextOut == nullptr) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    // The position is copied before contextOut is written, so both parameters may point to the
    // same context.
    const INFCONTEXT from = *contextIn;
    return FindLineFrom(from.CurrentInf, *file, from.Section, from.Line + std::size_t{1}, key, contextOut);
}

// 0 means either a bad context or a line without fields; only the last error tells them apart,
// which is why it is reset on success.
DWORD SetupGetFieldCount(const INFCONTEXT* context) {
    std::shared_ptr<InfFileObject> file;
    const inf::Line* line = ContextLine(context, file);
    if (line == nullptr) return 0;
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(line->fields.size());
}

BOOL SetupGetStringFieldW(const INFCONTEXT* context, DWORD fieldIndex, PWSTR buffer, DWORD bufferSize,
                          PDWORD requiredSize) {
    std::shared_ptr<InfFileObject> file;
    const inf::Line* line = ContextLine(context, file);
    if (line == nullptr) return FALSE;
    const std::u16string* field = line->Field(fieldIndex);
    if (field == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    return TextOut(*field, buffer, bufferSize, requiredSize);
}

// Joins the fields from fieldIndex to the line's end. With fields "a" and "b", index 1 builds "a",
// NUL, "b", NUL, and TextOut adds the closing NUL, so 5 characters are needed.
BOOL SetupGetMultiSzFieldW(const INFCONTEXT* context, DWORD fieldIndex, PWSTR buffer, DWORD bufferSize,
                           LPDWORD requiredSize) {
    std::shared_ptr<InfFileObject> file;
    const inf::Line* line = ContextLine(context, file);
    if (line == nullptr) return FALSE;
    if (fieldIndex == 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::u16string list;
    // Fields are numbered from 1, hence the i - 1 below. An index past the last field skips the
    // loop and yields an empty list, not an error.
    for (std::size_t i = fieldIndex; i <= line->fields.size(); ++i) {
        list += line->fields[i - 1];
        list += u'\0';
    }
    // An empty list still needs two NULs: this one and the one TextOut adds.
    if (list.empty()) list += u'\0';
    return TextOut(list, buffer, bufferSize, requiredSize);
}

BOOL SetupGetLineTextW(const INFCONTEXT* context, HINF inf, PCWSTR section, PCWSTR key, PWSTR buffer, DWORD bufferSize,
                       PDWORD requiredSize) {
    // Declared out here because `context` may point to it until the end of the call. With a
    // context given, inf, section and key are not looked at.
    INFCONTEXT found{};
    if (context == nullptr) {
        if (!SetupFindFirstLineW(inf, section, key, &found)) return FALSE;
        context = &found;
    }
    std::shared_ptr<InfFileObject> file;
    const inf::Line* line = ContextLine(context, file);
    if (line == nullptr) return FALSE;
    return TextOut(line->Text(), buffer, bufferSize, requiredSize);
}

BOOL SetupGetIntField(const INFCONTEXT* context, DWORD fieldIndex, INT* integerValue) {
    std::shared_ptr<InfFileObject> file;
    const inf::Line* line = ContextLine(context, file);
    if (line == nullptr) return FALSE;
    const std::u16string* field = line->Field(fieldIndex);
    if (field == nullptr || integerValue == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // Text that is no number gives ERROR_INVALID_DATA, apart from the ERROR_INVALID_PARAMETER of a
    // field that is not there.
    if (!inf::ParseNumber(*field, *integerValue)) return FailWith(ERROR_INVALID_DATA, FALSE);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
