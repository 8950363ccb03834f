// Setup information files (INF): reading their sections, lines and fields,
// and installing from them: file queues that copy into the folders of the
// machine root, and the registry entries of an install section.
//
// The text of an INF: a section begins with a line "[name]"; each line
// below it is "key = field, field, ..." or "field, field, ..." (a line
// without a key). A ";" outside double quotes begins a comment that runs
// to the end of the line; a "\" as the last character before the end (or
// the comment) joins the next line to this one. Fields lose the blanks and
// tabs around them. Between double quotes, commas, "=", ";" and blanks
// stand for themselves and two double quotes stand for one. Outside
// quotes, "%name%" stands for the value of "name" in the [Strings]
// sections (an unknown name stays as written) and "%%" for one "%".
// Section names, keys and string names compare without regard to the case
// of ASCII letters; sections of the same name count as one, their lines in
// file order. A file with a UTF-16 little-endian or UTF-8 byte-order mark
// is read in that encoding, any other as UTF-8.
//
// Field 0 of a line is its key; on a line without a key it is the line's
// first field. Texts come back by the size-query protocol: the size needed
// (in characters, terminator included) is set where a size is asked for; a
// null buffer of size 0 only asks; a buffer too small fails with
// ERROR_INSUFFICIENT_BUFFER. Failures set the thread's last error.
#pragma once

#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/types.h"

struct HWND__;
using HWND = HWND__*;

using HINF = void*;
using HSPFILEQ = void*;
using PUINT = UINT*;
using PWSTR = WCHAR*;
using PCWSTR = const WCHAR*;
using PVOID = void*;
using PDWORD = DWORD*;

// The SetupAPI errors.
inline constexpr DWORD ERROR_EXPECTED_SECTION_NAME = 0xE0000000;
inline constexpr DWORD ERROR_BAD_SECTION_NAME_LINE = 0xE0000001;
inline constexpr DWORD ERROR_SECTION_NAME_TOO_LONG = 0xE0000002;
inline constexpr DWORD ERROR_GENERAL_SYNTAX = 0xE0000003;
inline constexpr DWORD ERROR_WRONG_INF_STYLE = 0xE0000100;
inline constexpr DWORD ERROR_SECTION_NOT_FOUND = 0xE0000101;
inline constexpr DWORD ERROR_LINE_NOT_FOUND = 0xE0000102;

inline constexpr DWORD INF_STYLE_OLDNT = 0x00000001;
inline constexpr DWORD INF_STYLE_WIN4 = 0x00000002;

// A line of an open INF: the file, the section and the line's index in it.
struct INFCONTEXT {
    PVOID Inf;
    PVOID CurrentInf;
    UINT Section;
    UINT Line;
};
using PINFCONTEXT = INFCONTEXT*;
static_assert(sizeof(INFCONTEXT) == (sizeof(void*) == 8 ? 24 : 16));

// Opens and reads the whole file; INVALID_HANDLE_VALUE on failure with the
// file's error or the syntax error (and the number of the line, from 1,
// where an error line is asked for). The class must be null. A name
// without a folder is looked for in the INF folder of the Windows folder
// ("Windows\INF"), then in the current folder. INF_STYLE_WIN4 wants a
// [Version] section whose "Signature" is "$Windows NT$" or "$Chicago$"
// (ignoring case), else ERROR_WRONG_INF_STYLE; INF_STYLE_OLDNT takes any.
HINF SetupOpenInfFileW(PCWSTR fileName, PCWSTR infClass, DWORD infStyle, PUINT errorLine);
void SetupCloseInfFile(HINF inf);

// The lines of the section; -1 with ERROR_SECTION_NOT_FOUND when the INF
// has no such section.
LONG SetupGetLineCountW(HINF inf, PCWSTR section);
// ERROR_SECTION_NOT_FOUND, or ERROR_LINE_NOT_FOUND past the last line.
BOOL SetupGetLineByIndexW(HINF inf, PCWSTR section, DWORD index, PINFCONTEXT context);
// The first line whose key is `key`, or with a null key the first line of
// the section.
BOOL SetupFindFirstLineW(HINF inf, PCWSTR section, PCWSTR key, PINFCONTEXT context);
// The next line of the same section with `key` (without one, the next
// line); `contextOut` may be `contextIn`.
BOOL SetupFindNextMatchLineW(const INFCONTEXT* contextIn, PCWSTR key, PINFCONTEXT contextOut);

