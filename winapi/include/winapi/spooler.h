// The print spooler: printers, their data, printer drivers and forms of
// the machine root.
//
// Printer names, form names, driver names, printer-data keys and value
// names compare without regard to the case of ASCII letters.
//
// Access: each printer grants the current user full access (the default),
// use access or none (winapi/machine_root.h sets it). Opening with an
// access the user does not have fails with ERROR_ACCESS_DENIED. Setting or
// deleting printer data and changing forms need PRINTER_ACCESS_ADMINISTER
// on the handle; reading needs only an open handle.
//
// Information levels are packed the Windows way: the records first, then
// every text and block they point to, all inside the caller's buffer. A
// buffer too small (a null buffer of size 0 asks for the size) fails with
// ERROR_INSUFFICIENT_BUFFER and sets the needed size.
//
// The printer-data functions return their error code and keep the last
// error; the others return a BOOL or a handle and set the last error.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "winapi/kernel.h"
#include "winapi/message_box.h"
#include "winapi/spooler_jobs.h"
#include "winapi/types.h"

inline constexpr DWORD ERROR_INVALID_LEVEL = 124;
inline constexpr DWORD ERROR_INCORRECT_SIZE = 1462;
inline constexpr DWORD ERROR_UNKNOWN_PRINTER_DRIVER = 1797;
inline constexpr DWORD ERROR_PRINTER_DRIVER_IN_USE = 3001;
inline constexpr DWORD ERROR_INVALID_PRINTER_NAME = 1801;
inline constexpr DWORD ERROR_PRINTER_ALREADY_EXISTS = 1802;
inline constexpr DWORD ERROR_INVALID_FORM_NAME = 1902;

// Declared by the window and graphics families; the spooler only passes
// them on.
struct HWND__;
using HWND = HWND__*;
struct DEVMODEW;
using PDEVMODEW = DEVMODEW*;
using LPDEVMODEW = DEVMODEW*;
using ACCESS_MASK = DWORD;
using LPARAM = LONG_PTR;
using LPHANDLE = HANDLE*;

inline constexpr ACCESS_MASK DELETE = 0x00010000;
inline constexpr ACCESS_MASK READ_CONTROL = 0x00020000;
inline constexpr ACCESS_MASK WRITE_DAC = 0x00040000;
inline constexpr ACCESS_MASK WRITE_OWNER = 0x00080000;
inline constexpr ACCESS_MASK STANDARD_RIGHTS_REQUIRED = 0x000F0000;
inline constexpr ACCESS_MASK SERVER_ACCESS_ADMINISTER = 0x00000001;
inline constexpr ACCESS_MASK PRINTER_ACCESS_ADMINISTER = 0x00000004;
inline constexpr ACCESS_MASK PRINTER_ACCESS_USE = 0x00000008;
inline constexpr ACCESS_MASK PRINTER_ALL_ACCESS =
    STANDARD_RIGHTS_REQUIRED | PRINTER_ACCESS_ADMINISTER | PRINTER_ACCESS_USE;

struct PRINTER_DEFAULTSW {
    LPWSTR pDatatype;
    LPDEVMODEW pDevMode;
    ACCESS_MASK DesiredAccess;
};
using LPPRINTER_DEFAULTSW = PRINTER_DEFAULTSW*;

struct PRINTER_INFO_1W {
    DWORD Flags;
    LPWSTR pDescription;
    LPWSTR pName;
    LPWSTR pComment;
};

struct PRINTER_INFO_2W {
    LPWSTR pServerName;
    LPWSTR pPrinterName;
    LPWSTR pShareName;
    LPWSTR pPortName;
    LPWSTR pDriverName;
    LPWSTR pComment;
    LPWSTR pLocation;
    LPDEVMODEW pDevMode;
    LPWSTR pSepFile;
    LPWSTR pPrintProcessor;
    LPWSTR pDatatype;
    LPWSTR pParameters;
    LPVOID pSecurityDescriptor;
    DWORD Attributes;
    DWORD Priority;
    DWORD DefaultPriority;
    DWORD StartTime;
    DWORD UntilTime;
    DWORD Status;
    DWORD cJobs;
    DWORD AveragePPM;
};

