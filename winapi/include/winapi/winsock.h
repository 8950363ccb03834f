// Windows Sockets over the system's POSIX sockets.
//
// A SOCKET is the descriptor of the POSIX socket (so a TLS library can be
// handed it), INVALID_SOCKET when there is none. Every constant, structure
// and error code here has its Windows value and layout: address families
// (AF_INET6 is 23), socket options, name-information flags and the WSAE*
// codes are translated at the boundary of this layer. Sends never raise
// SIGPIPE; a send to a closed peer fails with WSAECONNRESET.
//
// Readiness is asked with WSAPoll; there is no select over fd_set.
//
// Every call but WSAStartup fails with WSANOTINITIALISED while no
// WSAStartup of the process is outstanding. Failures return SOCKET_ERROR
// (or INVALID_SOCKET) and leave the code for WSAGetLastError, which is the
// thread's last error (GetLastError).
//
// This header cannot share a translation unit with the POSIX socket
// headers: the names are the same and the values differ.
#pragma once

#include "winapi/types.h"

using SOCKET = UINT_PTR;
inline constexpr SOCKET INVALID_SOCKET = ~static_cast<SOCKET>(0);
inline constexpr int SOCKET_ERROR = -1;

// The BSD names u_short and u_long are the C library's own here (u_long
// is 64 bits), so the declarations below use USHORT and ULONG.
using ADDRESS_FAMILY = USHORT;

// Error codes.
inline constexpr int WSA_NOT_ENOUGH_MEMORY = 8;
inline constexpr int WSAEINTR = 10004;
inline constexpr int WSAEBADF = 10009;
inline constexpr int WSAEACCES = 10013;
inline constexpr int WSAEFAULT = 10014;
inline constexpr int WSAEINVAL = 10022;
inline constexpr int WSAEMFILE = 10024;
inline constexpr int WSAEWOULDBLOCK = 10035;
inline constexpr int WSAEINPROGRESS = 10036;
inline constexpr int WSAEALREADY = 10037;
inline constexpr int WSAENOTSOCK = 10038;
inline constexpr int WSAEDESTADDRREQ = 10039;
inline constexpr int WSAEMSGSIZE = 10040;
inline constexpr int WSAEPROTOTYPE = 10041;
inline constexpr int WSAENOPROTOOPT = 10042;
inline constexpr int WSAEPROTONOSUPPORT = 10043;
inline constexpr int WSAESOCKTNOSUPPORT = 10044;
inline constexpr int WSAEOPNOTSUPP = 10045;
inline constexpr int WSAEAFNOSUPPORT = 10047;
inline constexpr int WSAEADDRINUSE = 10048;
inline constexpr int WSAEADDRNOTAVAIL = 10049;
inline constexpr int WSAENETDOWN = 10050;
inline constexpr int WSAENETUNREACH = 10051;
inline constexpr int WSAECONNABORTED = 10053;
inline constexpr int WSAECONNRESET = 10054;
inline constexpr int WSAENOBUFS = 10055;
inline constexpr int WSAEISCONN = 10056;
inline constexpr int WSAENOTCONN = 10057;
inline constexpr int WSAESHUTDOWN = 10058;
inline constexpr int WSAETIMEDOUT = 10060;
inline constexpr int WSAECONNREFUSED = 10061;
inline constexpr int WSAEHOSTUNREACH = 10065;
inline constexpr int WSAVERNOTSUPPORTED = 10092;
inline constexpr int WSANOTINITIALISED = 10093;
inline constexpr int WSATYPE_NOT_FOUND = 10109;
inline constexpr int WSAHOST_NOT_FOUND = 11001;
inline constexpr int WSATRY_AGAIN = 11002;
inline constexpr int WSANO_RECOVERY = 11003;
inline constexpr int WSANO_DATA = 11004;

