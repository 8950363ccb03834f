// Impersonation: the process runs as its one user, so there is nothing to
// take on or give back.
#include "winapi/process.h"

BOOL ImpersonateSelf(SECURITY_IMPERSONATION_LEVEL) { return TRUE; }
BOOL RevertToSelf() { return TRUE; }
