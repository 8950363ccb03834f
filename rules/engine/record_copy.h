// An owned heap copy of a settings record, for the before-copy of a change
// and the records the layer keeps from entry or compares. The record holds
// passwords and the relay-server login values, so those fields of a copy are
// wiped before its memory is freed.
#pragma once

#include <memory>

#include "settings/record/core_data.h"

namespace rules {

class RecordCopy {
public:
    // Throws std::bad_alloc when no copy can be made.
    explicit RecordCopy(const settings::CoreData& source);
    ~RecordCopy();

    RecordCopy(const RecordCopy&) = delete;
    RecordCopy& operator=(const RecordCopy&) = delete;

    settings::CoreData& Get() noexcept { return *copy_; }
    const settings::CoreData& Get() const noexcept { return *copy_; }

private:
    std::unique_ptr<settings::CoreData> copy_;
};

}  // namespace rules