// The fields after the key (0 for a bad context, with ERROR_INVALID_PARAMETER).
DWORD SetupGetFieldCount(const INFCONTEXT* context);
// A field past the last one: ERROR_INVALID_PARAMETER.
BOOL SetupGetStringFieldW(const INFCONTEXT* context, DWORD fieldIndex, PWSTR buffer, DWORD bufferSize,
                          PDWORD requiredSize);
// The fields from `fieldIndex` (1 or more) to the end of the line, each
// terminated, with one more terminator after the last; a field index past
// the end gives the empty list (two terminators).
BOOL SetupGetMultiSzFieldW(const INFCONTEXT* context, DWORD fieldIndex, PWSTR buffer, DWORD bufferSize,
                           LPDWORD requiredSize);
// The line's fields after the key, joined by commas. The line is the
// context's, or with a null context the first line of `section` keyed
// `key` in `inf`.
BOOL SetupGetLineTextW(const INFCONTEXT* context, HINF inf, PCWSTR section, PCWSTR key, PWSTR buffer, DWORD bufferSize,
                       PDWORD requiredSize);
// Field `fieldIndex` read as a decimal (or "0x" hexadecimal) number, with
// an optional sign; ERROR_INVALID_DATA when it is not one.
BOOL SetupGetIntField(const INFCONTEXT* context, DWORD fieldIndex, INT* integerValue);

// Destination directories. A copy section goes to the folder that its
// "DestinationDirs" line names by directory id and optional sub-folder,
// else to "DefaultDestDir", else to the system folder (11). Ids:
// 10 Windows folder, 11 system folder, 12 its "drivers" folder,
// 66000 printer driver folder, 66001 print processor folder, 66002 system
// folder, 66003 colour folder; ids from 0x8000 up, and any id given its
// folder by SetupSetDirectoryIdW for this INF, are the INF's own. A null
// or empty folder takes the id back.
BOOL SetupSetDirectoryIdW(HINF inf, DWORD id, PCWSTR directory);

// File queues. An install section's "CopyFiles" entries (copy sections, or
// "@" and one file name) are queued for copying from the source root (the
// INF's own folder when none is given), its "DelFiles" sections for
// deletion. A line of a copy section is "target[,source]": the file of
// the name `source` (else `target`) in the source root, copied to
// `target` in the section's destination.
inline constexpr UINT SP_COPY_NEWER = 0x0000004;
inline constexpr UINT SP_COPY_NOOVERWRITE = 0x0000008;

// With SP_COPY_NEWER an existing target whose last change is later than
// the source's stays; with SP_COPY_NOOVERWRITE any existing target stays.
// A missing copy section: ERROR_SECTION_NOT_FOUND. The layout INF must be
// null.
HSPFILEQ SetupOpenFileQueue();
BOOL SetupCloseFileQueue(HSPFILEQ queue);
BOOL SetupInstallFilesFromInfSectionW(HINF inf, HINF layoutInf, HSPFILEQ queue, PCWSTR sectionName,
                                      PCWSTR sourceRootPath, UINT copyFlags);

// Notifications of a commit, and the callback's answers.
inline constexpr UINT SPFILENOTIFY_STARTQUEUE = 0x00000001;
inline constexpr UINT SPFILENOTIFY_ENDQUEUE = 0x00000002;
inline constexpr UINT SPFILENOTIFY_STARTDELETE = 0x00000005;
inline constexpr UINT SPFILENOTIFY_ENDDELETE = 0x00000006;
inline constexpr UINT SPFILENOTIFY_DELETEERROR = 0x00000007;
inline constexpr UINT SPFILENOTIFY_STARTCOPY = 0x0000000B;
inline constexpr UINT SPFILENOTIFY_ENDCOPY = 0x0000000C;
inline constexpr UINT SPFILENOTIFY_COPYERROR = 0x0000000D;

