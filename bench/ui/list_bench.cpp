// The list control with 10,000 rows, as the page-specific list can grow:
// sorting the model by a text and a number column, fitting a column to its
// cells, and sorting then repainting the shown list. The window timings
// need a display (run under xvfb-run); without one only the model's sort
// is timed.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <string>

#include "ui/controls/list/list_ctrl.h"
#include "ui/controls/model/list_model.h"

namespace {

constexpr int kRows = 10000;

// Measures as a proportional font would, without a window.
class QuietHost final : public kestrum::ListModelHost {
public:
    int MeasureTextWidth(const std::wstring& text) override { return 7 * static_cast<int>(text.size()); }
    int FontPixelHeight() override { return 13; }
    int ClientWidth() override { return 480; }
    int ClientHeight() override { return 360; }
    int NativeHeaderHeight() override { return 24; }
    bool ThemedGlyphs() override { return true; }
    int DropButtonWidth() override { return 16; }
    kestrum::ListColour WindowColour() override { return {255, 255, 255, 255, true}; }
    void Repaint(bool, const kestrum::ListRect*) override {}
    void ApplyScrollbar(kestrum::ListOrientation, int, int, int) override {}
    int WindowScrollPos(kestrum::ListOrientation) override { return 0; }
    int WindowScrollThumb(kestrum::ListOrientation) override { return 0; }
    int WindowScrollRange(kestrum::ListOrientation) override { return 0; }
    void PostSelectionChanged() override {}
    void CheckToggled(int, int) override {}
};

// Page names in a scrambled order, with numbers that sort otherwise than
// their texts.
std::wstring PageText(int row) { return L"Page " + std::to_wstring((row * 7919) % kRows) + L" Tray"; }
std::wstring NumberText(int row) { return std::to_wstring((row * 104729) % 99991) + L" mm"; }

void Fill(kestrum::ListModel& list) {
    kestrum::DwCcListCtrlUpdateGuard guard(&list);
    list.AppendColumn(L"Pages", kestrum::DwCcListAlignment::Left, false);
    list.AppendColumn(L"Width", kestrum::DwCcListAlignment::Right, false);
    list.SetColumnCompareMode(1, kestrum::DwCcListCompareMode::Number);
    for (int row = 0; row < kRows; ++row) {
        list.AppendRow(nullptr);
        list.SetCellText(row, 0, PageText(row));
        list.SetCellText(row, 1, NumberText(row));
        if (row % 3 == 0) list.SelectRow(row, kestrum::kSelectRow, false);
    }
}

void BM_SortTenThousandRows(benchmark::State& state) {
    QuietHost host;
    kestrum::ListModel list{host};
    Fill(list);
    const int column = static_cast<int>(state.range(0));
    bool descending = false;
    for (auto _ : state) {
        list.SortByColumn(column, descending, nullptr);
        descending = !descending;
    }
    benchmark::DoNotOptimize(list.GetRowValue(0));
}
BENCHMARK(BM_SortTenThousandRows)->Arg(0)->Arg(1)->ArgName("column")->Unit(benchmark::kMillisecond);

// The shown list in a frame; every run sorts the other way and paints.
struct ShownList {
    ShownList() {
        frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(480, 360));
        list = new kestrum::DwCcListCtrl;
        list->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "list");
        Fill(*list);
        list->SetColumnWidth(0, 200);
        list->SetColumnWidth(1, 120);
        frame->Show();
        wxTheApp->Yield();
    }
    ~ShownList() { frame->Destroy(); }

    wxFrame* frame;
    kestrum::DwCcListCtrl* list;
};

void BM_SortAndRedrawTenThousandRows(benchmark::State& state) {
    ShownList shown;
    bool descending = false;
    for (auto _ : state) {
        shown.list->SortByColumn(0, descending, nullptr);
        shown.list->Update();
        descending = !descending;
    }
}

void BM_RedrawTenThousandRows(benchmark::State& state) {
    ShownList shown;
    shown.list->ScrollToRow(kRows / 2);
    for (auto _ : state) {
        shown.list->Refresh();
        shown.list->Update();
    }
}

void BM_FitColumnToTenThousandRows(benchmark::State& state) {
    ShownList shown;
    for (auto _ : state) shown.list->SetColumnWidth(0, -1);
    benchmark::DoNotOptimize(shown.list->GetColumnWidth(0));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    const bool shown = wxEntryStart(wxArgc, argv) && wxTheApp->CallOnInit();
    if (shown) {
        for (auto [name, function] : {std::pair{"BM_SortAndRedrawTenThousandRows", &BM_SortAndRedrawTenThousandRows},
                                      std::pair{"BM_RedrawTenThousandRows", &BM_RedrawTenThousandRows},
                                      std::pair{"BM_FitColumnToTenThousandRows", &BM_FitColumnToTenThousandRows}}) {
            benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (shown) wxEntryCleanup();
    return 0;
}
