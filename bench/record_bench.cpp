// Times the validation of a settings record and its text form, both ways and from a legacy text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/record/core_data_fields.h"
#include "settings/text_form/text_form_reader.h"
#include "settings/text_form/text_form_writer.h"

namespace {

using settings::CoreData;

// A record that passes: validation tests every field and repairs nothing.
void BM_ValidateCoreDataValid(benchmark::State& state) {
    CoreData record = settings::DefaultCoreData();
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings::ValidateCoreData(record));
        benchmark::ClobberMemory();
    }
}

// Every number and enumeration out of range: each field is repaired.
void BM_ValidateCoreDataBroken(benchmark::State& state) {
    CoreData broken = settings::DefaultCoreData();
    for (const settings::FieldInfo& f : settings::kCoreDataFields)
        if (f.kind != settings::FieldKind::A) settings::WriteFieldBits(broken, f, 0xFFFFFFFF);
    for (auto _ : state) {
        CoreData record = broken;
        benchmark::DoNotOptimize(settings::ValidateCoreData(record));
        benchmark::ClobberMemory();
    }
}

void BM_CoreDataToText(benchmark::State& state) {
    const CoreData& record = settings::DefaultCoreData();
    for (auto _ : state) {
        std::string text = settings::CoreDataToText(record);
        benchmark::DoNotOptimize(text.data());
    }
}

void BM_CoreDataFromText(benchmark::State& state) {
    const std::string text = settings::CoreDataToText(settings::DefaultCoreData());
    CoreData record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings::CoreDataFromText(text, record));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// A text without BookletBlankInsertion: its page exceptions are decoded,
// renumbered and encoded again.
void BM_CoreDataFromLegacyText(benchmark::State& state) {
    std::string text = settings::CoreDataToText(settings::DefaultCoreData());
    const std::size_t line = text.find("BookletBlankInsertion=");
    text.erase(line, text.find('\n', line) + 1 - line);
    CoreData record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings::CoreDataFromText(text, record));
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_ValidateCoreDataValid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidateCoreDataBroken)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoreDataToText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoreDataFromText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoreDataFromLegacyText)->Unit(benchmark::kMicrosecond);
