// Looking up the host the user names for a network printer: its first
// address as numeric text and, by reverse look-up, its name.
#pragma once

#include <string>
#include <string_view>

#include "device/net/address_resolver.h"
#include "installer/wizard/wizard_state.h"
#include "winapi/winsock.h"

namespace installer {

// Where host names become addresses and addresses names again. The
// program uses the sockets layer's; tests hand in their own.
class HostResolver : public device::AddressResolver {
public:
    // A getnameinfo result code for the address, without a service.
    virtual int NameOf(const SOCKADDR* address, int length, char* host, DWORD hostLength, int flags) const = 0;
};

const HostResolver& SystemHostResolver();

// False for an empty host and for one that does not resolve. Otherwise
// true, with the numeric text of the first address in `numericText` and,
// when the reverse look-up of that address gives a name (without the local
// domain) that differs from the numeric text and resolves itself, that
// name in `hostName`; either out may be null, and stays untouched when
// there is nothing for it.
bool LookUpHostAddress(const std::string& host, std::string* numericText, std::string* hostName,
                       const HostResolver& resolver = SystemHostResolver());

// The host as the network page knows it after the look-up: the reverse
// look-up name (else the typed text) as both name and host name, the
// numeric address (else the typed text), and whether the host resolved.
struct LookedUpHost {
    std::u16string name;
    std::u16string hostName;
    std::u16string address;
    bool resolved = false;
};

LookedUpHost LookUpTypedHost(std::u16string_view typed, const HostResolver& resolver = SystemHostResolver());

// Fills the connection from the look-up of the typed host; true whatever
// the look-up found (an unknown host leaves Resolved off and all three
// texts the typed one).
bool ResolveHost(std::u16string_view typed, ConnectionGroup& connection,
                 const HostResolver& resolver = SystemHostResolver());

}  // namespace installer
