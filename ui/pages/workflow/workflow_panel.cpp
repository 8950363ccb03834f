// The workflow page's features and group titles.
#include "ui/pages/workflow/workflow_panel.h"

#include "settings/record/text_rows.h"
#include "ui/pages/framework/option_bindings.h"

namespace kestrum {

// Registers the class with the toolkit's run-time class information, so that a panel can be
// created from its class name. It pairs with wxDECLARE_DYNAMIC_CLASS in the header and needs the
// default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(WorkflowPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// Each limit leaves room in the field for the text's UTF-8 form and its
// NUL: the first four hold ASCII only, a file name up to four bytes a
// character.
constexpr TextSetup kAddressSetup{.minimum = 0, .maximum = 250, .validatorKind = kPrintableButBlankAndQuoteKind};
constexpr TextSetup kSecurePrintIdSetup{.minimum = 1, .maximum = 8, .validatorKind = kLettersDigitsAndBlankKind};
constexpr TextSetup kPasswordSetup{.minimum = 1, .maximum = 8, .validatorKind = kLettersAndDigitsKind};
constexpr TextSetup kUserBoxSetup{.minimum = 1, .maximum = 9, .validatorKind = kDigitsKind};
constexpr TextSetup kFileNameSetup{.minimum = 0, .maximum = 30, .validatorKind = kNoQuoteOrLineBreakKind};
static_assert(kAddressSetup.maximum < field::SendEMailAddress::kSize);
static_assert(kSecurePrintIdSetup.maximum < field::WaitModeSecurePrintId::kSize);
static_assert(kPasswordSetup.maximum < field::WaitModePassword::kSize);
static_assert(kUserBoxSetup.maximum < field::OutputMethodUserboxNumber::kSize);
// The comparison is strict because the NUL takes one byte: 30 characters of four bytes make 120,
// so the field must hold at least 121.
static_assert(kFileNameSetup.maximum * 4 < field::OutputMethodFileName::kSize);

// Table rows take a function of page and parent only; this one supplies the option name, the label
// of the repeated entry and the limits that CreatePasswordControls needs besides.
FeatureControls CreatePassword(Base4Panels& page, wxWindow* parent) {
    return CreatePasswordControls<field::WaitModePassword>(page, OptionNameOf<field::WaitModePassword>(), parent,
                                                           text::L10N_LBL_WAITMODEPASSWORDAGAIN, kPasswordSetup);
}

// Both ListFeatures and CreateFeatureControls read this table, so a feature that is listed can
// also be created.
constexpr PageFeature kFeatures[] = {
    {FeatureIdOf<field::Tandem>(), &CheckBoxFeature<field::Tandem>},
    {FeatureIdOf<field::SendEMail>(), &RadioGroupFeature<field::SendEMail>},
    {FeatureIdOf<field::SendEMailAddress>(), &TextFeature<field::SendEMailAddress, kAddressSetup>},
    {FeatureIdOf<field::WaitMode>(), &ChoiceFeature<field::WaitMode>},
    {FeatureIdOf<field::WaitModeSecurePrintId>(), &TextFeature<field::WaitModeSecurePrintId, kSecurePrintIdSetup>},
    {FeatureIdOf<field::WaitModePassword>(), &CreatePassword},
    {FeatureIdOf<field::OutputMethod>(), &ChoiceFeature<field::OutputMethod>},
    {FeatureIdOf<field::OutputMethodUserboxNumber>(), &TextFeature<field::OutputMethodUserboxNumber, kUserBoxSetup>},
    {FeatureIdOf<field::OutputMethodFileName>(), &TextFeature<field::OutputMethodFileName, kFileNameSetup>},
};
// Checks both ends and the count: 218 + 9 - 1 = 226. With the rows in ascending order of id, none
// can be missing or doubled.
static_assert(kFeatures[0].featureId == 218 && std::size(kFeatures) == 9 && kFeatures[8].featureId == 226);

constexpr WindowLabel kLabels[] = {
    {"WORKFLOW_GRP_WORKFLOW", text::L10N_WORKFLOW_GRP_WORKFLOW},
    {"WORKFLOW_GRP_SENDEMAIL", text::L10N_WORKFLOW_GRP_SENDEMAIL},
    {"WORKFLOW_GRP_WAITMODE", text::L10N_WORKFLOW_GRP_WAITMODE},
    {"WORKFLOW_GRP_OUTPUTMETHOD", text::L10N_WORKFLOW_GRP_OUTPUTMETHOD},
};

}  // namespace

const wxString& WorkflowPanel::GetPanelName() const {
    // Static because the caller gets a reference, which must outlive the call.
    static const wxString key = "WORKFLOW";
    return key;
}

void WorkflowPanel::ListFeatures(FeatureList& features, unsigned flags) {
    ListPageFeatures(*this, kFeatures, features, flags);
}

// The feature list stays unnamed because the id and the parent alone decide which controls are
// made.
FeatureControls WorkflowPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    return CreatePageFeature(*this, kFeatures, featureId, parent);
}

void WorkflowPanel::CreateControls() {
    Base4Panels::CreateControls();
    // Runs after the base class has created the controls, since the titles go to windows of this
    // page.
    SetWindowLabels(*this, kLabels);
}

}  // namespace kestrum
