// The model list of one manufacturer read from an INF of 10,000, 30,000 and
// 100,000 models, every tenth of them a repeat of an earlier one, as the
// model page reads it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "installer/inf/inf_models.h"

namespace {

std::filesystem::path WriteModelsInf(std::int64_t models) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("inf_models_bench_" + std::to_string(::getpid()) + ".inf");
    std::ofstream inf(path, std::ios::binary);
    inf << "[Version]\nSignature=\"$Windows NT$\"\nClass=Printer\n\n[Manufacturer]\nAcme = Acme, NTamd64\n\n"
           "[Acme.NTamd64]\n";
    for (std::int64_t i = 0; i < models; ++i) {
        const std::int64_t number = i % 10 == 9 ? i - 5 : i;
        inf << "\"Acme Model " << number << "\" = ACME_" << i << '\n';
    }
    return path;
}

void BM_ReadModels(benchmark::State& state) {
    const std::filesystem::path path = WriteModelsInf(state.range(0));
    const std::u16string infPath = path.u16string();
    std::size_t listed = 0;
    for (auto _ : state) {
        const auto models = installer::ReadModels(infPath, u"Acme.NTamd64");
        listed = models ? models->size() : 0;
        benchmark::DoNotOptimize(listed);
    }
    state.counters["models listed"] = static_cast<double>(listed);
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_ReadModels)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