// Results of getaddrinfo and getnameinfo.
inline constexpr int EAI_AGAIN = WSATRY_AGAIN;
inline constexpr int EAI_BADFLAGS = WSAEINVAL;
inline constexpr int EAI_FAIL = WSANO_RECOVERY;
inline constexpr int EAI_FAMILY = WSAEAFNOSUPPORT;
inline constexpr int EAI_MEMORY = WSA_NOT_ENOUGH_MEMORY;
inline constexpr int EAI_NONAME = WSAHOST_NOT_FOUND;
inline constexpr int EAI_NODATA = EAI_NONAME;
inline constexpr int EAI_SERVICE = WSATYPE_NOT_FOUND;
inline constexpr int EAI_SOCKTYPE = WSAESOCKTNOSUPPORT;

// Address families, socket types and protocols.
inline constexpr int AF_UNSPEC = 0;
inline constexpr int AF_INET = 2;
inline constexpr int AF_INET6 = 23;
inline constexpr int SOCK_STREAM = 1;
inline constexpr int SOCK_DGRAM = 2;
inline constexpr int SOCK_RAW = 3;
inline constexpr int IPPROTO_IP = 0;
inline constexpr int IPPROTO_TCP = 6;
inline constexpr int IPPROTO_UDP = 17;

// Socket options (level SOL_SOCKET). The time-outs are a DWORD of
// milliseconds, 0 for none.
inline constexpr int SOL_SOCKET = 0xFFFF;
inline constexpr int SO_REUSEADDR = 0x0004;
inline constexpr int SO_KEEPALIVE = 0x0008;
inline constexpr int SO_SNDTIMEO = 0x1005;
inline constexpr int SO_RCVTIMEO = 0x1006;
inline constexpr int SO_ERROR = 0x1007;

inline constexpr int SD_RECEIVE = 0;
inline constexpr int SD_SEND = 1;
inline constexpr int SD_BOTH = 2;

// ioctlsocket commands.
inline constexpr LONG FIONREAD = 0x4004667F;
inline constexpr LONG FIONBIO = static_cast<LONG>(0x8004667Eu);

// getaddrinfo and getnameinfo flags.
inline constexpr int AI_PASSIVE = 0x0001;
inline constexpr int AI_CANONNAME = 0x0002;
inline constexpr int AI_NUMERICHOST = 0x0004;
inline constexpr int AI_NUMERICSERV = 0x0008;
inline constexpr int NI_NOFQDN = 0x01;
inline constexpr int NI_NUMERICHOST = 0x02;
inline constexpr int NI_NAMEREQD = 0x04;
inline constexpr int NI_NUMERICSERV = 0x08;
inline constexpr int NI_DGRAM = 0x10;
inline constexpr DWORD NI_MAXHOST = 1025;
inline constexpr DWORD NI_MAXSERV = 32;

// WSAPoll events.
inline constexpr SHORT POLLERR = 0x0001;
inline constexpr SHORT POLLHUP = 0x0002;
inline constexpr SHORT POLLNVAL = 0x0004;
inline constexpr SHORT POLLWRNORM = 0x0010;
inline constexpr SHORT POLLWRBAND = 0x0020;
inline constexpr SHORT POLLRDNORM = 0x0100;
inline constexpr SHORT POLLRDBAND = 0x0200;
inline constexpr SHORT POLLPRI = 0x0400;
inline constexpr SHORT POLLIN = POLLRDNORM | POLLRDBAND;
inline constexpr SHORT POLLOUT = POLLWRNORM;

struct IN_ADDR {
    union {
        UCHAR Bytes[4];
        ULONG S_addr;  // network order
    } S_un;
};

struct IN6_ADDR {
    union {
        UCHAR Byte[16];
        USHORT Word[8];
    } u;
};

struct SOCKADDR {
    ADDRESS_FAMILY sa_family;
    CHAR sa_data[14];
};

struct SOCKADDR_IN {
    ADDRESS_FAMILY sin_family;
    USHORT sin_port;  // network order
    IN_ADDR sin_addr;
    CHAR sin_zero[8];
};

struct SOCKADDR_IN6 {
    ADDRESS_FAMILY sin6_family;
    USHORT sin6_port;  // network order
    ULONG sin6_flowinfo;
    IN6_ADDR sin6_addr;
    ULONG sin6_scope_id;
};

