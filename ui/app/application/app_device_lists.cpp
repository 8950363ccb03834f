// The device's paper catalogue and tone curves as the application keeps
// them in the printer's group of the user's configuration, and the
// description of the output paper.
#include <functional>
#include <optional>
#include <string>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "ui/app/application/printer_driver_app.h"
#include "ui/app/bindings/tone_curve_choice.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/engine/models/paper_description.h"
#include "ui/app/toolkit/device_wait_cursor.h"

namespace kestrum {

namespace {

namespace field = settings::field;

template <class List>
std::optional<List> ReadStored(wxConfigBase& config, const char* key,
                               std::optional<List> (*decode)(const std::string&)) {
    wxString text;
    if (!config.Read(key, &text)) return std::nullopt;
    return decode(std::string(text.utf8_str()));
}

// Keeps a tone-curve choice in step with the application's curves; it goes
// with the choice.
class ToneCurveChoiceObserver final : public SettingsObserver {
public:
    ToneCurveChoiceObserver(DeviceListsApp& app, BoundChoice& choice) : app_(app), choice_(choice) {}

    void GetOwnerWindows(std::vector<WindowRef>& windows) const override { windows.push_back(&choice_.ChoiceWindow()); }
    void Notify(int flags, const ObservedValues*) override {
        if (flags != 0 && (flags & change_flags::kValueChanged) == 0) return;
        const ToneCurves& curves = app_.GetToneCurves();
        if (!ToneCurveItemsMatch(choice_, settings::kToneCurveValues, curves))
            RefillToneCurveItems(choice_, settings::kToneCurveValues, curves);
    }

private:
    DeviceListsApp& app_;
    BoundChoice& choice_;
};

void WriteStored(wxConfigBase* config, const char* key, const std::string& text) {
    if (config != nullptr) config->Write(key, wxString::FromUTF8(text.c_str()));
}

// An empty list is taken from the stored value; when nothing was ever
// stored, `fetch` asks the device, once per embedding. A device that does
// not answer gives the empty list, stored like any other, so that no later
// embedding waits on it again: from then on only the gather buttons ask.
template <class List>
void LoadOnFirstUse(wxConfigBase* config, const char* key, std::optional<List> (*decode)(const std::string&),
                    List& list, bool& fetched, const std::function<bool()>& fetch) {
    if (!list.empty() || config == nullptr) return;
    if (config->HasEntry(key)) {
        if (std::optional<List> stored = ReadStored(*config, key, decode)) list = std::move(*stored);
    } else if (!fetched) {
        fetched = true;
        if (!fetch()) WriteStored(config, key, std::string());
    }
}

}  // namespace

const PaperNames& PrinterDriverApp::GetLastPaperNames() {
    LoadOnFirstUse(GetConfig(false), kLastPaperNamesKey, &DecodePaperNames, paperNames_, paperNamesAsked_, [this] {
        const DeviceWaitCursor waiting;
        return RefreshLastPaperNames();
    });
    return paperNames_;
}

bool PrinterDriverApp::RefreshLastPaperNames() {
    wxConfigBase* config = GetConfig(false);
    if (config == nullptr) return false;
    // The hidden marks, also when the stored list was not read yet.
    PaperNames old = paperNames_;
    if (old.empty()) old = ReadStored(*config, kLastPaperNamesKey, &DecodePaperNames).value_or(PaperNames());
    PaperNames fresh;
    if (!deviceLink_.QueryPaperNames(fresh)) return false;
    CarryHiddenMarks(old, fresh);
    paperNames_ = std::move(fresh);
    StorePaperNames();
    return true;
}

void PrinterDriverApp::SetPaperNameShown(const std::string& name, bool shown) {
    if (name.empty()) return;
    for (device::PaperNameEntry& paper : paperNames_) {
        if (name != paper.name) continue;
        const std::uint8_t hidden = shown ? 0 : 1;
        if (paper.userFlag == hidden) return;
        paper.userFlag = hidden;
        StorePaperNames();
        return;
    }
}

void PrinterDriverApp::StorePaperNames() {
    WriteStored(GetConfig(false), kLastPaperNamesKey, EncodePaperNames(paperNames_));
    const ChangedFields choices = {
        engine_.FieldAddress<field::InputSlotPaperName>(), engine_.FieldAddress<field::PerfectBindPaperName>(),
        engine_.FieldAddress<field::FrontCoverPaperName>(), engine_.FieldAddress<field::BackCoverPaperName>(),
        engine_.FieldAddress<field::PageSpecificTrays>()};
    engine_.NotifyChanges(choices, change_flags::kValueListChanged);
}

const ToneCurves& PrinterDriverApp::GetToneCurves() {
    LoadOnFirstUse(GetConfig(false), kLastToneCurvesKey, &DecodeToneCurves, toneCurves_, toneCurvesAsked_, [this] {
        const DeviceWaitCursor waiting;
        return RefreshToneCurves();
    });
    return toneCurves_;
}

bool PrinterDriverApp::RefreshToneCurves() {
    wxConfigBase* config = GetConfig(false);
    if (config == nullptr) return false;
    ToneCurves fresh;
    if (!deviceLink_.QueryToneCurves(fresh)) return false;
    toneCurves_ = std::move(fresh);
    WriteStored(config, kLastToneCurvesKey, EncodeToneCurves(toneCurves_));
    const ChangedFields curve = {engine_.FieldAddress<field::ToneCurve>()};
    engine_.NotifyChanges(curve);
    return true;
}

void PrinterDriverApp::BindToneCurveChoice(BoundChoice* choice, const void* toneCurveField, const char* valueName) {
    if (choice == nullptr) return;
    engine_.AddFieldObserver(toneCurveField, std::make_shared<ToneCurveChoiceObserver>(*this, *choice));
    SelectToneCurveItem(choice, GetToneCurves(), valueName);
}

std::u16string PrinterDriverApp::DescribePaper(const settings::CoreData* record, std::int32_t part) {
    const PaperList& papers = GetPaperList();
    return kestrum::DescribePaper(record != nullptr ? *record : engine_.Live(), papers, language_, measureUnit_, part);
}

}  // namespace kestrum