inline constexpr UINT FILEOP_ABORT = 0;
inline constexpr UINT FILEOP_DOIT = 1;
inline constexpr UINT FILEOP_SKIP = 2;
inline constexpr UINT FILEOP_RETRY = FILEOP_DOIT;

// Parameter 1 of the file notifications.
struct FILEPATHS_W {
    PCWSTR Target;
    PCWSTR Source;  // null for a deletion
    UINT Win32Error;
    DWORD Flags;
};

using PSP_FILE_CALLBACK_W = UINT (*)(PVOID context, UINT notification, UINT_PTR param1, UINT_PTR param2);

// The context of the default callback; null when it cannot be made.
PVOID SetupInitDefaultQueueCallbackEx(HWND ownerWindow, HWND alternateWindow, UINT progressMessage, DWORD reserved1,
                                      PVOID reserved2);
void SetupTermDefaultQueueCallback(PVOID context);
// Starts every operation and the queue; answers an error with FILEOP_ABORT
// (there is no one to ask); ENDQUEUE and the end notifications with TRUE.
UINT SetupDefaultQueueCallbackW(PVOID context, UINT notification, UINT_PTR param1, UINT_PTR param2);

// Runs the queued deletions, then the copies, in queue order, asking the
// callback before each (FILEOP_SKIP passes the file over, FILEOP_ABORT
// stops) and after each failure (FILEOP_RETRY tries again, three tries
// in all, then stops; FILEOP_SKIP goes on; FILEOP_ABORT stops). Destination folders are
// made as needed. Fails with the aborted operation's error
// (ERROR_CANCELLED when a start is refused). A committed queue is empty.
BOOL SetupCommitFileQueueW(HWND owner, HSPFILEQ queue, PSP_FILE_CALLBACK_W msgHandler, PVOID context);

// Install sections. Only SPINST_REGISTRY is offered (other flags:
// ERROR_INVALID_FLAGS): the section's "AddReg" sections are written, each
// line "root, sub-key, value name, flags, value...": root HKLM, HKCU or
// HKR (the relative key root); a missing value name is the key's default
// value; flags choose the type (below) and whether an existing value stays
// (FLG_ADDREG_NOCLOBBER) or only the key is made (FLG_ADDREG_KEYONLY). A
// REG_BINARY value is its fields as hexadecimal bytes, REG_MULTI_SZ its
// fields as a list, REG_DWORD its field as a number. Fails with the first
// registry error, or ERROR_INVALID_DATA for a line that names another root
// or a value that cannot be read. The device arguments must be null.
inline constexpr UINT SPINST_REGISTRY = 0x00000004;

inline constexpr DWORD FLG_ADDREG_BINVALUETYPE = 0x00000001;
inline constexpr DWORD FLG_ADDREG_NOCLOBBER = 0x00000002;
inline constexpr DWORD FLG_ADDREG_DELVAL = 0x00000004;
inline constexpr DWORD FLG_ADDREG_KEYONLY = 0x00000010;
inline constexpr DWORD FLG_ADDREG_TYPE_SZ = 0x00000000;
inline constexpr DWORD FLG_ADDREG_TYPE_MULTI_SZ = 0x00010000;
inline constexpr DWORD FLG_ADDREG_TYPE_EXPAND_SZ = 0x00020000;
inline constexpr DWORD FLG_ADDREG_TYPE_BINARY = 0x00000001;
inline constexpr DWORD FLG_ADDREG_TYPE_DWORD = 0x00010001;

using HDEVINFO = void*;
struct SP_DEVINFO_DATA;
using PSP_DEVINFO_DATA = SP_DEVINFO_DATA*;

BOOL SetupInstallFromInfSectionW(HWND owner, HINF inf, PCWSTR sectionName, UINT flags, HKEY relativeKeyRoot,
                                 PCWSTR sourceRootPath, UINT copyFlags, PSP_FILE_CALLBACK_W msgHandler, PVOID context,
                                 HDEVINFO deviceInfoSet, PSP_DEVINFO_DATA deviceInfoData);
