/*
 * Builds settings records for the demo's jobs and lists how a record differs from the defaults.
 * DemoSettings starts from the default record and sends each change through the rules layer;
 * DemoTabSettings takes that result and adds a list of page exceptions, encoded straight into the
 * record's bytes. ChangedFromDefaults works on the text form of any record, so it needs nothing
 * from the other two.
 */
#include "hosts/demo/demo_settings.h"

#include <sstream>

#include "rules/layer/change_option.h"
#include "settings/defaults/default_record.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/text_form/text_form_writer.h"

namespace demo {

namespace field = settings::field;
namespace values = settings::values;

namespace {

// One user change of the option, with no installed units to limit it.
template <class F>
void Change(settings::CoreData& record, rules::OptionValueType<F> value, rules::ChangedFieldList& changes) {
    rules::Change<F>(record, rules::MakeOptionValue(value), &changes, nullptr);
}

// The range runs from the page to itself, so the entry covers that single page. The second member
// of `tab` is zero for every entry made here.
settings::PageException TabOnPage(std::uint16_t page, std::uint8_t kind, std::uint8_t flag, std::uint8_t number,
                                  const std::string& text) {
    settings::PageException entry;
    entry.kind = settings::kTabSheetKind;
    entry.tab = {kind, 0, flag, number, text};
    entry.pages.ranges.push_back({page, page});
    return entry;
}

// Empty lines are kept, but a final line break adds no empty line after it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) all.push_back(line);
    return all;
}

}  // namespace

settings::CoreData DemoSettings() {
    settings::CoreData record = settings::DefaultCoreData();
    // The setter layer wants a list to note changed fields in; it is dropped on return. The
    // changes run in sequence on one record, each starting from what the one before left.
    rules::ChangedFieldList changes;
    Change<field::Staple>(record, values::Staple::k2StaplesNormal, changes);
    Change<field::Punch>(record, values::Punch::k2Holes, changes);
    Change<field::OffsetCopies>(record, values::OffsetCopies::kTrue, changes);
    Change<field::OffsetCopiesCount>(record, 2, changes);
    Change<field::FrontCoverTray>(record, values::FrontCoverTray::kTray2, changes);
    Change<field::FrontCoverPrinted>(record, values::FrontCoverPrinted::kTrue, changes);
    Change<field::PageNumberingMode>(record, values::PageNumberingMode::kAllPages, changes);
    Change<field::WaitMode>(record, values::WaitMode::kProofMode, changes);
    Change<field::Screening>(record, values::Screening::kText, changes);
    return record;
}

settings::CoreData DemoTabSettings() {
    settings::CoreData record = DemoSettings();
    rules::ChangedFieldList changes;
    Change<field::Tab1NumOfTabs>(record, 5, changes);
    settings::PageException inserted = TabOnPage(3, 1, 1, 0, "");
    settings::PageSetting sheet;
    sheet.kind = settings::kTabSheetKind;
    sheet.tab = {0, 0, 0, 0, "Appendix"};
    inserted.tabs.push_back(sheet);
    settings::PageExceptionList list;
    // DemoExtraTabSheets counts on the pages 3 and 9 used here, so change them together: an 8 page
    // document gets 2 extra sheets, one of 9 pages gets 1.
    list.entries = {TabOnPage(1, 0, 0, 1, "Summary"), inserted, TabOnPage(9, 0, 0, 3, "Index")};
    auto bytes = settings::FieldBytes<field::PageSpecificTrays>(record);
    // Zeroes the whole field first, so any byte that Encode leaves alone reads zero and not a
    // remnant of the default record.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    list.Encode(bytes.data(), bytes.size());
    return record;
}

std::vector<std::string> ChangedFromDefaults(const settings::CoreData& record) {
    const std::vector<std::string> defaults = Lines(settings::CoreDataToText(settings::DefaultCoreData()));
    const std::vector<std::string> current = Lines(settings::CoreDataToText(record));
    std::vector<std::string> changed;
    // Lines are paired by position, which relies on both texts naming the same fields in the same
    // order. Defaults "A=1", "B=0" against "A=1", "B=2" give just "B=2".
    for (std::size_t i = 0; i < current.size() && i < defaults.size(); ++i) {
        if (current[i] != defaults[i]) changed.push_back(current[i]);
    }
    return changed;
}

}  // namespace demo
