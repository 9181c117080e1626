// The replay program of a fuzz target where libFuzzer is not used: runs every input file named (or in a folder named) once, in name order, and fails on an input that takes too long.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Well above what any input needs, far below the minutes a hang took.
constexpr auto InputLimit = std::chrono::seconds(5);

std::vector<std::filesystem::path> Inputs(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    inputs.push_back(entry.path());
                }
            }
        } else {
            inputs.push_back(path);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::filesystem::path> inputs = Inputs(argc, argv);
    int slow = 0;
    for (const auto& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto start = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        const auto took = std::chrono::steady_clock::now() - start;
        if (took > InputLimit) {
            std::fprintf(stderr, "too slow: %s took %lld ms\n", path.c_str(),
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
            ++slow;
        }
    }
    std::printf("replayed %zu inputs, %d too slow\n", inputs.size(), slow);
    return inputs.empty() || slow != 0 ? 1 : 0;
}
