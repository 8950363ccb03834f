// The user's own configuration of the driver: the registry key
// HKEY_CURRENT_USER\Software\Tarvik Nolbern\731RX-4 Printer Driver, whose
// numbers are REG_DWORD and whose texts REG_SZ values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "winapi/registry.h"

namespace device {

class UserConfiguration {
public:
    enum class Access { Read, Write };

    // For writing, the key is made when it is missing.
    explicit UserConfiguration(Access access);
    ~UserConfiguration();
    UserConfiguration(const UserConfiguration&) = delete;
    UserConfiguration& operator=(const UserConfiguration&) = delete;

    bool Exists() const { return key_ != nullptr; }

    // Nothing when the value is missing or of another type.
    std::optional<std::uint32_t> Number(const char16_t* name) const;
    std::optional<std::u16string> Text(const char16_t* name) const;

    bool SetNumber(const char16_t* name, std::uint32_t value);
    bool SetText(const char16_t* name, const std::u16string& value);
    // A missing value is no error.
    bool Delete(const char16_t* name);

private:
    HKEY key_ = nullptr;
};

}  // namespace device
