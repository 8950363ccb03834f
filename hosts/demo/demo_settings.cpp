#include "hosts/demo/demo_settings.h"

#include <sstream>

#include "rules/layer/change_option.h"
#include "settings/defaults/default_record.h"
#include "settings/record/enum_values.h"
#include "settings/text_form/text_form_writer.h"

namespace demo {

namespace field = settings::field;
namespace values = settings::values;

namespace {

// One user change of the option, with no installed units to limit it.
template <class F>
void change(settings::CoreData& record, settings::OptionValueType<F> value, settings::ChangedFieldList& changes) {
    settings::Change<F>(record, settings::MakeOptionValue(value), &changes, nullptr);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) all.push_back(line);
    return all;
}

}  // namespace

settings::CoreData DemoSettings() {
    settings::CoreData record = settings::DefaultCoreData();
    settings::ChangedFieldList changes;
    change<field::Staple>(record, values::Staple::k2StaplesNormal, changes);
    change<field::Punch>(record, values::Punch::k2Holes, changes);
    change<field::OffsetCopies>(record, values::OffsetCopies::kTrue, changes);
    change<field::OffsetCopiesCount>(record, 2, changes);
    change<field::FrontCoverTray>(record, values::FrontCoverTray::kTray2, changes);
    change<field::FrontCoverPrinted>(record, values::FrontCoverPrinted::kTrue, changes);
    change<field::PageNumberingMode>(record, values::PageNumberingMode::kAllPages, changes);
    change<field::WaitMode>(record, values::WaitMode::kProofMode, changes);
    change<field::Screening>(record, values::Screening::kText, changes);
    return record;
}

std::vector<std::string> ChangedFromDefaults(const settings::CoreData& record) {
    const std::vector<std::string> defaults = lines(settings::CoreDataToText(settings::DefaultCoreData()));
    const std::vector<std::string> current = lines(settings::CoreDataToText(record));
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < current.size() && i < defaults.size(); ++i) {
        if (current[i] != defaults[i]) changed.push_back(current[i]);
    }
    return changed;
}

}  // namespace demo
