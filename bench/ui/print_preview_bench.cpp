// The print preview after one option change: composed for a key the cache
// does not hold (cold), and found in the cache when the option is toggled
// back and forth (cached). Needs no display.
#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/app/resources/xml_resources.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/preview/print_preview.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

const wxSize kPanelBox(260, 220);

settings::CoreData FinishedBooklet() {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::Layout>(record, values::Layout::kBooklet);
    settings::Set<field::Duplex>(record, 1);
    settings::Set<field::Stitch>(record, values::Stitch::k2Positions);
    settings::Set<field::Punch>(record, values::Punch::k2Holes);
    return record;
}

// Every iteration changes the custom width, which is part of the key, so
// that no picture is found and the preview is composed anew.
void BM_PrintPreviewCold(benchmark::State& state) {
    settings::CoreData record = FinishedBooklet();
    std::uint32_t width = 1000000;
    wxImage out;
    for (auto _ : state) {
        settings::Set<field::CustomPageSizeWidth>(record, ++width);
        benchmark::DoNotOptimize(kestrum::ComposePrintPreview(out, record, kPanelBox));
    }
}
BENCHMARK(BM_PrintPreviewCold)->Unit(benchmark::kMillisecond);

// Duplex toggled: both pictures are held after the first two iterations.
void BM_PrintPreviewCached(benchmark::State& state) {
    settings::CoreData record = FinishedBooklet();
    wxImage out;
    std::uint8_t duplex = 0;
    for (auto _ : state) {
        duplex ^= 1;
        settings::Set<field::Duplex>(record, duplex);
        benchmark::DoNotOptimize(kestrum::ComposePrintPreview(out, record, kPanelBox));
    }
}
BENCHMARK(BM_PrintPreviewCached)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    wxInitializer toolkit;
    if (!toolkit.IsOk()) return 1;
    wxImage::AddHandler(new wxPNGHandler);
    wxXmlResource::Get()->AddHandler(new kestrum::wxImageXmlHandler);
    kestrum::InitImageXmlResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
