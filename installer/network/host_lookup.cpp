/*
 * Resolves a typed host to its first address, then asks for a name of that address and accepts it
 * only after checks. LookUpTypedHost converts the text to the ANSI code page and back around that
 * look-up, and ResolveHost moves the outcome into the connection. The same HostResolver is handed
 * through each step, so forward, reverse and confirming look-ups share one source.
 */
#include "installer/network/host_lookup.h"

#include <array>
#include <cstring>

#include "device/net/address_info_list.h"
#include "device/net/socket_address.h"
#include "installer/network/ansi_text.h"

namespace installer {

namespace {

// The reverse look-up's buffer, as large as the longest host name.
constexpr std::size_t kHostNameCapacity = NI_MAXHOST;
// How much of the names is compared with the numeric text.
constexpr std::size_t kComparedNameLength = device::kAddressTextCapacity;

class SystemResolver final : public HostResolver {
public:
    int Resolve(const char* host, PADDRINFOA* list) const override {
        return device::SystemAddressResolver().Resolve(host, list);
    }
    void Free(PADDRINFOA list) const override { device::SystemAddressResolver().Free(list); }
    int NameOf(const SOCKADDR* address, int length, char* host, DWORD hostLength, int flags) const override {
        return getnameinfo(address, length, host, hostLength, nullptr, 0, flags);
    }
};

// Only the first kComparedNameLength characters count; texts that differ after them are taken as
// the same.
bool SameLeadingText(const std::string& a, const std::string& b) {
    return a.compare(0, kComparedNameLength, b, 0, kComparedNameLength) == 0;
}

std::string ReverseName(const ADDRINFOA& entry, const HostResolver& resolver) {
    std::array<char, kHostNameCapacity> name{};
    if (resolver.NameOf(entry.ai_addr, static_cast<int>(entry.ai_addrlen), name.data(), static_cast<DWORD>(name.size()),
                        NI_NOFQDN) != 0) {
        return {};
    }
    // Guarantees a terminator for the conversion to a string, even if the resolver filled the
    // whole buffer.
    name.back() = '\0';
    return name.data();
}

}  // namespace

const HostResolver& SystemHostResolver() {
    static const SystemResolver resolver;
    return resolver;
}

bool LookUpHostAddress(const std::string& host, std::string* numericText, std::string* hostName,
                       const HostResolver& resolver) {
    if (host.empty()) return false;
    const device::AddressInfoList list(host.c_str(), &resolver);
    const ADDRINFOA* first = list.First();
    if (first == nullptr) return false;

    // An entry without an address gives an empty text, which leaves `numericText` untouched though
    // the host still counts as resolved.
    const std::string numeric =
        first->ai_addr != nullptr ? device::SocketAddressText(first->ai_addr, first->ai_addrlen) : std::string();
    if (numericText != nullptr && !numeric.empty()) *numericText = numeric;
    if (hostName != nullptr && first->ai_addr != nullptr) {
        const std::string name = ReverseName(*first, resolver);
        // The name must resolve too before it replaces what the user typed. The inner call passes
        // null for both outs, so it does no reverse look-up and the recursion ends after one
        // level.
        if (!name.empty() && !SameLeadingText(name, numeric) && LookUpHostAddress(name, nullptr, nullptr, resolver)) {
            *hostName = name;
        }
    }
    return true;
}

LookedUpHost LookUpTypedHost(std::u16string_view typed, const HostResolver& resolver) {
    const std::string host = AnsiFromWide(typed);
    // Both outs start as the typed text because the look-up writes them only when it has something
    // better; that makes the fallback without a further branch.
    std::string hostName = host;
    std::string address = host;
    LookedUpHost found;
    found.resolved = LookUpHostAddress(host, &address, &hostName, resolver);
    found.hostName = WideFromAnsi(hostName);
    found.address = WideFromAnsi(address);
    found.name = found.hostName;
    return found;
}

bool ResolveHost(std::u16string_view typed, ConnectionGroup& connection, const HostResolver& resolver) {
    LookedUpHost found = LookUpTypedHost(typed, resolver);
    connection.Host = std::move(found.name);
    connection.HostName = std::move(found.hostName);
    connection.Address = std::move(found.address);
    connection.Resolved = found.resolved;
    return true;
}

}  // namespace installer
