// The rules of the stored forms printed with a job: the job form, the forms
// appended and prepended, the forms assigned to pages, and how often a form
// of several pages repeats. Printing with forms and the output method "Form"
// (which stores the job as a form) exclude each other.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/paper/form_resolution.h"
#include "rules/paper/page_form_count.h"
#include "settings/defaults/field_defaults.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

template <class Form, class FormResolution>
void FormRules(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    if (value != settings::kNoForm)
        GuardedRule<field::OutputMethod>(record, tracker, {values::OutputMethod::kForm}, values::OutputMethod::kPrint);
    FollowFormResolution<Form, FormResolution>(record, tracker);
}

}  // namespace

template <>
void Rules<field::JobForm>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    FormRules<field::JobForm, field::JobFormResolution>(record, value, tracker);
}

template <>
void Rules<field::Append>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    FormRules<field::Append, field::AppendResolution>(record, value, tracker);
}

template <>
void Rules<field::Prepend>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    FormRules<field::Prepend, field::PrependResolution>(record, value, tracker);
}

template <>
void Rules<field::PageSpecificForms>(CoreData& record, SetterValue<field::PageSpecificForms>, ChangeTracker& tracker) {
    if (HasPageForms(record))
        GuardedRule<field::OutputMethod>(record, tracker, {values::OutputMethod::kForm}, values::OutputMethod::kPrint);
}

// A form of more than two pages is printed once; repeating it drops it.
template <>
void Rules<field::JobFormPageCount>(CoreData& record, std::uint32_t value, ChangeTracker& tracker) {
    if (value > 2)
        GuardedRule<field::FormPrintPattern>(record, tracker, {values::FormPrintPattern::kRepeated},
                                             values::FormPrintPattern::kOnce);
}

template <>
void Rules<field::FormPrintPattern>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    if (value == values::FormPrintPattern::kRepeated && settings::Get<field::JobFormPageCount>(record) > 2)
        GuardedSet<field::JobForm>(record, tracker, settings::kNoForm);
}

}  // namespace rules
