/*
 * Checks the rules that relate a printer name to its host and to the listed models, limit its
 * length and find a list item by its beginning. In the first test the state computed for a row
 * goes straight into ModelFollowsClick, so a wrong state can show up as two failures for one row.
 */
#include "installer/ports/printer_name_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using installer::NameState;

TEST(PrinterNameRules, RelatesTheNameToTheHostAndTheListedModels) {
    const std::vector<std::u16string> models{u"Acme Laser 3", u"Acme Laser 5"};
    struct Case {
        std::u16string name;
        std::u16string host;
        NameState state;
        bool followsClick;
    };
    // The rows fix which rule wins. Equality with the host comes first, so two empty texts give
    // EqualsHost. An empty host counts as contained in the non-empty name, so "Acme Laser 5" with
    // no host is ContainsHost although it is also a listed model. Models are compared with letter
    // case, so "acme laser 5" is UsersOwn.
    const Case cases[] = {
        {u"prn01", u"prn01", NameState::EqualsHost, true},
        {u"Office prn01", u"prn01", NameState::ContainsHost, false},
        {u"Acme Laser 5", u"prn01", NameState::ListedModel, true},
        {u"acme laser 5", u"prn01", NameState::UsersOwn, false},
        {u"", u"prn01", NameState::UsersOwn, false},
        {u"", u"", NameState::EqualsHost, true},
        {u"Acme Laser 5", u"", NameState::ContainsHost, false},
    };
    for (const Case& row : cases) {
        const NameState state = installer::PrinterNameStateOf(row.name, row.host, models);
        EXPECT_EQ(state, row.state) << row.name.size() << " " << row.host.size();
        EXPECT_EQ(installer::ModelFollowsClick(state), row.followsClick);
    }
}

TEST(PrinterNameRules, LimitsTheNameByTheOsClassAndFindsItemsByTheirBeginning) {
    EXPECT_EQ(installer::PrinterNameLimit(0), 31u);
    EXPECT_EQ(installer::PrinterNameLimit(1), 31u);
    EXPECT_EQ(installer::PrinterNameLimit(2), 220u);
    const std::vector<std::u16string> items{u"Acme", u"Acme Laser", u"Other"};
    EXPECT_EQ(installer::FirstItemBeginningWith(items, u"acme l"), 1u);
    EXPECT_EQ(installer::FirstItemBeginningWith(items, u"ACME"), 0u);
    // An empty beginning fits the first item, while a text longer than the items finds none.
    EXPECT_EQ(installer::FirstItemBeginningWith(items, u""), 0u);
    EXPECT_EQ(installer::FirstItemBeginningWith(items, u"Acme Laser 5"), std::nullopt);
}

}  // namespace
