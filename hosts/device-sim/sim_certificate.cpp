/*
 * Builds an EC key and a self-signed X.509 certificate in memory with OpenSSL and returns both as
 * PEM text. MakeSelfSignedCertificate fills in the certificate, has AddExtension append the
 * extensions, signs it last and passes certificate and key through ToPem. Key, certificate and
 * memory BIO sit in owning pointers, so an early return frees them. A failed allocation, extension
 * or signature gives two empty texts.
 */
#include "hosts/device-sim/sim_certificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace device_sim {
namespace {

// The free function must return void, which is why BioPtr takes BIO_free_all and not BIO_free,
// which returns int.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};

using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertificatePtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

std::string SubjectAltNames(const std::vector<std::string>& hostNames, const std::vector<std::string>& ipAddresses) {
    std::string names;
    for (const std::string& name : hostNames) names += (names.empty() ? "DNS:" : ",DNS:") + name;
    for (const std::string& address : ipAddresses) names += (names.empty() ? "IP:" : ",IP:") + address;
    return names;
}

bool AddExtension(X509* certificate, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr) return false;
    // X509_add_ext stores a copy, so the extension is freed here whether or not it was added.
    bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

std::string ToPem(bool (*write)(BIO*, const void*), const void* object) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (bio == nullptr || !write(bio.get(), object)) return {};
    char* data = nullptr;
    // The data stays in the BIO's own buffer with no terminating null, so it is copied by length
    // before the BIO goes.
    long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

bool WriteCertificate(BIO* bio, const void* object) {
    return PEM_write_bio_X509(bio, static_cast<X509*>(const_cast<void*>(object))) == 1;
}

bool WriteKey(BIO* bio, const void* object) {
    return PEM_write_bio_PrivateKey(bio, static_cast<EVP_PKEY*>(const_cast<void*>(object)), nullptr, nullptr, 0,
                                    nullptr, nullptr) == 1;
}

}  // namespace

Certificate MakeSelfSignedCertificate(const std::vector<std::string>& hostNames,
                                      const std::vector<std::string>& ipAddresses) {
    KeyPtr key(EVP_EC_gen("P-256"));
    CertificatePtr certificate(X509_new());
    if (key == nullptr || certificate == nullptr) return {};
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // With the top bit cleared (0xC3 becomes 0x43) the DER integer needs no leading zero byte and
    // stays within eight bytes.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    // Versions count from 0: 2 means X.509 v3, which extensions require.
    X509_set_version(certificate.get(), 2);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const std::string commonName = hostNames.empty() ? "simulated device" : hostNames.front();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    // An issuer equal to the subject marks the certificate as self-signed; the name is copied, so
    // the common name must already be in it.
    X509_set_issuer_name(certificate.get(), name);
    std::string altNames = SubjectAltNames(hostNames, ipAddresses);
    // The signature covers the extensions, so signing comes after them; CA:TRUE with keyCertSign
    // lets the certificate act as its own trust anchor.
    if (!AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !AddExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") ||
        !AddExtension(certificate.get(), NID_ext_key_usage, "serverAuth") ||
        (!altNames.empty() && !AddExtension(certificate.get(), NID_subject_alt_name, altNames)) ||
        X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
        return {};
    }
    return {ToPem(WriteCertificate, certificate.get()), ToPem(WriteKey, key.get())};
}

}  // namespace device_sim
