// A self-signed certificate made when the simulated device starts, so that
// its TLS twin can be trusted through a trust file written by the tests.
#pragma once

#include <string>
#include <vector>

namespace device_sim {

struct Certificate {
    std::string certificatePem;
    std::string privateKeyPem;
};

// An EC P-256 key and a certificate valid from an hour ago for a day,
// naming the given host names and IP addresses; empty texts on failure.
Certificate MakeSelfSignedCertificate(const std::vector<std::string>& hostNames,
                                      const std::vector<std::string>& ipAddresses);

}  // namespace device_sim
