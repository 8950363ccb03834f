// The form choice: its items from a forms list, the resolution gate, the
// tooltip of a form and the user change of a pick.
#include "ui/controls/bound/form_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/defaults/field_defaults.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "tests/ui/controls/bound/bound_page_support.h"
#include "ui/app/application/printer_driver_app.h"

namespace {

using device::FormRecord;
namespace field = settings::field;
namespace text = settings::text;

// Stands in for the page that owns the forms. The tests set its fields directly and afterwards
// read what the choice called back, so nothing here reacts by itself: after changing the list a
// test must notify or refresh the choice.
class FakeFormsPage final : public kestrum::FormListOwner {
public:
    const std::vector<FormRecord>& Forms() const override { return forms; }
    bool FormsQuerySucceeded() const override { return succeeded; }
    // Counts the request but leaves the list as it is, so a list that was empty before gathering
    // is still empty afterwards.
    void Gather() override { ++gathers; }
    void ShowFormPreview(const FormRecord* form, kestrum::PdCcFormChoice&) override {
        // A preview without a form is recorded as -1, while the initial -2 means that no preview
        // was asked for, so the two cases stay distinct.
        previewed = form != nullptr ? static_cast<std::int64_t>(form->jobId) : -1;
    }
    kestrum::TextsApp* FormTextsApp() const override { return texts; }

