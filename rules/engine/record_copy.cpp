#include "rules/engine/record_copy.h"

#include <string.h>

#include "settings/record/core_data_fields.h"

using settings::CoreData;
namespace field = settings::field;

namespace rules {

namespace {

template <class... F>
void WipeFields(CoreData& record) noexcept {
    (explicit_bzero(settings::FieldBytes<F>(record).data(), F::kSize), ...);
}

}  // namespace

RecordCopy::RecordCopy(const CoreData& source) : copy_(std::make_unique<CoreData>(source)) {}

// The fields that hold secrets are wiped: the three access codes and the
// relay-server block with its login values. The rest of the record holds no
// secret and is left.
RecordCopy::~RecordCopy() {
    WipeFields<field::WaitModePassword, field::UserAuthenticationPassword, field::AccountTrackPassword,
               field::RelayServerSettings>(*copy_);
}

}  // namespace rules
