// Conversions between multi-byte text and UTF-16.
//
// Only UTF-8 is supported. CP_ACP is UTF-8 too: the ANSI code page of this
// system is the UTF-8 of the Linux locale. Any other code page fails with
// ERROR_INVALID_PARAMETER.
//
// Ill-formed input (a bad UTF-8 sequence, an overlong form, an encoded
// surrogate, a code point above U+10FFFF, a lone UTF-16 surrogate) always
// fails with ERROR_NO_UNICODE_TRANSLATION, whatever the flags say; nothing
// is replaced or dropped silently. Flags are otherwise ignored.
//
// Both functions follow the size-query protocol: a srcLen of -1 means the
// source is NUL-terminated and the terminator is converted and counted; a
// dstCap of 0 returns the units (bytes) needed without writing; a dstCap too
// small fails with ERROR_INSUFFICIENT_BUFFER and writes nothing. A null
// source, a srcLen of 0 or below -1, a negative dstCap or a null dst with a
// dstCap fail with ERROR_INVALID_PARAMETER. Success leaves the last error
// unchanged.
#pragma once

#include "winapi/types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;

inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLen, LPWSTR dst, int dstCap);

// defaultChar and usedDefault must be null: UTF-8 can encode every
// character, so there is never a default to substitute.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcLen, LPSTR dst, int dstCap, LPCSTR defaultChar,
                        LPBOOL usedDefault);
