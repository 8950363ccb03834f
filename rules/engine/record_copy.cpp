#include "rules/engine/record_copy.h"

#include <string.h>

namespace settings {

RecordCopy::RecordCopy(const CoreData& source) : copy_(std::make_unique<CoreData>(source)) {}

// The whole record is wiped: secrets lie in several fields, and the wipe
// costs less than the copy did.
RecordCopy::~RecordCopy() { explicit_bzero(copy_->Bytes(), kCoreDataSize); }

}  // namespace settings
