// The value lists of the installed units and of the user's preferences,
// with the text rows of their labels and values.
#include "ui/pages/options/options_tables.h"

#include <array>
#include <iterator>

#include "settings/localisation/localized_text.h"
#include "settings/record/text_rows.h"
#include "ui/app/device/snmp_access.h"

namespace kestrum {

namespace {

using settings::EnumEntry;
using settings::EnumTable;
using settings::InstalledUnit;
namespace text = settings::text;

// Builds the constant value tables behind the unit controls, the preferences and the SNMP
// settings. Each entry array pairs a label's text row with a value name, and MakeTable adds the
// row of the control's own label, the entry count and the default index. The count N is deduced
// from the array, so it follows when entries are added. Unit tables stay private and are reached
// through the rows that UnitControlRows returns, while the preference and SNMP tables are exported
// by name. An entry's position is its index, so reordering an array changes what an index means.
template <std::size_t N>
constexpr EnumTable MakeTable(std::int64_t labelRow, const EnumEntry (&entries)[N], std::uint32_t defaultIndex = 0,
                              const char* ppdKeyword = nullptr) {
    return EnumTable{ppdKeyword, labelRow, static_cast<std::uint32_t>(N), defaultIndex, entries};
}

// In the unit arrays, "None" stays at index 0: MakeTable's default index is 0, so a unit counts as
// not installed until another value is chosen.
constexpr EnumEntry kMultiFolderEntries[] = {
    {text::L10N_OPT_MULTIFOLDER_NONE, "None", nullptr},
    {text::L10N_OPT_MULTIFOLDER_QC_313_23, "QC_313_23", nullptr},
    {text::L10N_OPT_MULTIFOLDER_QC_313_24, "QC_313_24", nullptr},
};
// Each combination is an entry of its own, so a single index describes the whole selection: 2 is
// QF_351_351 and 5 is QF_352_352.
constexpr EnumEntry kStackerEntries[] = {
    {text::L10N_OPT_STACKER_NONE, "None", nullptr},
    {text::L10N_OPT_STACKER_QF_351, "QF_351", nullptr},
    {text::L10N_OPT_STACKER_QF_351_351, "QF_351_351", nullptr},
    {text::L10N_OPT_STACKER_QF_351_351_351, "QF_351_351_351", nullptr},
    {text::L10N_OPT_STACKER_QF_352, "QF_352", nullptr},
    {text::L10N_OPT_STACKER_QF_352_352, "QF_352_352", nullptr},
    {text::L10N_OPT_STACKER_QF_352_352_352, "QF_352_352_352", nullptr},
};
// With exactly two entries, index 0 and index 1 map directly to an empty and a ticked check box. A
// third entry would call for a choice control in kUnitControlRows instead.
constexpr EnumEntry kCreasingUnitEntries[] = {
    {text::L10N_OPT_CREASINGUNIT_NONE, "None", nullptr},
    {text::L10N_OPT_CREASINGUNIT_QA_311, "QA_311", nullptr},
};
constexpr EnumEntry kTrimUnitEntries[] = {
    {text::L10N_OPT_TRIMUNIT_NONE, "None", nullptr},
    {text::L10N_OPT_TRIMUNIT_QN_421, "QN_421", nullptr},
};
constexpr EnumEntry kSquareFoldUnitEntries[] = {
    {text::L10N_OPT_SQUAREFOLDUNIT_NONE, "None", nullptr},
    {text::L10N_OPT_SQUAREFOLDUNIT_QC_314, "QC_314", nullptr},
};
constexpr EnumEntry kBinderEntries[] = {
    {text::L10N_OPT_BINDER_NONE, "None", nullptr},
    {text::L10N_OPT_BINDER_QH_371, "QH_371", nullptr},
};
constexpr EnumEntry kLargePostInserterEntries[] = {
    {text::L10N_OPT_LARGEPOSTINSERTER_NONE, "None", nullptr},
    {text::L10N_OPT_LARGEPOSTINSERTER_PI_PFU, "PI_PFU", nullptr},
};
constexpr EnumEntry kSaddleStitcherEntries[] = {
    {text::L10N_OPT_SADDLESTITCHER_NONE, "None", nullptr},
    {text::L10N_OPT_SADDLESTITCHER_QM_411, "QM_411", nullptr},
    {text::L10N_OPT_SADDLESTITCHER_QM_413, "QM_413", nullptr},
};
constexpr EnumEntry kEnvelopeUnitEntries[] = {
    {text::L10N_OPT_ENVELOPEUNIT_NONE, "None", nullptr},
    {text::L10N_OPT_ENVELOPEUNIT_QB_312, "QB_312", nullptr},
};
constexpr EnumEntry kThirdPartyFinisherEntries[] = {
    {text::L10N_OPT_THIRDPARTYFINISHER_NONE, "None", nullptr},
    {text::L10N_OPT_THIRDPARTYFINISHER_PRESENT, "Present", nullptr},
};
constexpr EnumEntry kStaplerEntries[] = {
    {text::L10N_OPT_STAPLER_NONE, "None", nullptr},
    {text::L10N_OPT_STAPLER_QD_332, "QD_332", nullptr},
};
// Five entries, so this unit needs a choice: indexes 1 to 4 are the four punch variants and 0 is
// none.
constexpr EnumEntry kPunchUnitEntries[] = {
    {text::L10N_OPT_PUNCHUNIT_NONE, "None", nullptr},
    {text::L10N_OPT_PUNCHUNIT_QL_401_2, "QL_401_2", nullptr},
    {text::L10N_OPT_PUNCHUNIT_QL_401_23, "QL_401_23", nullptr},
    {text::L10N_OPT_PUNCHUNIT_QL_401_24, "QL_401_24", nullptr},
    {text::L10N_OPT_PUNCHUNIT_QL_401_4, "QL_401_4", nullptr},
};
constexpr EnumEntry kPostInserterEntries[] = {
    {text::L10N_OPT_POSTINSERTER_NONE, "None", nullptr},
    {text::L10N_OPT_POSTINSERTER_QK_391, "QK_391", nullptr},
};
constexpr EnumEntry kSaddleUnitEntries[] = {
    {text::L10N_OPT_SADDLEUNIT_NONE, "None", nullptr},
    {text::L10N_OPT_SADDLEUNIT_QM_412, "QM_412", nullptr},
};
constexpr EnumEntry kMultiHolePunchEntries[] = {
    {text::L10N_OPT_MULTIHOLEPUNCH_NONE, "None", nullptr},
    {text::L10N_OPT_MULTIHOLEPUNCH_QE_341, "QE_341", nullptr},
};
constexpr EnumEntry kRingBinderEntries[] = {
    {text::L10N_OPT_RINGBINDER_NONE, "None", nullptr},
    {text::L10N_OPT_RINGBINDER_QE_342, "QE_342", nullptr},
};
// The order is not grouped by name: QJ_386 at index 2 stands between QJ_381 at 1 and QJ_381_381 at
// 3. Append new combinations at the end to keep the existing indexes.
constexpr EnumEntry kPaperSourcesEntries[] = {
    {text::L10N_OPT_PAPERSOURCES_NONE, "None", nullptr},
    {text::L10N_OPT_PAPERSOURCES_QJ_381, "QJ_381", nullptr},
    {text::L10N_OPT_PAPERSOURCES_QJ_386, "QJ_386", nullptr},
    {text::L10N_OPT_PAPERSOURCES_QJ_381_381, "QJ_381_381", nullptr},
    {text::L10N_OPT_PAPERSOURCES_QJ_381_386, "QJ_381_386", nullptr},
    {text::L10N_OPT_PAPERSOURCES_QJ_381_381_381, "QJ_381_381_381", nullptr},
    {text::L10N_OPT_PAPERSOURCES_QJ_381_ROLLFEEDER, "QJ_381_ROLLFEEDER", nullptr},
    {text::L10N_OPT_PAPERSOURCES_QJ_381_381_ROLLFEEDER, "QJ_381_381_ROLLFEEDER", nullptr},
};

// These tables take the default index 0 and no PPD keyword. They need static storage because the
// rows below hold references to them, not copies.
constexpr EnumTable kMultiFolderValues = MakeTable(text::L10N_LBL_MULTIFOLDER, kMultiFolderEntries);
constexpr EnumTable kStackerValues = MakeTable(text::L10N_LBL_STACKER, kStackerEntries);
constexpr EnumTable kCreasingUnitValues = MakeTable(text::L10N_LBL_CREASINGUNIT, kCreasingUnitEntries);
constexpr EnumTable kTrimUnitValues = MakeTable(text::L10N_LBL_TRIMUNIT, kTrimUnitEntries);
constexpr EnumTable kSquareFoldUnitValues = MakeTable(text::L10N_LBL_SQUAREFOLDUNIT, kSquareFoldUnitEntries);
constexpr EnumTable kBinderValues = MakeTable(text::L10N_LBL_BINDER, kBinderEntries);
constexpr EnumTable kLargePostInserterValues = MakeTable(text::L10N_LBL_LARGEPOSTINSERTER, kLargePostInserterEntries);
constexpr EnumTable kSaddleStitcherValues = MakeTable(text::L10N_LBL_SADDLESTITCHER, kSaddleStitcherEntries);
constexpr EnumTable kEnvelopeUnitValues = MakeTable(text::L10N_LBL_ENVELOPEUNIT, kEnvelopeUnitEntries);
constexpr EnumTable kThirdPartyFinisherValues =
    MakeTable(text::L10N_LBL_THIRDPARTYFINISHER, kThirdPartyFinisherEntries);
constexpr EnumTable kStaplerValues = MakeTable(text::L10N_LBL_STAPLER, kStaplerEntries);
constexpr EnumTable kPunchUnitValues = MakeTable(text::L10N_LBL_PUNCHUNIT, kPunchUnitEntries);
constexpr EnumTable kPostInserterValues = MakeTable(text::L10N_LBL_POSTINSERTER, kPostInserterEntries);
constexpr EnumTable kSaddleUnitValues = MakeTable(text::L10N_LBL_SADDLEUNIT, kSaddleUnitEntries);
constexpr EnumTable kMultiHolePunchValues = MakeTable(text::L10N_LBL_MULTIHOLEPUNCH, kMultiHolePunchEntries);
constexpr EnumTable kRingBinderValues = MakeTable(text::L10N_LBL_RINGBINDER, kRingBinderEntries);
constexpr EnumTable kPaperSourcesValues = MakeTable(text::L10N_LBL_PAPERSOURCES, kPaperSourcesEntries);

// Short names that keep each row of the control table on one line.
constexpr UnitControlKind kChoice = UnitControlKind::Choice;
constexpr UnitControlKind kCheckBox = UnitControlKind::CheckBox;

// The kind follows the size of the value list: units with two entries get a check box, and the
// five with more (multi-folder, stacker, saddle stitcher, punch unit and paper sources) get a
// choice. The option name must match the name part of the controls in the page's layout, and the
// order is the one in which the page binds them.
constexpr UnitControlRow kUnitControlRows[] = {
    {InstalledUnit::MultiFolder, "MULTIFOLDER", kChoice, kMultiFolderValues},
    {InstalledUnit::Stacker, "STACKER", kChoice, kStackerValues},
    {InstalledUnit::CreasingUnit, "CREASINGUNIT", kCheckBox, kCreasingUnitValues},
    {InstalledUnit::TrimUnit, "TRIMUNIT", kCheckBox, kTrimUnitValues},
    {InstalledUnit::SquareFoldUnit, "SQUAREFOLDUNIT", kCheckBox, kSquareFoldUnitValues},
    {InstalledUnit::Binder, "BINDER", kCheckBox, kBinderValues},
    {InstalledUnit::LargePostInserter, "LARGEPOSTINSERTER", kCheckBox, kLargePostInserterValues},
    {InstalledUnit::SaddleStitcher, "SADDLESTITCHER", kChoice, kSaddleStitcherValues},
    {InstalledUnit::EnvelopeUnit, "ENVELOPEUNIT", kCheckBox, kEnvelopeUnitValues},
    {InstalledUnit::ThirdPartyFinisher, "THIRDPARTYFINISHER", kCheckBox, kThirdPartyFinisherValues},
    {InstalledUnit::Stapler, "STAPLER", kCheckBox, kStaplerValues},
    {InstalledUnit::PunchUnit, "PUNCHUNIT", kChoice, kPunchUnitValues},
    {InstalledUnit::PostInserter, "POSTINSERTER", kCheckBox, kPostInserterValues},
    {InstalledUnit::SaddleUnit, "SADDLEUNIT", kCheckBox, kSaddleUnitValues},
    {InstalledUnit::MultiHolePunch, "MULTIHOLEPUNCH", kCheckBox, kMultiHolePunchValues},
    {InstalledUnit::RingBinder, "RINGBINDER", kCheckBox, kRingBinderValues},
    {InstalledUnit::PaperSources, "PAPERSOURCES", kChoice, kPaperSourcesValues},
};

// Every unit of the installed options has its control.
#define INSTALLED_UNIT(name, byte) +1
// Each INSTALLED_UNIT line of the included list expands to +1, and since + binds tighter than ==,
// the row count is compared with the whole sum: 17 rows need 17 units in the list. A unit added
// there stops the build until it has a row here. Only the number is checked, so keep each unit to
// one row by hand.
static_assert(std::size(kUnitControlRows) == 0
#include "settings/record/installed_units.def"
);

// The values have no text rows of their own; only the table's label has one. "False" at index 0
// makes off the default.
constexpr EnumEntry kKeyChainEntries[] = {
    {settings::kNoText, "False", nullptr},
    {settings::kNoText, "True", nullptr},
};
// Metric is at index 0 and so is the default.
constexpr EnumEntry kMeasureUnitEntries[] = {
    {text::L10N_OPT_MEASUREUNIT_METRIC, "Metric", nullptr},
    {text::L10N_OPT_MEASUREUNIT_IMPERIAL, "Imperial", nullptr},
};
// Eleven entries: gm2 at index 0 is the default, kg1 to kg4 take indexes 1 to 4 and lb1 to lb6
// take 5 to 10.
constexpr EnumEntry kWeightUnitEntries[] = {
    {text::L10N_OPT_WEIGHTUNIT_GM2, "gm2", nullptr}, {text::L10N_OPT_WEIGHTUNIT_KG1, "kg1", nullptr},
    {text::L10N_OPT_WEIGHTUNIT_KG2, "kg2", nullptr}, {text::L10N_OPT_WEIGHTUNIT_KG3, "kg3", nullptr},
    {text::L10N_OPT_WEIGHTUNIT_KG4, "kg4", nullptr}, {text::L10N_OPT_WEIGHTUNIT_LB1, "lb1", nullptr},
    {text::L10N_OPT_WEIGHTUNIT_LB2, "lb2", nullptr}, {text::L10N_OPT_WEIGHTUNIT_LB3, "lb3", nullptr},
    {text::L10N_OPT_WEIGHTUNIT_LB4, "lb4", nullptr}, {text::L10N_OPT_WEIGHTUNIT_LB5, "lb5", nullptr},
    {text::L10N_OPT_WEIGHTUNIT_LB6, "lb6", nullptr},
};
// Language names carry no text row, so they have no entry in the localised texts.
constexpr EnumEntry kLanguageEntries[] = {
    {settings::kNoText, "English", nullptr},
    {settings::kNoText, "German", nullptr},
    {settings::kNoText, "French", nullptr},
    {settings::kNoText, "Italian", nullptr},
    {settings::kNoText, "Spanish", nullptr},
    {settings::kNoText, "TraditionalChinese", nullptr},
    {settings::kNoText, "SimplifiedChinese", nullptr},
    {settings::kNoText, "Korean", nullptr},
};
// Languages from the language file are numbered from kFirstFileLanguageIndex, directly after the
// built-in ones. With the eight entries above, indexes 0 to 7 are built in and 8 is the first from
// the file. Adding a built-in language means raising that constant too, or the two ranges would
// overlap.
static_assert(std::size(kLanguageEntries) == settings::kFirstFileLanguageIndex);
// kDefaultSnmpSecurityLevel is an index into this list, so reordering the entries would also
// change the default.
constexpr EnumEntry kSnmpSecurityLevelEntries[] = {
    {text::L10N_OPT_SNMPV3SECURITYLEVEL_NOADMISSION, "NoAdmission", nullptr},
    {text::L10N_OPT_SNMPV3SECURITYLEVEL_AUTH, "Auth", nullptr},
    {text::L10N_OPT_SNMPV3SECURITYLEVEL_AUTHPRIV, "AuthPriv", nullptr},
};
constexpr EnumEntry kSnmpVersionEntries[] = {
    {text::L10N_OPT_SNMPVERSION_V12, "V12", nullptr},
    {text::L10N_OPT_SNMPVERSION_V3, "V3", nullptr},
};

}  // namespace

// The span views the static array without copying it, so it stays valid for the whole run of the
// program.
std::span<const UnitControlRow> UnitControlRows() { return kUnitControlRows; }

// The header's extern declarations give these constants external linkage; a const at namespace
// scope would otherwise be private to this source file.
const settings::EnumTable kKeyChainValues = MakeTable(text::L10N_LBL_KEYCHAIN, kKeyChainEntries);
const settings::EnumTable kMeasureUnitValues = MakeTable(text::L10N_LBL_MEASUREUNIT, kMeasureUnitEntries);
const settings::EnumTable kWeightUnitValues = MakeTable(text::L10N_LBL_WEIGHTUNIT, kWeightUnitEntries);
// The 0 is the usual default index, written out only because the keyword comes after it in the
// parameter list. This is the one table here that has a keyword.
const settings::EnumTable kLanguageValues = MakeTable(text::L10N_LBL_LANGUAGE, kLanguageEntries, 0, "LanguageVersion");
// Unlike the other tables, this one takes its default from a named constant rather than from index
// 0.
const settings::EnumTable kSnmpSecurityLevelValues =
    MakeTable(text::L10N_LBL_SNMPV3SECURITYLEVEL, kSnmpSecurityLevelEntries, kDefaultSnmpSecurityLevel);
// With no default given, index 0 applies, which is V12.
const settings::EnumTable kSnmpVersionValues = MakeTable(text::L10N_LBL_SNMPVERSION, kSnmpVersionEntries);

}  // namespace kestrum
