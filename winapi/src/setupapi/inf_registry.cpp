// The registry entries of an install section: the lines of its "AddReg"
// sections written as keys and typed values.
#include <vector>

#include "last_error_result.h"
#include "setupapi/inf_file.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/locale.h"

using namespace winapi;

namespace {

// The bits that choose the value's type. Flags outside it, such as FLG_ADDREG_NOCLOBBER, say how
// to write and must not disturb the choice: 0x00010003 masks to 0x00010001, which is
// FLG_ADDREG_TYPE_DWORD.
constexpr DWORD kAddRegTypeMask = 0xFFFF0000 | FLG_ADDREG_BINVALUETYPE;

// One line taken apart. `root` is either a predefined key or the caller's own relative key, so it
// is not closed here.
struct AddRegLine {
    HKEY root = nullptr;
    std::u16string subKey;
    std::u16string valueName;
    DWORD flags = 0;
    std::vector<std::u16string> values;
};

// Takes the fields by position: root, subkey, value name, flags, then the values.
// HKLM,Software\X,Size,0x00010001,5 gives the subkey Software\X, the value name Size, the DWORD
// type and the single value "5".
DWORD ReadAddRegLine(const inf::Line& line, HKEY relativeRoot, AddRegLine& entry) {
    // Positions start at 1, and a field past the end reads as empty, so short lines need no checks
    // of their own.
    auto field = [&](std::size_t index) { return index <= line.fields.size() ? line.fields[index - 1] : u""; };
    const std::u16string root = field(1);
    if (store::SameName(root, u"HKLM") || store::SameName(root, u"HKEY_LOCAL_MACHINE")) {
        entry.root = HKEY_LOCAL_MACHINE;
    } else if (store::SameName(root, u"HKCU") || store::SameName(root, u"HKEY_CURRENT_USER")) {
        entry.root = HKEY_CURRENT_USER;
    } else if (store::SameName(root, u"HKR") && relativeRoot != nullptr) {
        entry.root = relativeRoot;
    } else {
        return ERROR_INVALID_DATA;
    }
    entry.subKey = field(2);
    entry.valueName = field(3);
    INT flags = 0;
    // An empty flags field leaves 0, which writes a REG_SZ value.
    if (!field(4).empty() && !inf::ParseNumber(field(4), flags)) return ERROR_INVALID_DATA;
    entry.flags = static_cast<DWORD>(flags);
    for (std::size_t i = 5; i <= line.fields.size(); ++i) entry.values.push_back(line.fields[i - 1]);
    return ERROR_SUCCESS;
}

// The text is bare hex digits, so "0x" is put in front for ParseNumber: "1F" is read as 0x1F, 31.
// The limit of two digits keeps the number within a byte.
bool HexByte(std::u16string_view text, BYTE& byte) {
    INT value = 0;
    if (text.empty() || text.size() > 2 || !inf::ParseNumber(u"0x" + std::u16string(text), value)) return false;
    byte = static_cast<BYTE>(value);
    return true;
}

// Writes UTF-16 with the low byte first, whatever the host's byte order, and ends with a two-byte
// NUL: "A" becomes 41 00 00 00.
void AppendText(std::vector<BYTE>& data, std::u16string_view text) {
    for (const char16_t c : text) {
        data.push_back(static_cast<BYTE>(c & 0xFF));
        data.push_back(static_cast<BYTE>(c >> 8));
    }
    data.push_back(0);
    data.push_back(0);
}

// The value's type and bytes as the flags choose.
DWORD EncodeValue(const AddRegLine& entry, DWORD& type, std::vector<BYTE>& data) {
    // The single-valued types use only the first value; a string entry without one is stored as an
    // empty string.
    const std::u16string first = entry.values.empty() ? u"" : entry.values.front();
    switch (entry.flags & kAddRegTypeMask) {
    case FLG_ADDREG_TYPE_SZ:
    case FLG_ADDREG_TYPE_EXPAND_SZ:
        type = (entry.flags & kAddRegTypeMask) == FLG_ADDREG_TYPE_SZ ? REG_SZ : REG_EXPAND_SZ;
        AppendText(data, first);
        return ERROR_SUCCESS;
    case FLG_ADDREG_TYPE_MULTI_SZ:
        type = REG_MULTI_SZ;
        for (const std::u16string& value : entry.values) AppendText(data, value);
        // An empty text adds just a NUL, which closes the list: "a" and "b" end up as a, NUL, b,
        // NUL, NUL.
        AppendText(data, u"");
        return ERROR_SUCCESS;
    case FLG_ADDREG_TYPE_DWORD: {
        type = REG_DWORD;
        INT number = 0;
        if (!inf::ParseNumber(first, number)) return ERROR_INVALID_DATA;
        // Lowest byte first, so 258 is stored as 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<BYTE>(static_cast<DWORD>(number) >> shift));
        return ERROR_SUCCESS;
    }
    case FLG_ADDREG_TYPE_BINARY:
        type = REG_BINARY;
        // Each field is one byte, as in 01,ff. No fields at all give an empty value, while an
        // empty field among them fails in HexByte.
        for (const std::u16string& value : entry.values) {
            BYTE byte = 0;
            if (!HexByte(value, byte)) return ERROR_INVALID_DATA;
            data.push_back(byte);
        }
        return ERROR_SUCCESS;
    default: return ERROR_INVALID_DATA;
    }
}

bool ValueExists(HKEY key, const std::u16string& name) {
    // With no type, data or size asked for, the query tells only whether the value is there.
    return RegQueryValueExW(key, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// The key is created, or opened if it exists, before the flags are looked at, so even an entry
// that deletes a value or fails to encode leaves the key behind.
DWORD WriteEntry(const AddRegLine& entry) {
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(entry.root, entry.subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    // The order of the tests ranks the flags: key-only wins over deletion, and deletion over
    // no-clobber. EncodeValue runs inside the last condition, so type and data are filled by the
    // time the value is set.
    if ((entry.flags & FLG_ADDREG_KEYONLY) != 0) {
        status = ERROR_SUCCESS;
    } else if ((entry.flags & FLG_ADDREG_DELVAL) != 0) {
        status = RegDeleteValueW(key, entry.valueName.c_str());
        // A value that is already gone is what the entry asked for.
        if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
    } else if ((entry.flags & FLG_ADDREG_NOCLOBBER) != 0 && ValueExists(key, entry.valueName)) {
        status = ERROR_SUCCESS;
    } else if (const DWORD error = EncodeValue(entry, type, data)) {
        status = static_cast<LSTATUS>(error);
    } else {
        status = RegSetValueExW(key, entry.valueName.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
    }
    // The branches above set `status` instead of returning, so the key is closed on each of these
    // paths.
    RegCloseKey(key);
    return static_cast<DWORD>(status);
}

// Stops at the first line that fails. Entries written before it stay in the registry; nothing is
// rolled back.
DWORD WriteAddRegSection(const InfFileObject& file, std::u16string_view name, HKEY relativeRoot) {
    const std::optional<std::size_t> section = file.document.FindSection(name);
    if (!section) return ERROR_SECTION_NOT_FOUND;
    for (const inf::Line& line : file.document.sections[*section].lines) {
        AddRegLine entry;
        if (const DWORD error = ReadAddRegLine(line, relativeRoot, entry)) return error;
        if (const DWORD error = WriteEntry(entry)) return error;
    }
    return ERROR_SUCCESS;
}

}  // namespace

BOOL SetupInstallFromInfSectionW(HWND, HINF inf, PCWSTR sectionName, UINT flags, HKEY relativeKeyRoot, PCWSTR, UINT,
                                 PSP_FILE_CALLBACK_W, PVOID, HDEVINFO deviceInfoSet, PSP_DEVINFO_DATA deviceInfoData) {
    const std::shared_ptr<InfFileObject> file = FindInf(inf);
    if (!file) return FALSE;
    if (sectionName == nullptr || deviceInfoSet != nullptr || deviceInfoData != nullptr) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    // Any step other than the registry one is refused before anything is written, so a caller
    // never takes a partial install for a whole one. Flags of 0 pass and only check that the
    // section exists.
    if ((flags & ~SPINST_REGISTRY) != 0) return FailWith(ERROR_INVALID_FLAGS, FALSE);
    const std::optional<std::size_t> section = file->document.FindSection(WideView(sectionName));
    if (!section) return FailWith(ERROR_SECTION_NOT_FOUND, FALSE);
    if ((flags & SPINST_REGISTRY) != 0) {
        for (const inf::Line& line : file->document.sections[*section].lines) {
            // A section may have several AddReg lines, and each may name several sections, as in
            // AddReg = First, Second. They are written in the order they stand, and empty names,
            // as from a trailing comma, are skipped.
            if (!line.key || !store::SameName(*line.key, u"AddReg")) continue;
            for (const std::u16string& name : line.fields) {
                if (name.empty()) continue;
                if (const DWORD error = WriteAddRegSection(*file, name, relativeKeyRoot)) return FailWith(error, FALSE);
            }
        }
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
