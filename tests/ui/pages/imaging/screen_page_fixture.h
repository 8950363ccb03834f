// Test support: the main dialog's Screen page, shown, with the device's
// tone curves as an earlier embedding stored them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "tests/ui/pages/shown_page_fixture.h"
#include "ui/app/device/device_list_records.h"
#include "ui/pages/imaging/screen_panel.h"

namespace testing_support {

class ScreenPageFixture : public ShownPageFixture<kestrum::ScreenPanel> {
protected:
    kestrum::ScreenPanel* ShowScreen() {
        screen = ShowPage("ScreenPanel");
        return screen;
    }
    // The device's tone curves as an earlier embedding stored them.
    void StoreToneCurves(const std::vector<std::string>& names) {
        kestrum::ToneCurves curves(names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            std::snprintf(curves[i].name, sizeof curves[i].name, "%s", names[i].c_str());
        Config(kestrum::PrinterConfigPath("Office"))
            .Write("LastToneCurves", wxString::FromUTF8(kestrum::EncodeToneCurves(curves)));
    }
    void PickText(const char* choice, const wxString& text) const {
        kestrum::PdCcChoice& control = Choice(choice);
        control.SetSelectionNotify(control.FindString(text), true);
    }
    std::string ToneCurve() const { return std::string(settings::GetText<settings::field::ToneCurve>(Live())); }
    std::string OtherToneCurve() const {
        return std::string(settings::GetText<settings::field::OtherToneCurve>(Live()));
    }

    kestrum::ScreenPanel* screen = nullptr;
};

}  // namespace testing_support
