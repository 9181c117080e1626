// user_merge: measures the merge of one user-table answer of 50,000 item rows into the item list, once into an empty list and once into a list that already holds a row of every id (each replaced).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRun.h"
#include "platform/codec/Json.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"

namespace kingdom {
namespace {

constexpr int32_t AnswerRows = 50000;

engine::JsonValue ItemAnswer(int32_t rows)
{
    engine::JsonValue answer = engine::JsonValue::object();
    for (int32_t i = 0; i < rows; ++i) {
        answer[std::to_string(i)] = {{"item_id", std::to_string(i + 1)}, {"count", "3"}};
    }
    return answer;
}

// range(0): 0 merges into an empty list, 1 into a list holding a row of each answer id.
void BM_UserItemMerge(benchmark::State& state)
{
    const engine::JsonValue answer = ItemAnswer(AnswerRows);
    const bool held = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        User::ResetUserData();
        if (held) {
            User::ApplyAnswer(User::Type::Item, &answer, false);
        }
        state.ResumeTiming();
        User::ApplyAnswer(User::Type::Item, &answer, true);
        benchmark::DoNotOptimize(User::Item());
    }
    state.counters["rows"] = static_cast<double>(User::Item() ? User::Item()->size() : 0);
    User::ResetUserData();
}
BENCHMARK(BM_UserItemMerge)->Arg(0)->Arg(1)->ArgName("held")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kingdom

int main(int argc, char** argv)
{
    return kingdom::bench::RunBenchmarks(argc, argv);
}
