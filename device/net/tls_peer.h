// The identity a TLS peer must prove: a certificate that chains to the
// system's trust store or to the certificates of an optional trust file,
// issued for the host name (or IP address) that was connected to.
#pragma once

#include <string>

namespace device {

struct TlsPeer {
    std::string hostName;   // name or numeric address, IPv6 without brackets
    std::string trustFile;  // PEM certificates trusted besides the system's; empty for none
};

}  // namespace device
