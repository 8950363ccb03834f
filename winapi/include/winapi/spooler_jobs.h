// The print spooler's queue of jobs: the jobs of a printer in queue order
// with their status, priority and position, their information levels and
// control, and the change notifications through which a program watches
// them.
//
// The queue of each printer is kept in the machine root, so that every
// process sees the jobs of every other one: a job enters it at
// StartDocPrinterW, its position is its place in the queue (1 the first),
// and it leaves it once it is printed or deleted. Jobs of a process that
// ended before it finished spooling them are removed at the next change of
// their queue.
//
// A job is printed once it is spooled (EndDocPrinter) and not paused: a
// job with an output file (DOC_INFO_1W pOutputFile) has its bytes put into
// that file, whole at once, and its spool file goes; any other job stays
// in the spool folder for whatever serves the printer's port. A printed
// job reports JOB_STATUS_PRINTED, then leaves the queue with
// JOB_STATUS_DELETED added; a job deleted or aborted reports
// JOB_STATUS_DELETING, then leaves it with JOB_STATUS_DELETED.
#pragma once

#include "winapi/types.h"

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

static_assert(sizeof(SYSTEMTIME) == 16);

struct DEVMODEW;

struct JOB_INFO_1W {
    DWORD JobId;
    LPWSTR pPrinterName;
    LPWSTR pMachineName;
    LPWSTR pUserName;
    LPWSTR pDocument;
    LPWSTR pDatatype;
    LPWSTR pStatus;
    DWORD Status;
    DWORD Priority;
    DWORD Position;
    DWORD TotalPages;
    DWORD PagesPrinted;
    SYSTEMTIME Submitted;
};

struct JOB_INFO_2W {
    DWORD JobId;
    LPWSTR pPrinterName;
    LPWSTR pMachineName;
    LPWSTR pUserName;
    LPWSTR pDocument;
    LPWSTR pNotifyName;
    LPWSTR pDatatype;
    LPWSTR pPrintProcessor;
    LPWSTR pParameters;
    LPWSTR pDriverName;
    DEVMODEW* pDevMode;
    LPWSTR pStatus;
    LPVOID pSecurityDescriptor;
    DWORD Status;
    DWORD Priority;
    DWORD Position;
    DWORD StartTime;
    DWORD UntilTime;
    DWORD TotalPages;
    DWORD Size;
    SYSTEMTIME Submitted;
    DWORD Time;
    DWORD PagesPrinted;
};

static_assert(sizeof(JOB_INFO_1W) == (sizeof(void*) == 8 ? 96 : 64));
static_assert(sizeof(JOB_INFO_2W) == (sizeof(void*) == 8 ? 160 : 104));

inline constexpr DWORD JOB_STATUS_PAUSED = 0x00000001;
inline constexpr DWORD JOB_STATUS_ERROR = 0x00000002;
inline constexpr DWORD JOB_STATUS_DELETING = 0x00000004;
inline constexpr DWORD JOB_STATUS_SPOOLING = 0x00000008;
inline constexpr DWORD JOB_STATUS_PRINTING = 0x00000010;
inline constexpr DWORD JOB_STATUS_PRINTED = 0x00000080;
inline constexpr DWORD JOB_STATUS_DELETED = 0x00000100;
inline constexpr DWORD JOB_STATUS_COMPLETE = 0x00001000;
inline constexpr DWORD JOB_STATUS_BLOCKED_DEVQ = 0x00002000;

inline constexpr DWORD JOB_CONTROL_PAUSE = 1;
inline constexpr DWORD JOB_CONTROL_RESUME = 2;
inline constexpr DWORD JOB_CONTROL_CANCEL = 3;
inline constexpr DWORD JOB_CONTROL_DELETE = 5;

inline constexpr DWORD JOB_POSITION_UNSPECIFIED = 0;
inline constexpr DWORD MIN_PRIORITY = 1;
inline constexpr DWORD MAX_PRIORITY = 99;
inline constexpr DWORD DEF_PRIORITY = 1;

inline constexpr DWORD ERROR_INVALID_PRIORITY = 1800;

// Levels 1 and 2; an id that is no job of the printer gives
// ERROR_INVALID_PARAMETER. Sizes as for GetPrinterW.
BOOL GetJobW(HANDLE printer, DWORD jobId, DWORD level, LPBYTE buffer, DWORD bufferSize, LPDWORD needed);

// The jobs from position firstJob + 1 on, at most `jobCount` of them.
BOOL EnumJobsW(HANDLE printer, DWORD firstJob, DWORD jobCount, DWORD level, LPBYTE buffer, DWORD bufferSize,
               LPDWORD needed, LPDWORD returned);