struct PRINTER_INFO_4W {
    LPWSTR pPrinterName;
    LPWSTR pServerName;
    DWORD Attributes;
};

struct PRINTER_INFO_5W {
    LPWSTR pPrinterName;
    LPWSTR pPortName;
    DWORD Attributes;
    DWORD DeviceNotSelectedTimeout;
    DWORD TransmissionRetryTimeout;
};

static_assert(sizeof(PRINTER_INFO_2W) == (sizeof(void*) == 8 ? 136 : 84));
static_assert(sizeof(PRINTER_INFO_4W) == (sizeof(void*) == 8 ? 24 : 12));
static_assert(sizeof(PRINTER_INFO_5W) == (sizeof(void*) == 8 ? 32 : 20));

inline constexpr DWORD PRINTER_ENUM_DEFAULT = 0x00000001;
inline constexpr DWORD PRINTER_ENUM_LOCAL = 0x00000002;
inline constexpr DWORD PRINTER_ENUM_CONNECTIONS = 0x00000004;
inline constexpr DWORD PRINTER_ENUM_NAME = 0x00000008;
inline constexpr DWORD PRINTER_ENUM_ICON8 = 0x00800000;

inline constexpr DWORD PRINTER_ATTRIBUTE_QUEUED = 0x00000001;
inline constexpr DWORD PRINTER_ATTRIBUTE_DIRECT = 0x00000002;
inline constexpr DWORD PRINTER_ATTRIBUTE_DEFAULT = 0x00000004;
inline constexpr DWORD PRINTER_ATTRIBUTE_SHARED = 0x00000008;
inline constexpr DWORD PRINTER_ATTRIBUTE_NETWORK = 0x00000010;
inline constexpr DWORD PRINTER_ATTRIBUTE_LOCAL = 0x00000040;
inline constexpr DWORD PRINTER_ATTRIBUTE_RAW_ONLY = 0x00001000;
inline constexpr DWORD PRINTER_ATTRIBUTE_ENABLE_BIDI = 0x00000800;

// Opens a printer of the machine root. Null defaults, or a desired access
// of 0, ask for PRINTER_ACCESS_USE. An unknown name (null and empty names
// included) gives ERROR_INVALID_PRINTER_NAME.
BOOL OpenPrinterW(LPWSTR printerName, LPHANDLE printer, LPPRINTER_DEFAULTSW defaults);
BOOL ClosePrinter(HANDLE printer);

// Adds a local printer from a level-2 record (printer, port, driver and
// print-processor names required; the driver must be installed; a
// DEVMODEW, when given, is kept as the printer's default) and returns a
// handle with PRINTER_ALL_ACCESS. A name with "\" or "," in it gives
// ERROR_INVALID_PRINTER_NAME, one in use ERROR_PRINTER_ALREADY_EXISTS, a
// driver that is not installed ERROR_UNKNOWN_PRINTER_DRIVER.
// The driver's configuration module gets DrvPrinterEvent for the new
// printer (see below).
HANDLE AddPrinterW(LPWSTR serverName, DWORD level, LPBYTE printer);

// Removes the printer and its data; needs DELETE on the handle. The handle
// stays to be closed.
BOOL DeletePrinter(HANDLE printer);

// Levels 1, 2, 4, 5, 8 and 9.
BOOL GetPrinterW(HANDLE printer, DWORD level, LPBYTE buffer, DWORD bufferSize, LPDWORD needed);

// The printer's default DEVMODE (level 8; a null one removes it), which
// GetPrinterW level 2 hands out as pDevMode. Needs
// PRINTER_ACCESS_ADMINISTER; the command must be 0.
struct PRINTER_INFO_8W {
    LPDEVMODEW pDevMode;
};

// The current user's own default DEVMODE of the printer (level 9; a null
// one removes it; any open handle may set it). GetPrinterW level 9 gives
// it, or the printer's default DEVMODE when the user has none or the
// stored one is not a whole DEVMODE (its dmSize and dmDriverExtra beyond
// the stored bytes); a null pDevMode when there is neither. A DEVMODE of
// another size or version is handed out as stored, for the driver to
// convert.
struct PRINTER_INFO_9W {
    LPDEVMODEW pDevMode;
};
BOOL SetPrinterW(HANDLE printer, DWORD level, LPBYTE printerInfo, DWORD command);