    std::vector<FormRecord> forms;
    bool succeeded = true;
    int gathers = 0;
    std::int64_t previewed = -2;
    kestrum::TextsApp* texts = nullptr;
};

// The last two numbers are resolution and page count. Forms 12 and 20 have resolution 1 and form
// 15 has 0, so with the job resolution of 1 set by the fixture, form 15 is the one that is not
// allowed.
const FormRecord kForm12{12, u"Letterhead", u"A4", 1, 2};
const FormRecord kForm15{15, u"Invoice", u"Letter", 0, 1};
const FormRecord kForm20{20, u"Memo", u"A5", 1, 4};

TEST(FormRecordDiffers, ComparesEveryField) {
    struct Case {
        const char* what;
        FormRecord other;
        bool differs;
    };
    // Each row after the first alters one field of kForm12, so a comparison that skipped a field
    // would fail in that field's row. "LetterheaD" differs in case alone, which pins the name
    // comparison as case-sensitive.
    const Case cases[] = {
        {"itself", kForm12, false},
        {"id", {13, u"Letterhead", u"A4", 1, 2}, true},
        {"name by one character", {12, u"LetterheaD", u"A4", 1, 2}, true},
        {"page size", {12, u"Letterhead", u"A3", 1, 2}, true},
        {"resolution", {12, u"Letterhead", u"A4", 0, 2}, true},
        {"page count", {12, u"Letterhead", u"A4", 1, 3}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(kForm12.Differs(c.other), c.differs) << c.what;
}

TEST(IsFormAllowed, AllowsNoFormAndFormsOfTheJobsResolution) {
    EXPECT_TRUE(kestrum::IsFormAllowed(nullptr, 0));
    EXPECT_TRUE(kestrum::IsFormAllowed(&kForm12, 1));
    EXPECT_FALSE(kestrum::IsFormAllowed(&kForm12, 0));
    EXPECT_TRUE(kestrum::IsFormAllowed(&kForm15, 0));
    EXPECT_FALSE(kestrum::IsFormAllowed(&kForm15, 1));
}

class FormChoicePage : public testing_support::BoundPage {
protected:
    // The snapshots are counted last, after the resolution has been set through a user change, so
    // this preparation does not show up in UserChanges().
    void SetUp() override {
        BoundPage::SetUp();
        forms.texts = app;
        forms.forms = {kForm12, kForm15};
        app->Changes().UserSet<field::Resolution>(1);
        snapshotsBefore = app->Changes().History().Snapshots().size();
    }

    kestrum::PdCcFormChoice* NewChoice() {
        auto* choice = Add(new kestrum::PdCcFormChoice(page, wxID_ANY, wxDefaultPosition, wxSize(220, -1)));
        // The lookup has to be in place before BindFormChoice, which already fills the items from
        // the list it returns. It hands out a pointer to the fixture's own fake, so later edits of
        // the fake reach the choice without a new lookup.
        choice->SetFormListLookup([this] { return &forms; });
        return choice;
    }
    // Puts the id straight into the live record and then takes the baseline again, so a test
    // counts just what the choice does after this point.
    void StoreJobForm(std::uint32_t id) {
        settings::Set<field::JobForm>(app->Changes().Live(), id);
        snapshotsBefore = app->Changes().History().Snapshots().size();
    }
    // The difference is unsigned: a history shorter than the baseline would show as a huge number,
    // not as a negative one.
    std::size_t UserChanges() const { return app->Changes().History().Snapshots().size() - snapshotsBefore; }

    FakeFormsPage forms;
    std::size_t snapshotsBefore = 0;
};

TEST_F(FormChoicePage, ListsTheNoneItemThenEachFormWithTheOtherResolutionDisabled) {
    StoreJobForm(12);
    kestrum::PdCcFormChoice* choice = NewChoice();
    kestrum::BindFormChoice(*app, *app, *choice, kestrum::kJobFormFeature, nullptr);
    ASSERT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetString(0), Text(text::L10N_OPT_JOBFORM_NOFORM));
    EXPECT_EQ(choice->GetFormAt(0), nullptr);
    EXPECT_EQ(choice->GetString(1), "Letterhead");
    EXPECT_EQ(choice->GetString(2), "Invoice");
    // Items are disabled by form id, not by position: 12 and 15 are ids in a list of three items.
    EXPECT_FALSE(choice->IsItemDisabled(12));
    EXPECT_TRUE(choice->IsItemDisabled(15));
    ASSERT_NE(choice->GetSelectedForm(), nullptr);
    EXPECT_EQ(choice->GetSelectedForm()->jobId, 12u);
    EXPECT_EQ(UserChanges(), 0u) << "an allowed stored form is selected without a change";
    // The list already held forms, so binding had no reason to ask the device.
    EXPECT_EQ(forms.gathers, 0);
    EXPECT_TRUE(Screenshot("form_choice.png"));
}

TEST_F(FormChoicePage, AStoredFormOfTheOtherResolutionIsClearedByOneUserChange) {
    // Starts the page count at 1 so that its reset to 0 below is a visible effect.
    settings::Set<field::JobFormPageCount>(app->Changes().Live(), 1);
    StoreJobForm(15);
    kestrum::PdCcFormChoice* choice = NewChoice();
    kestrum::BindFormChoice(*app, *app, *choice, kestrum::kJobFormFeature, nullptr);
    // Refreshes again with the old id 15 although the form may already be cleared. Binding and
    // refresh together may make one user change, not one each.
    choice->RefreshFromFormList(forms.forms, 15);
    EXPECT_EQ(choice->GetSelection(), 0);
    const settings::CoreData& live = app->Changes().Live();
    EXPECT_EQ(settings::Get<field::JobForm>(live), settings::kNoForm);
    EXPECT_EQ(settings::Get<field::JobFormPageCount>(live), 0u);
    // With no form the resolution field becomes 2, a value that neither allowed resolution in
    // these tests, 0 or 1, uses.
    EXPECT_EQ(settings::Get<field::JobFormResolution>(live), 2u);
    EXPECT_EQ(UserChanges(), 1u);
}

TEST_F(FormChoicePage, AFailedQueryKeepsTheStoredForm) {
    StoreJobForm(20);
    forms.succeeded = false;
    kestrum::PdCcFormChoice* choice = NewChoice();
    kestrum::BindFormChoice(*app, *app, *choice, kestrum::kJobFormFeature, nullptr);
    choice->RefreshFromFormList(forms.forms, 20);
    // Nothing is selected, in contrast to the None item chosen for a disallowed form. After a
    // failed query, a missing form 20 does not prove that it is gone, so the record keeps it.
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(settings::Get<field::JobForm>(app->Changes().Live()), 20u);
    EXPECT_EQ(UserChanges(), 0u);
}

TEST_F(FormChoicePage, AKeptFormIsSelectedWhenTheDeviceListsItAgain) {
    StoreJobForm(20);
    forms.succeeded = false;
    forms.forms.clear();
    kestrum::PdCcFormChoice* choice = NewChoice();
    kestrum::BindFormChoice(*app, *app, *choice, kestrum::kJobFormFeature, nullptr);
    ASSERT_EQ(choice->GetSelection(), wxNOT_FOUND);
    // The field's own notification may come before the list is refilled.
    choice->SelectForm(20);
    // The query now reports success while the items still come from the failed one. Selecting 20
    // in this gap must not read its absence as a deletion and clear the record.
    forms.succeeded = true;
    choice->SelectForm(20);
    EXPECT_EQ(settings::Get<field::JobForm>(app->Changes().Live()), 20u) << "the items are still the failed list";
    forms.forms = {kForm12, kForm20};
    // The list is refilled first, because this notification makes the choice read it again; form
    // 20 is then found and selected without a user change.
    choice->OnFormListChanged(kestrum::change_flags::kValueListChanged);
    ASSERT_NE(choice->GetSelectedForm(), nullptr);
    EXPECT_EQ(choice->GetSelectedForm()->jobId, 20u);
    EXPECT_EQ(UserChanges(), 0u);
}

TEST_F(FormChoicePage, AnEmptyListIsGatheredFromTheDevice) {
    forms.forms.clear();
    kestrum::PdCcFormChoice* choice = NewChoice();
    kestrum::BindFormChoice(*app, *app, *choice, kestrum::kPrependFeature, nullptr);
    EXPECT_EQ(forms.gathers, 1);
    // The fake gathers nothing, so the None item stands alone, with the text that belongs to the
    // prepend feature.
    ASSERT_EQ(choice->GetCount(), 1u);
    EXPECT_EQ(choice->GetString(0), Text(text::L10N_OPT_PREPEND_NOFORM));
}

TEST_F(FormChoicePage, AShrinkingListRemovesTheSurplusItemsAndKeepsTheNoneItemFirst) {
    forms.forms = {kForm12, kForm15, kForm20};
    kestrum::PdCcFormChoice* choice = NewChoice();
    kestrum::BindFormChoice(*app, *app, *choice, kestrum::kAppendFeature, nullptr);
    ASSERT_EQ(choice->GetCount(), 4u);
    // The count falls from 1 + 3 to 1 + 1. The remaining form was last before, so item 1 must
    // change from Letterhead to Memo in both its label and its record; cutting off the tail would
    // not be enough.
    forms.forms = {kForm20};
    choice->OnFormListChanged(kestrum::change_flags::kValueListChanged);
    ASSERT_EQ(choice->GetCount(), 2u);
    EXPECT_EQ(choice->GetFormAt(0), nullptr);
    ASSERT_NE(choice->GetFormAt(1), nullptr);
    EXPECT_EQ(choice->GetFormAt(1)->jobId, 20u);
    EXPECT_EQ(choice->GetString(1), "Memo");
}

TEST_F(FormChoicePage, ATooltipGivesPagesPageSizeAndResolution) {
    kestrum::PdCcFormChoice* choice = NewChoice();
    kestrum::BindFormChoice(*app, *app, *choice, kestrum::kJobFormFeature, nullptr);
    // This form is in no list, so the description has to come from the record alone. Resolution 0
    // gives the 600 text, and the last line ends with a newline as well.
    const FormRecord form{7, u"Three", u"A4", 0, 3};
    const wxString expected =
        Text(text::L10N_FORMS_LBL_PAGECOUNT) + ": 3\n" + Text(text::L10N_FORMS_LBL_CURRENTPAGESIZE) + ": A4\n" +
        Text(text::L10N_FORMS_LBL_CURRENTRESOLUTION) + ": " + Text(text::L10N_FORMS_LBL_RESOLUTION_600) + "\n";
    EXPECT_EQ(choice->DescribeForm(form), expected);
    EXPECT_EQ(choice->GetItemToolTip(2), choice->DescribeForm(kForm15));
}

TEST_F(FormChoicePage, APickIsOneUserChangeOfTheWholeGroup) {
    kestrum::PdCcFormChoice* choice = NewChoice();
    kestrum::BindFormChoice(*app, *app, *choice, kestrum::kJobFormFeature, nullptr);
    // Item 1 is Letterhead, since item 0 is the None item. Form id, page count and resolution are
    // all written, yet the history grows by a single snapshot.
    choice->SetSelectionNotify(1, true);
    const settings::CoreData& live = app->Changes().Live();
    EXPECT_EQ(settings::Get<field::JobForm>(live), 12u);
    EXPECT_EQ(settings::Get<field::JobFormPageCount>(live), 2u);
    EXPECT_EQ(settings::Get<field::JobFormResolution>(live), 1u);
    EXPECT_EQ(UserChanges(), 1u);
    EXPECT_EQ(forms.previewed, 12);
}

TEST_F(FormChoicePage, ALanguageChangeRelabelsTheNoneItemAndKeepsItsSelection) {
    kestrum::PdCcFormChoice* choice = NewChoice();
    kestrum::BindFormChoice(*app, *app, *choice, kestrum::kJobFormFeature, nullptr);
    ASSERT_EQ(choice->GetSelection(), 0);
    app->SetLanguage(kGerman);
    EXPECT_EQ(choice->GetString(0), Text(text::L10N_OPT_JOBFORM_NOFORM));
    // The literal guards the comparison above, which would also pass if neither side had changed
    // language.
    EXPECT_EQ(choice->GetString(0), "Aus");
    EXPECT_EQ(choice->GetSelection(), 0);
    app->SetLanguage(0);
}

}  // namespace
