// Times the migration of a settings record from the current and a legacy schema, and the schema's description.
#include <benchmark/benchmark.h>

#include <string>

#include "settings/defaults/default_record.h"
#include "settings/migration/migration.h"
#include "settings/record/core_data.h"
#include "settings/schema/schema_description.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/base64.h"
#include "settings/util/hex.h"

namespace {

using settings::CoreData;

// The current description under the signature of a schema whose trays are
// renumbered, so every field goes through its converter and the page
// exceptions through the renumbering.
std::string LegacyTrayDescription() {
    std::string text = settings::SchemaDescriptionText();
    const std::string current = settings::IntegerToHex(settings::SchemaSignature());
    text.replace(text.find(current), current.size(), "70244905");
    return settings::Base64EncodeString(text);
}

void MigrateBy(benchmark::State& state, const std::string& description) {
    const CoreData& old = settings::DefaultCoreData();
    for (auto _ : state) {
        CoreData record = settings::DefaultCoreData();
        benchmark::DoNotOptimize(settings::MigrateCoreData(record, old.Bytes(), settings::kCoreDataSize, description));
        benchmark::ClobberMemory();
    }
}

void BM_MigrateCoreDataCurrentSchema(benchmark::State& state) { MigrateBy(state, settings::SchemaDescription()); }

void BM_MigrateCoreDataLegacyTraySchema(benchmark::State& state) { MigrateBy(state, LegacyTrayDescription()); }

void BM_MigrateAndValidateCoreData(benchmark::State& state) {
    const std::string description = settings::SchemaDescription();
    const CoreData& old = settings::DefaultCoreData();
    for (auto _ : state) {
        CoreData record = settings::DefaultCoreData();
        benchmark::DoNotOptimize(
            settings::MigrateAndValidateCoreData(record, old.Bytes(), settings::kCoreDataSize, description));
        benchmark::ClobberMemory();
    }
}

void BM_SchemaDescription(benchmark::State& state) {
    for (auto _ : state) {
        std::string description = settings::SchemaDescription();
        benchmark::DoNotOptimize(description.data());
    }
}

}  // namespace

BENCHMARK(BM_MigrateCoreDataCurrentSchema)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MigrateCoreDataLegacyTraySchema)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MigrateAndValidateCoreData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchemaDescription)->Unit(benchmark::kMicrosecond);
