// A run of changes of one record, one after the other (the re-apply of
// every option), that share one before-copy instead of each change copying
// the whole record. Between two changes the copy equals the record: every
// real change of the record notes the fields it writes in the sequence, and
// when the change that holds the copy ends, those fields go from the record
// into the copy. A change opened while another holds the copy (a change
// within a change) takes a copy of its own; so does a change of any other
// record. While the sequence is open its record changes only through
// changes.
//
// The sequence is open for the thread that opened it; a sequence opened
// within it stands for it until that one closes.
#pragma once

#include <cstdint>

#include "rules/engine/field_set.h"
#include "rules/engine/record_copy.h"
#include "settings/record/core_data.h"

namespace rules {

class ChangeSequence {
public:
    // Takes the shared copy of `record`; throws std::bad_alloc when it
    // cannot be made.
    explicit ChangeSequence(const settings::CoreData& record);
    ~ChangeSequence();

    ChangeSequence(const ChangeSequence&) = delete;
    ChangeSequence& operator=(const ChangeSequence&) = delete;

    // The sequence open on this thread for `record`; null when none is.
    static ChangeSequence* OpenFor(const settings::CoreData& record) noexcept;

    // The shared copy for the change that opens now; null when a change
    // holds it.
    const settings::CoreData* Lend() noexcept;
    void NoteWrite(std::uint32_t field) noexcept {
        written_.Add(field);
        writtenSinceOpening_.Add(field);
    }
    // Ends the loan: the fields written since it began go from the record
    // into the copy.
    void GiveBack() noexcept;

    // Copies into `target` the fields of the record that the changes wrote
    // since the sequence opened: a copy of the record as it stood then
    // becomes the record as it stands.
    void CopyWrittenInto(settings::CoreData& target) const noexcept;

    // The record was put back as a whole, outside any change (the rollback
    // of a run of changes that failed): between two changes the copy takes
    // it again. While a change holds the copy nothing is needed: the fields
    // written since the loan began go into the copy when it ends.
    void RecordPutBack() noexcept;

private:
    const settings::CoreData* record_;
    RecordCopy copy_;
    FieldSet written_;
    FieldSet writtenSinceOpening_;
    bool lent_ = false;
    ChangeSequence* outer_;
};

}  // namespace rules
