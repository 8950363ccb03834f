// Times the CRC-32 over a whole settings record.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "settings/record/core_data.h"
#include "settings/util/crc32.h"

namespace {

// One pass over a record-sized block, as the favourite and record checks do.
void BM_Crc32UpdateRecordSize(benchmark::State& state) {
    std::vector<std::uint8_t> bytes(settings::kCoreDataSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    for (auto _ : state) {
        settings::Crc32Accumulator crc{0xFFFFFFFF};
        crc.Update(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(crc.state);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(BM_Crc32UpdateRecordSize)->Unit(benchmark::kMicrosecond);