// PRINTER_ENUM_LOCAL (or PRINTER_ENUM_NAME without a name) lists the
// printers in the order they were added; there are no connections.
BOOL EnumPrintersW(DWORD flags, LPWSTR name, DWORD level, LPBYTE buffer, DWORD bufferSize, LPDWORD needed,
                   LPDWORD returned);

// Printer data. GetPrinterDataW and SetPrinterDataW work on the key
// "PrinterDriverData"; GetPrinterDataW answers "DefaultSpoolDirectory",
// when the printer does not hold a value of that name, with the spool
// folder of the machine root as REG_SZ.
//
// Changing: a key name beyond the registry's limits (a name over 255
// characters, more than 512 levels) gives ERROR_INVALID_PARAMETER.
//
// Reading: a missing key or value gives ERROR_FILE_NOT_FOUND; a buffer
// smaller than the value gives ERROR_MORE_DATA with `needed` set and
// nothing written; on success `needed` holds the value's length. A null
// `needed` gives ERROR_INVALID_PARAMETER.
DWORD GetPrinterDataW(HANDLE printer, LPWSTR valueName, LPDWORD type, LPBYTE data, DWORD size, LPDWORD needed);
DWORD GetPrinterDataExW(HANDLE printer, LPCWSTR keyName, LPCWSTR valueName, LPDWORD type, LPBYTE data, DWORD size,
                        LPDWORD needed);
DWORD SetPrinterDataW(HANDLE printer, LPWSTR valueName, DWORD type, LPBYTE data, DWORD size);
DWORD SetPrinterDataExW(HANDLE printer, LPCWSTR keyName, LPCWSTR valueName, DWORD type, LPBYTE data, DWORD size);
DWORD DeletePrinterDataW(HANDLE printer, LPWSTR valueName);
DWORD DeletePrinterDataExW(HANDLE printer, LPCWSTR keyName, LPCWSTR valueName);

struct PRINTER_ENUM_VALUESW {
    LPWSTR pValueName;
    DWORD cbValueName;  // bytes, terminator included
    DWORD dwType;
    LPBYTE pData;
    DWORD cbData;
};

// The values of one key, in the order they were first set; a buffer too
// small gives ERROR_MORE_DATA with `needed` set.
DWORD EnumPrinterDataExW(HANDLE printer, LPCWSTR keyName, LPBYTE buffer, DWORD bufferSize, LPDWORD needed,
                         LPDWORD returned);

// The direct sub-keys of a key ("" for the top) as a list of terminated
// names ending with an empty one; ERROR_MORE_DATA when the buffer is too
// small, ERROR_FILE_NOT_FOUND for a missing key.
DWORD EnumPrinterKeyW(HANDLE printer, LPCWSTR keyName, LPWSTR subkeys, DWORD size, LPDWORD needed);

// Forms, shared by all printers of the machine; sizes in 1/1000 mm.
struct SIZEL {
    LONG cx;
    LONG cy;
};