// Level 0 carries only the command (pause, resume, cancel or delete).
// Level 2 sets the user, document and notification names (those given),
// the priority (1 to 99, else ERROR_INVALID_PRIORITY) and, unless it is
// JOB_POSITION_UNSPECIFIED, the position, which moves the job there (a
// position past the end moves it to the end); a command may come with it.
// Needs PRINTER_ACCESS_USE on the handle. Every SetJobW reports the job's
// status, priority and position to the watchers, and the position of each
// job it moved.
BOOL SetJobW(HANDLE printer, DWORD jobId, DWORD level, LPBYTE jobInfo, DWORD command);

// Ends the handle's job without printing it; its spool file goes.
BOOL AbortPrinter(HANDLE printer);

// Change notifications. The handle is signalled (WaitForSingleObject,
// winapi/process.h) while changes of the printer's jobs are there that
// its FindNextPrinterChangeNotification has not yet handed out. It reports
// the numeric fields of jobs: status, priority and position, each as one
// entry with the value in adwData[0]; other fields asked for are not
// reported.
inline constexpr DWORD PRINTER_CHANGE_ADD_JOB = 0x00000100;
inline constexpr DWORD PRINTER_CHANGE_SET_JOB = 0x00000200;
inline constexpr DWORD PRINTER_CHANGE_DELETE_JOB = 0x00000400;
inline constexpr DWORD PRINTER_CHANGE_WRITE_JOB = 0x00000800;
inline constexpr DWORD PRINTER_CHANGE_JOB = 0x0000FF00;

inline constexpr WORD PRINTER_NOTIFY_TYPE = 0x00;
inline constexpr WORD JOB_NOTIFY_TYPE = 0x01;

inline constexpr WORD JOB_NOTIFY_FIELD_STATUS = 0x0A;
inline constexpr WORD JOB_NOTIFY_FIELD_PRIORITY = 0x0E;
inline constexpr WORD JOB_NOTIFY_FIELD_POSITION = 0x0F;

inline constexpr DWORD PRINTER_NOTIFY_OPTIONS_REFRESH = 0x01;
// In PRINTER_NOTIFY_INFO: changes were lost; the entries give the current
// state of every job instead.
inline constexpr DWORD PRINTER_NOTIFY_INFO_DISCARDED = 0x01;

struct PRINTER_NOTIFY_OPTIONS_TYPE {
    WORD Type;
    WORD Reserved0;
    DWORD Reserved1;
    DWORD Reserved2;
    DWORD Count;
    WORD* pFields;
};

struct PRINTER_NOTIFY_OPTIONS {
    DWORD Version;  // 2
    DWORD Flags;
    DWORD Count;
    PRINTER_NOTIFY_OPTIONS_TYPE* pTypes;
};

struct PRINTER_NOTIFY_INFO_DATA {
    WORD Type;
    WORD Field;
    DWORD Reserved;
    DWORD Id;
    union {
        DWORD adwData[2];
        struct {
            DWORD cbBuf;
            LPVOID pBuf;
        } Data;
    } NotifyData;
};

struct PRINTER_NOTIFY_INFO {
    DWORD Version;
    DWORD Flags;
    DWORD Count;
    PRINTER_NOTIFY_INFO_DATA aData[1];
};

static_assert(sizeof(PRINTER_NOTIFY_OPTIONS_TYPE) == (sizeof(void*) == 8 ? 24 : 20));
static_assert(sizeof(PRINTER_NOTIFY_INFO_DATA) == (sizeof(void*) == 8 ? 32 : 20));

// INVALID_HANDLE_VALUE with the last error when the handle is no printer,
// the filter holds no job changes or the options are not version 2. Only
// job changes are watched; the handle sees what happens after it was made.
HANDLE FindFirstPrinterChangeNotification(HANDLE printer, DWORD filter, DWORD options, LPVOID notifyOptions);

// Hands out what changed since the last call: the PRINTER_CHANGE_* flags
// in `change` and, when `info` is given, a block of one entry per change
// in the order they happened, to be freed with FreePrinterNotifyInfo (null
// when nothing changed). Options with PRINTER_NOTIFY_OPTIONS_REFRESH ask
// for the current state of every job instead.
BOOL FindNextPrinterChangeNotification(HANDLE change, LPDWORD changeFlags, LPVOID options, LPVOID* info);
BOOL FreePrinterNotifyInfo(PRINTER_NOTIFY_INFO* info);
BOOL FindClosePrinterChangeNotification(HANDLE change);
