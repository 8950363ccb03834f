// The spooler functions that programs look up by name in "winspool.drv",
// exported under their own names and served by the spooler of winapi.
#include "winapi/spooler.h"

BOOL ExportAddPortExW(LPWSTR serverName, DWORD level, LPBYTE portInfo, LPWSTR monitorName) __asm__("AddPortExW");
BOOL ExportXcvDataW(HANDLE xcv, LPCWSTR dataName, LPBYTE inputData, DWORD inputSize, LPBYTE outputData,
                    DWORD outputSize, LPDWORD needed, LPDWORD status) __asm__("XcvDataW");

BOOL ExportAddPortExW(LPWSTR serverName, DWORD level, LPBYTE portInfo, LPWSTR monitorName) {
    return AddPortExW(serverName, level, portInfo, monitorName);
}

BOOL ExportXcvDataW(HANDLE xcv, LPCWSTR dataName, LPBYTE inputData, DWORD inputSize, LPBYTE outputData,
                    DWORD outputSize, LPDWORD needed, LPDWORD status) {
    return XcvDataW(xcv, dataName, inputData, inputSize, outputData, outputSize, needed, status);
}