struct RECTL {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct FORM_INFO_1W {
    DWORD Flags;
    LPWSTR pName;
    SIZEL Size;
    RECTL ImageableArea;
};

static_assert(sizeof(FORM_INFO_1W) == (sizeof(void*) == 8 ? 40 : 32));

inline constexpr DWORD FORM_USER = 0;
inline constexpr DWORD FORM_BUILTIN = 1;
inline constexpr DWORD FORM_PRINTER = 2;

// Level 1 only. An unknown form gives ERROR_INVALID_FORM_NAME (GetFormW
// then sets `needed` to 0); adding a form that exists ERROR_FILE_EXISTS;
// changing or deleting a built-in form, or adding one flagged built-in,
// ERROR_INVALID_PARAMETER.
BOOL AddFormW(HANDLE printer, DWORD level, LPBYTE form);
BOOL GetFormW(HANDLE printer, LPWSTR formName, DWORD level, LPBYTE form, DWORD bufferSize, LPDWORD needed);
BOOL SetFormW(HANDLE printer, LPWSTR formName, DWORD level, LPBYTE form);
BOOL DeleteFormW(HANDLE printer, LPWSTR formName);
BOOL EnumFormsW(HANDLE printer, DWORD level, LPBYTE form, DWORD bufferSize, LPDWORD needed, LPDWORD returned);

// Port monitors. A printer name of the form ",XcvPort " followed by a port
// name opens, with OpenPrinterW, the monitor of that port of the machine
// (winapi/port_monitors.h sets ports up); "\\server\,XcvPort ..." names
// another server, of which there are none here (ERROR_INVALID_PRINTER_NAME,
// as for a port the machine does not have). ClosePrinter closes the handle.
//
// ",XcvMonitor " followed by the name of an installed monitor opens the
// monitor itself: the Standard TCP/IP monitor answers "AddPort" (input a
// PORT_DATA_1 of version 1 and size 964) by adding the port, with
// ERROR_ALREADY_EXISTS as status when a port of that name is there and
// ERROR_INVALID_PARAMETER for a record that is not one.
//
// XcvDataW hands the monitor one command: it answers TRUE once the
// monitor has seen the command, with the monitor's own answer in `status`
// and the bytes its output needs in `needed`. The Standard TCP/IP monitor
// answers "GetConfigInfo" (input a CONFIG_INFO_DATA_1 of version 1, output
// a PORT_DATA_1); the WSD monitor answers "PnPXID" with the device's PnP-X
// identifier (a terminated UTF-16 text). An output buffer too small gets
// ERROR_INSUFFICIENT_BUFFER as status and nothing written; an input that is
// not what the command takes ERROR_INVALID_PARAMETER; a command the port's
// monitor does not know ERROR_NOT_SUPPORTED, its output untouched.
inline constexpr DWORD ERROR_UNKNOWN_PORT = 1796;

inline constexpr DWORD PROTOCOL_RAWTCP_TYPE = 1;
inline constexpr DWORD PROTOCOL_LPR_TYPE = 2;

struct CONFIG_INFO_DATA_1 {
    BYTE Reserved[128];
    DWORD dwVersion;
};

struct PORT_DATA_1 {
    WCHAR sztPortName[64];
    DWORD dwVersion;
    DWORD dwProtocol;
    DWORD cbSize;
    DWORD dwReserved;
    WCHAR sztHostAddress[49];
    WCHAR sztSNMPCommunity[33];
    DWORD dwDoubleSpool;
    WCHAR sztQueue[33];
    WCHAR sztIPAddress[16];
    BYTE Reserved[540];
    DWORD dwPortNumber;
    DWORD dwSNMPEnabled;
    DWORD dwSNMPDevIndex;
};

static_assert(sizeof(CONFIG_INFO_DATA_1) == 132);
static_assert(sizeof(PORT_DATA_1) == 964);

BOOL XcvDataW(HANDLE xcv, LPCWSTR dataName, LPBYTE inputData, DWORD inputSize, LPBYTE outputData, DWORD outputSize,
              LPDWORD needed, LPDWORD status);

// Printer drivers. The environment is "Windows x64" (null means that one);
// driver files given by bare name are taken from the driver folder.
struct DRIVER_INFO_2W {
    DWORD cVersion;
    LPWSTR pName;
    LPWSTR pEnvironment;
    LPWSTR pDriverPath;
    LPWSTR pDataFile;
    LPWSTR pConfigFile;
};

struct DRIVER_INFO_3W {
    DWORD cVersion;
    LPWSTR pName;
    LPWSTR pEnvironment;
    LPWSTR pDriverPath;
    LPWSTR pDataFile;
    LPWSTR pConfigFile;
    LPWSTR pHelpFile;
    LPWSTR pDependentFiles;  // terminated paths, ending with an empty one
    LPWSTR pMonitorName;
    LPWSTR pDefaultDataType;
};

struct DRIVER_INFO_1W {
    LPWSTR pName;
};

// Levels 2 and 3; adding a driver of a name in use replaces it, and the
// new driver's configuration module gets DrvUpgradePrinter for each
// printer of it (see below).
BOOL AddPrinterDriverW(LPWSTR serverName, DWORD level, LPBYTE driverInfo);
// Removes the driver's record; its files stay. ERROR_PRINTER_DRIVER_IN_USE
// while a printer uses it, ERROR_UNKNOWN_PRINTER_DRIVER when none of that
// name is installed.
BOOL DeletePrinterDriverW(LPWSTR serverName, LPWSTR environment, LPWSTR driverName);
BOOL GetPrinterDriverW(HANDLE printer, LPWSTR environment, DWORD level, LPBYTE driverInfo, DWORD bufferSize,
                       LPDWORD needed);
// Levels 1, 2 and 3 of the installed drivers, in the order they were
// first installed; only the default environment has drivers.
BOOL EnumPrinterDriversW(LPWSTR serverName, LPWSTR environment, DWORD level, LPBYTE driverInfo, DWORD bufferSize,
                         LPDWORD needed, LPDWORD returned);
// Level 1: the folder as a terminated text.
BOOL GetPrinterDriverDirectoryW(LPWSTR serverName, LPWSTR environment, DWORD level, LPBYTE driverDirectory,
                                DWORD bufferSize, LPDWORD needed);
BOOL GetPrintProcessorDirectoryW(LPWSTR serverName, LPWSTR environment, DWORD level, LPBYTE processorDirectory,
                                 DWORD bufferSize, LPDWORD needed);

// Ports and port monitors. A fresh machine has the monitors "Local Port"
// and "Standard TCP/IP Port" and the local ports LPT1: to LPT3:, COM1: to
// COM4: and FILE:, each of monitor "Local Port"; the ports of the other
// monitors are set up through winapi/port_monitors.h. Ports and monitors
// are listed in the order they were added.
struct PORT_INFO_1W {
    LPWSTR pName;
};

struct PORT_INFO_2W {
    LPWSTR pPortName;
    LPWSTR pMonitorName;
    LPWSTR pDescription;
    DWORD fPortType;
    DWORD Reserved;
};

static_assert(sizeof(PORT_INFO_2W) == (sizeof(void*) == 8 ? 32 : 20));

inline constexpr DWORD PORT_TYPE_WRITE = 0x0001;
inline constexpr DWORD PORT_TYPE_READ = 0x0002;
inline constexpr DWORD PORT_TYPE_REDIRECTED = 0x0004;
inline constexpr DWORD PORT_TYPE_NET_ATTACHED = 0x0008;

struct MONITOR_INFO_1W {
    LPWSTR pName;
};

struct MONITOR_INFO_2W {
    LPWSTR pName;
    LPWSTR pEnvironment;
    LPWSTR pDLLName;
};

inline constexpr DWORD ERROR_INVALID_ENVIRONMENT = 1805;
inline constexpr DWORD ERROR_PRINT_MONITOR_ALREADY_INSTALLED = 3006;
inline constexpr DWORD ERROR_UNKNOWN_PRINT_MONITOR = 3000;
inline constexpr DWORD ERROR_PRINT_MONITOR_IN_USE = 3008;

// Levels 1 and 2, local server only (a null or empty name).
BOOL EnumPortsW(LPWSTR serverName, DWORD level, LPBYTE ports, DWORD bufferSize, LPDWORD needed, LPDWORD returned);
BOOL EnumMonitorsW(LPWSTR serverName, DWORD level, LPBYTE monitors, DWORD bufferSize, LPDWORD needed, LPDWORD returned);

// Installs a monitor from a level-2 record (name and file name required,
// the default environment); a name in use gives
// ERROR_PRINT_MONITOR_ALREADY_INSTALLED. Deleting removes the monitor with
// its ports; ERROR_PRINT_MONITOR_IN_USE while a printer uses one of them,
// ERROR_UNKNOWN_PRINT_MONITOR for a monitor that is not installed.
BOOL AddMonitorW(LPWSTR serverName, DWORD level, LPBYTE monitorInfo);
BOOL DeleteMonitorW(LPWSTR serverName, LPWSTR environment, LPWSTR monitorName);

// Adds a port through the monitor's own dialog, which asks the user for
// the port's name (the prompt the program installs; see below). A monitor
// that is not installed gives ERROR_UNKNOWN_PRINT_MONITOR, no prompt
// ERROR_NOT_SUPPORTED, a cancelled dialog ERROR_CANCELLED, an empty name
// ERROR_INVALID_NAME and a port of that name ERROR_ALREADY_EXISTS.
BOOL AddPortW(LPWSTR serverName, HWND window, LPWSTR monitorName);

// Adds a port without a dialog: level 1 (PORT_INFO_1W) through the monitor
// "Local Port", which takes any name. A monitor that is not installed gives
// ERROR_UNKNOWN_PRINT_MONITOR, another monitor ERROR_NOT_SUPPORTED, an
// empty name ERROR_INVALID_NAME and a port of that name
// ERROR_ALREADY_EXISTS.
BOOL AddPortExW(LPWSTR serverName, DWORD level, LPBYTE portInfo, LPWSTR monitorName);

namespace winapi {

// The monitors' dialog: the port name the user gave, nothing when the
// dialog was cancelled.
using PortNamePrompt = std::function<std::optional<std::u16string>(HWND owner, std::u16string_view monitorName)>;

// Installs the prompt (an empty one removes it) and returns the one it
// replaces.
PortNamePrompt SetPortNamePrompt(PortNamePrompt prompt);

}  // namespace winapi

// What the spooler hands the driver's configuration module (the
// `pConfigFile` of the printer's driver) for DocumentPropertiesW.
struct DOCUMENTPROPERTYHEADER {
    WORD cbSize;
    WORD Reserved;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
    PDEVMODEW pdmIn;
    PDEVMODEW pdmOut;
    DWORD cbOut;
    DWORD fMode;
};

inline constexpr DWORD DM_UPDATE = 1;
inline constexpr DWORD DM_COPY = 2;
inline constexpr DWORD DM_PROMPT = 4;
inline constexpr DWORD DM_MODIFY = 8;
inline constexpr DWORD DM_IN_BUFFER = DM_MODIFY;
inline constexpr DWORD DM_IN_PROMPT = DM_PROMPT;
inline constexpr DWORD DM_OUT_BUFFER = DM_COPY;

// The two exports of a driver's configuration module that the spooler
// calls, with the Windows signatures: the property-sheet information is
// null (no user interface is asked for) and the parameter is the address
// of a DOCUMENTPROPERTYHEADER.
using DrvDocumentPropertySheetsFunction = LONG (*)(void* propertySheetInfo, LPARAM param);
using DrvDeviceCapabilitiesFunction = DWORD (*)(HANDLE printer, LPWSTR deviceName, WORD capability, LPVOID output,
                                                PDEVMODEW devMode);

// Loads the configuration module of the printer's driver and asks it.
// With mode 0 the answer is the size of the driver's DEVMODE; otherwise
// IDOK or a value below 0. An output asked for without an input
// DEVMODE starts from the user's default DEVMODE (GetPrinterW level 9),
// handed to the driver as the input to validate and convert. Without a handle the printer is opened by name.
// A printer, driver, module or export that cannot be had gives -1 with the
// last error.
LONG DocumentPropertiesW(HWND window, HANDLE printer, LPWSTR deviceName, PDEVMODEW devModeOutput,
                         PDEVMODEW devModeInput, DWORD mode);

// The configuration module's answer for the printer named `device`, or -1
// with the last error as above.
int DeviceCapabilitiesW(LPCWSTR device, LPCWSTR port, WORD capability, LPWSTR output, const DEVMODEW* devMode);

// What the spooler tells a driver's configuration module about the
// driver's printers, through two more exports with the Windows
// signatures. Once a printer is added, DrvPrinterEvent gets
// PRINTER_EVENT_INITIALIZE with PRINTER_EVENT_FLAG_NO_UI; once a driver
// is replaced by another of its name, DrvUpgradePrinter gets level 1 and
// a DRIVER_UPGRADE_INFO_1 for each printer of the driver. The module is
// loaded for the call and freed after it; the printer or driver is stored
// by then. A module without the export and one that cannot be loaded
// change nothing: the add has succeeded and the last error is left as the
// add left it. A FALSE answer to PRINTER_EVENT_INITIALIZE takes the printer
// and its data away again: AddPrinterW fails with the last error the module
// set (ERROR_GEN_FAILURE when it set none). A FALSE answer to
// DrvUpgradePrinter changes nothing.
inline constexpr INT PRINTER_EVENT_CONFIGURATION_CHANGE = 0;
inline constexpr INT PRINTER_EVENT_ADD_CONNECTION = 1;
inline constexpr INT PRINTER_EVENT_DELETE_CONNECTION = 2;
inline constexpr INT PRINTER_EVENT_INITIALIZE = 3;
inline constexpr INT PRINTER_EVENT_DELETE = 4;
inline constexpr INT PRINTER_EVENT_CACHE_REFRESH = 5;
inline constexpr INT PRINTER_EVENT_CACHE_DELETE = 6;
inline constexpr INT PRINTER_EVENT_ATTRIBUTES_CHANGED = 7;
inline constexpr INT PRINTER_EVENT_CONFIGURATION_UPDATE = 8;

inline constexpr DWORD PRINTER_EVENT_FLAG_NO_UI = 0x00000001;

// The old driver directory is the folder the replaced driver's
// configuration module was in.
struct DRIVER_UPGRADE_INFO_1 {
    LPWSTR pPrinterName;
    LPWSTR pOldDriverDirectory;
};

using DrvPrinterEventFunction = BOOL (*)(LPWSTR printerName, INT driverEvent, DWORD flags, LPARAM param);
using DrvUpgradePrinterFunction = BOOL (*)(DWORD level, LPBYTE upgradeInfo);

// Print jobs. StartDocPrinterW (level 1) opens a job on the handle and
// answers its id; it enters the printer's queue (winapi/spooler_jobs.h),
// which also says where the bytes of a job with an output file go. The
// job's bytes go into the spool file "NNNNN.SPL" (NNNNN the id, the first
// free number from 1) of the printer's "DefaultSpoolDirectory".
// EndDocPrinter completes a job to the port by writing its shadow file
// "NNNNN.SHD" beside it, lines of name "="
// value (JobId, Printer, Port, Document, Datatype, in UTF-8, control
// characters escaped: see winapi/job_shadow.h): whatever serves the
// printer's port takes the job up from there. One job per
// handle at a time; without one, WritePrinter and EndDocPrinter fail with
// ERROR_SPL_NO_STARTDOC. A write that fails partway (ERROR_DISK_FULL for a
// full disk or a file-size limit) answers FALSE and sets `written` to the
// bytes that did reach the spool file; the job has failed then, and its
// later writes fail with the same error. A job that failed, or whose spool
// file cannot be flushed or shadow file written, is removed (spool and
// shadow file) by EndDocPrinter, which answers FALSE with the error
// (ERROR_DISK_FULL for a full disk). A job whose handle is closed
// before EndDocPrinter is abandoned: the next job call of the process
// removes its spool file.
inline constexpr DWORD ERROR_SPL_NO_STARTDOC = 3003;

struct DOC_INFO_1W {
    LPWSTR pDocName;
    LPWSTR pOutputFile;
    LPWSTR pDatatype;
};

DWORD StartDocPrinterW(HANDLE printer, DWORD level, LPBYTE docInfo);
BOOL WritePrinter(HANDLE printer, LPVOID buffer, DWORD bufferSize, LPDWORD written);
BOOL EndDocPrinter(HANDLE printer);

namespace winapi {

// A stamp of what the spooler keeps for the machine's printers: their
// records, the forms and every printer's data. A write of any of them gives
// a new stamp; reading leaves it. Taking a stamp reads no store: it asks the
// file system about the files the spooler keeps them in.
struct SpoolerStoreStamp {
    struct File {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNanoseconds = 0;
        std::int64_t changedNanoseconds = 0;

        friend bool operator==(const File&, const File&) = default;
    };

    File printers;
    File forms;
    File printerData;

    friend bool operator==(const SpoolerStoreStamp&, const SpoolerStoreStamp&) = default;
};

SpoolerStoreStamp TakeSpoolerStoreStamp();

}  // namespace winapi