struct SOCKADDR_STORAGE {
    ADDRESS_FAMILY ss_family;
    CHAR ss_pad1[6];
    LONGLONG ss_align;
    CHAR ss_pad2[112];
};

static_assert(sizeof(SOCKADDR) == 16 && sizeof(SOCKADDR_IN) == 16 && sizeof(SOCKADDR_IN6) == 28);
static_assert(sizeof(SOCKADDR_STORAGE) == 128);

struct ADDRINFOA {
    int ai_flags;
    int ai_family;
    int ai_socktype;
    int ai_protocol;
    SIZE_T ai_addrlen;
    char* ai_canonname;
    SOCKADDR* ai_addr;
    ADDRINFOA* ai_next;
};
using PADDRINFOA = ADDRINFOA*;

inline constexpr int WSADESCRIPTION_LEN = 256;
inline constexpr int WSASYS_STATUS_LEN = 128;

struct WSADATA {
    WORD wVersion;
    WORD wHighVersion;
    USHORT iMaxSockets;
    USHORT iMaxUdpDg;
    char* lpVendorInfo;
    char szDescription[WSADESCRIPTION_LEN + 1];
    char szSystemStatus[WSASYS_STATUS_LEN + 1];
};
using LPWSADATA = WSADATA*;

struct WSAPOLLFD {
    SOCKET fd;
    SHORT events;
    SHORT revents;
};
using LPWSAPOLLFD = WSAPOLLFD*;

constexpr WORD MAKEWORD(BYTE low, BYTE high) { return static_cast<WORD>(low | (high << 8)); }

// Versions 1.0 to 2.2 are accepted (the version given is reported back,
// 2.2 for anything above); each successful call must be balanced by one
// WSACleanup. A version below 1.0 gives WSAVERNOTSUPPORTED.
int WSAStartup(WORD versionRequested, LPWSADATA data);
int WSACleanup();

int WSAGetLastError();
void WSASetLastError(int error);

// Only AF_INET and AF_INET6 with SOCK_STREAM or SOCK_DGRAM.
SOCKET socket(int af, int type, int protocol);
int closesocket(SOCKET s);
int shutdown(SOCKET s, int how);

// A non-blocking connect that is under way fails with WSAEWOULDBLOCK.
int connect(SOCKET s, const SOCKADDR* name, int nameLength);

// On a blocking socket, the end of its time-out fails with WSAETIMEDOUT;
// on a non-blocking one, no data yet fails with WSAEWOULDBLOCK.
int send(SOCKET s, const char* buffer, int length, int flags);
int recv(SOCKET s, char* buffer, int length, int flags);

// SOL_SOCKET with SO_RCVTIMEO, SO_SNDTIMEO (DWORD milliseconds),
// SO_REUSEADDR and SO_KEEPALIVE (a BOOL or DWORD); SO_ERROR is read-only.
// Other options give WSAENOPROTOOPT.
int setsockopt(SOCKET s, int level, int optionName, const char* optionValue, int optionLength);
int getsockopt(SOCKET s, int level, int optionName, char* optionValue, int* optionLength);

// FIONBIO (non-zero: non-blocking) and FIONREAD.
int ioctlsocket(SOCKET s, LONG command, ULONG* argument);

// Returns the number of entries with events, 0 on time-out (a negative
// time-out waits without limit), SOCKET_ERROR on failure. Entries whose
// fd is INVALID_SOCKET are ignored.
int WSAPoll(LPWSAPOLLFD fdArray, ULONG fds, INT timeout);

// Results are error codes (0 success), also left for WSAGetLastError.
// The list holds Windows addresses (family AF_INET6 is 23) and is freed
// with freeaddrinfo.
int getaddrinfo(LPCSTR nodeName, LPCSTR serviceName, const ADDRINFOA* hints, PADDRINFOA* result);
void freeaddrinfo(PADDRINFOA addressInfo);
int getnameinfo(const SOCKADDR* address, int addressLength, char* host, DWORD hostLength, char* service,
                DWORD serviceLength, int flags);

USHORT htons(USHORT value);
USHORT ntohs(USHORT value);
ULONG htonl(ULONG value);
