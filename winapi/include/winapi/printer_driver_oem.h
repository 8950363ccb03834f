// What the PostScript driver's plug-ins of both sides share: the DEVMODE
// parameter block and its modes, the GetInfo modes and the plug-in class ids.
#pragma once

#include "winapi/com.h"
#include "winapi/devmode.h"
#include "winapi/types.h"

// What the driver hands the DevMode slot of a plug-in. cbBufSize is the
// size of the output private part (OEMDM_SIZE: the size the plug-in asks
// for).
struct OEMDMPARAM {
    DWORD cbSize;
    void* pdriverobj;  // the DEVOBJ while the driver has a device context, else null
    HANDLE hPrinter;
    HANDLE hModule;
    PDEVMODEW pPublicDMIn;
    PDEVMODEW pPublicDMOut;
    void* pOEMDMIn;
    void* pOEMDMOut;
    DWORD cbBufSize;
};
using POEMDMPARAM = OEMDMPARAM*;

static_assert(sizeof(OEMDMPARAM) == (sizeof(void*) == 8 ? 72 : 36));

// GetInfo modes.
inline constexpr DWORD OEMGI_GETSIGNATURE = 1;
inline constexpr DWORD OEMGI_GETINTERFACEVERSION = 2;
inline constexpr DWORD OEMGI_GETVERSION = 3;
inline constexpr DWORD OEMGI_GETPUBLISHERINFO = 4;
inline constexpr DWORD OEMGI_GETREQUESTEDHELPERINTERFACES = 5;

// What OEMGI_GETREQUESTEDHELPERINTERFACES answers: the helpers to publish.
inline constexpr DWORD OEMPUBLISH_DEFAULT = 0;
inline constexpr DWORD OEMPUBLISH_IPRINTCOREHELPER = 1;

// DevMode modes.
inline constexpr DWORD OEMDM_SIZE = 1;
inline constexpr DWORD OEMDM_DEFAULT = 2;
inline constexpr DWORD OEMDM_CONVERT = 3;
inline constexpr DWORD OEMDM_MERGE = 4;

// {6D6ABF26-9F38-11D1-882A-00C04FB961EC}: the class of a rendering plug-in.
inline constexpr CLSID CLSID_OEMRENDER{0x6D6ABF26, 0x9F38, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
// {ABCE80D7-9F46-11D1-882A-00C04FB961EC}: the class of a user-interface plug-in.
inline constexpr CLSID CLSID_OEMUI{0xABCE80D7, 0x9F46, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
