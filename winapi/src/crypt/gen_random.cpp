// The system's preferred random generator: the crypto library's.
#include <openssl/rand.h>

#include <climits>

#include "winapi/bcrypt.h"

NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE algorithm, BYTE* buffer, ULONG bufferSize, ULONG flags) {
    // RAND_bytes takes its count as an int, hence the INT_MAX limit. A null buffer passes only
    // with size zero, which succeeds without drawing random bytes.
    if (algorithm != nullptr || flags != BCRYPT_USE_SYSTEM_PREFERRED_RNG || (buffer == nullptr && bufferSize != 0) ||
        bufferSize > INT_MAX) {
        return STATUS_INVALID_PARAMETER;
    }
    if (bufferSize == 0) return STATUS_SUCCESS;
    return RAND_bytes(buffer, static_cast<int>(bufferSize)) == 1 ? STATUS_SUCCESS : STATUS_UNSUCCESSFUL;
}
