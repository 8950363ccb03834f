// The rules of where a job goes and how it waits at the device: the output
// method, the waiting mode and set numbering. A waiting mode other than
// None goes neither with saving in a user box nor with forms, secure
// printing not with saving and printing, and without an envelope unit an
// envelope in tray 4 stays only with saving in a user box or secure
// printing. The output method and the waiting mode keep these apart from
// either side.
#include <array>
#include <initializer_list>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/paper/page_form_count.h"
#include "rules/units/unit_conditions.h"
#include "settings/defaults/field_defaults.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
using settings::kNoForm;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// Both directions use this list: Rules<OutputMethod> withdraws these modes under kSaveInUB and
// kForm, and Rules<WaitMode> withdraws those two methods under these modes. A mode added here
// takes effect on both sides at once.
constexpr std::initializer_list<std::uint8_t> kHoldingWaitModes = {
    values::WaitMode::kProofMode, values::WaitMode::kProofMode1st, values::WaitMode::kWait,
    values::WaitMode::kHoldPrint, values::WaitMode::kSecurePrint};

// The output methods and waiting modes under which an envelope in tray 4
// needs the envelope unit, in the order the rules test them.
constexpr std::initializer_list<std::uint8_t> kEnvelopeOutputMethods = {
    values::OutputMethod::kPrint, values::OutputMethod::kSaveInUBAndP, values::OutputMethod::kForm};
// kSecurePrint is absent here, as kSaveInUB is absent from the methods above. No pair built from
// the two lists contains either of them, and that is how the envelope's exemption is made.
constexpr std::initializer_list<std::uint8_t> kEnvelopeWaitModes = {
    values::WaitMode::kNone, values::WaitMode::kProofMode, values::WaitMode::kProofMode1st, values::WaitMode::kWait,
    values::WaitMode::kHoldPrint};

// The method is read from the record and not taken from the setter's value, so if an earlier step
// has changed it, the form stays.
template <class Form>
void DropFormForFormOutput(CoreData& record, ChangeTracker& tracker) {
    if (Get<field::OutputMethod>(record) == values::OutputMethod::kForm && Get<Form>(record) != kNoForm)
        GuardedSet<Form>(record, tracker, kNoForm);
}

void DropPageFormsForFormOutput(CoreData& record, ChangeTracker& tracker) {
    static constexpr std::array<std::uint8_t, field::PageSpecificForms::kSize> kNoPageForms{};
    if (Get<field::OutputMethod>(record) == values::OutputMethod::kForm && HasPageForms(record))
        GuardedSet<field::PageSpecificForms>(record, tracker, kNoPageForms);
}

}  // namespace

// Settles conflicts in favour of the output method just set: forms, tandem, the waiting mode and
// the envelope in tray 4 give way to it. Rules<WaitMode> settles the shared conflicts the other
// way round, by changing the method.
template <>
void Rules<field::OutputMethod>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    if (value == values::OutputMethod::kForm && Get<field::JobForm>(record) != kNoForm)
        GuardedSet<field::JobForm>(record, tracker, kNoForm);
    DropFormForFormOutput<field::Append>(record, tracker);
    DropFormForFormOutput<field::Prepend>(record, tracker);
    DropPageFormsForFormOutput(record, tracker);
    const auto savedInUserBox = Holds<field::OutputMethod>(record, values::OutputMethod::kSaveInUB);
    GuardedRule<field::Tandem>(record, tracker, savedInUserBox, {values::Tandem::kTrue}, values::Tandem::kFalse);
    GuardedRule<field::WaitMode>(record, tracker, savedInUserBox, kHoldingWaitModes, values::WaitMode::kNone);
    GuardedRule<field::WaitMode>(record, tracker, Holds<field::OutputMethod>(record, values::OutputMethod::kForm),
                                 kHoldingWaitModes, values::WaitMode::kNone);
    GuardedRule<field::WaitMode>(record, tracker,
                                 Holds<field::OutputMethod>(record, values::OutputMethod::kSaveInUBAndP),
                                 {values::WaitMode::kSecurePrint}, values::WaitMode::kNone);
    // Comes after the waiting mode has been settled, because each test reads the pair afresh.
    // kSaveInUBAndP with kSecurePrint matches no pair at first, but the step above turns the mode
    // into kNone. The pair kSaveInUBAndP and kNone then matches, and without the unit an envelope
    // in tray 4 becomes kNoSet. Run earlier, the loop would miss this case.
    for (const std::uint8_t method : kEnvelopeOutputMethods)
        for (const std::uint8_t waitMode : kEnvelopeWaitModes)
            GuardedRule<field::MediaTypeTray4>(
                record, tracker,
                [&] {
                    return Get<field::OutputMethod>(record) == method && Get<field::WaitMode>(record) == waitMode &&
                           EnvelopeUnitMissing(tracker.Installed());
                },
                {values::MediaTypeTray4::kEnvelope}, values::MediaTypeTray4::kNoSet);
}

template <>
void Rules<field::WaitMode>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    if (value == values::WaitMode::kSecurePrint)
        GuardedRule<field::Tandem>(record, tracker, {values::Tandem::kTrue}, values::Tandem::kFalse);
    // Here the output method gives way: setting kWait while the method is kForm turns the method
    // into kPrint. kNone is not in the list, so clearing the waiting mode leaves the method alone
    // in this step.
    for (const std::uint8_t method : {values::OutputMethod::kSaveInUB, values::OutputMethod::kForm})
        for (const std::uint8_t waitMode : kHoldingWaitModes)
            GuardedRule<field::OutputMethod>(
                record, tracker, [&] { return Get<field::WaitMode>(record) == waitMode; }, {method},
                values::OutputMethod::kPrint);
    GuardedRule<field::OutputMethod>(
        record, tracker, [&] { return Get<field::WaitMode>(record) == values::WaitMode::kSecurePrint; },
        {values::OutputMethod::kSaveInUBAndP}, values::OutputMethod::kPrint);
    // The envelope is kept and the method moves instead, the reverse of Rules<OutputMethod>. With
    // kNone, kPrint, an envelope in tray 4 and no unit, the method becomes kSaveInUB. That value
    // is not among the methods looped over, so the remaining turns find nothing to change.
    for (const std::uint8_t method : kEnvelopeOutputMethods)
        for (const std::uint8_t waitMode : kEnvelopeWaitModes)
            GuardedRule<field::OutputMethod>(
                record, tracker,
                [&] {
                    return Get<field::WaitMode>(record) == waitMode && EnvelopeUnitMissing(tracker.Installed()) &&
                           Get<field::MediaTypeTray4>(record) == values::MediaTypeTray4::kEnvelope;
                },
                {method}, values::OutputMethod::kSaveInUB);
}

template <>
void Rules<field::SetNumberingMode>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    if (value == values::SetNumberingMode::kWatermarkForAllPages)
        GuardedRule<field::CopyProtection>(record, tracker, {values::CopyProtection::kTrue},
                                           values::CopyProtection::kFalse);
    // All three modes give up tandem, whereas only the watermark mode gives up copy protection in
    // the step above.
    for (const std::uint8_t mode :
         {values::SetNumberingMode::kStampForAllPages, values::SetNumberingMode::kStampFor1stPage,
          values::SetNumberingMode::kWatermarkForAllPages})
        GuardedRule<field::Tandem>(
            record, tracker, [&] { return Get<field::SetNumberingMode>(record) == mode; }, {values::Tandem::kTrue},
            values::Tandem::kFalse);
}

}  // namespace rules
