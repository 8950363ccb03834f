// The screening group changes, each one group change over its fields.
#include "rules/layer/screening_group_changes.h"

#include "rules/layer/change_group.h"
#include "settings/record/core_data_fields.h"

using settings::CoreData;
using settings::InstallableOptions;
namespace field = settings::field;

namespace rules {

namespace {

// The fields and the values are matched by position. Four of the parts share one type, so swapping
// two of them in one list would still compile and store a value in the wrong field.
template <class Method, class Frequency, class Angle, class Dot, class ToneCurve>
void ChangeScreeningSet(CoreData& record, const ScreeningGroupValue& value, ChangedFieldList* changes,
                        const InstallableOptions* installed) {
    ChangeGroup<Method, Frequency, Angle, Dot, ToneCurve>(record, changes, installed, value.method, value.frequency,
                                                          value.angle, value.dot, value.toneCurve);
}

}  // namespace

void ChangeScreeningGroup(CoreData& record, const ScreeningGroupValue& value, ChangedFieldList* changes,
                          const InstallableOptions* installed) {
    ChangeScreeningSet<field::Screening, field::ScreenFreq, field::ScreenAngle, field::ScreenDot, field::ToneCurve>(
        record, value, changes, installed);
}

// Takes the same value type as the current set's change; only the fields named here make it write
// the other set, so the caller must choose the function that fits the record's Resolution.
void ChangeOtherScreeningGroup(CoreData& record, const ScreeningGroupValue& value, ChangedFieldList* changes,
                               const InstallableOptions* installed) {
    ChangeScreeningSet<field::OtherScreening, field::OtherScreenFreq, field::OtherScreenAngle, field::OtherScreenDot,
                       field::OtherToneCurve>(record, value, changes, installed);
}

// Both frequencies go into one group, and the remaining parts of the two sets are not named in it.
// At 600 dpi with both at 120 lpi, the follow-up's pair makes them 100 and 120.
void ChangeScreenFreqPair(CoreData& record, const ScreenFreqPairValue& value, ChangedFieldList* changes,
                          const InstallableOptions* installed) {
    ChangeGroup<field::ScreenFreq, field::OtherScreenFreq>(record, changes, installed, value.screenFreq,
                                                           value.otherScreenFreq);
}

}  // namespace rules
