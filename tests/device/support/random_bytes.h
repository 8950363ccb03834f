// Test support: bounded, repeatable random inputs for the parsers, built
// from fragments that matter to them and random bytes.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace device_test {

class RandomBytes {
public:
    explicit RandomBytes(std::uint32_t seed) : engine_(seed) {}

    // Up to `pieces` fragments or single random bytes.
    std::string Mix(const std::vector<std::string_view>& fragments, int pieces) {
        std::string text;
        int count = Below(pieces + 1);
        for (int i = 0; i < count; ++i) {
            if (fragments.empty() || Below(4) == 0) {
                text += static_cast<char>(Below(256));
            } else {
                text += fragments[static_cast<std::size_t>(Below(static_cast<int>(fragments.size())))];
            }
        }
        return text;
    }

    // A copy with a few bytes changed, dropped or repeated.
    std::string Mutate(std::string text) {
        int edits = 1 + Below(4);
        for (int i = 0; i < edits && !text.empty(); ++i) {
            std::size_t at = static_cast<std::size_t>(Below(static_cast<int>(text.size())));
            switch (Below(3)) {
            case 0: text[at] = static_cast<char>(Below(256)); break;
            case 1: text.erase(at, 1); break;
            default: text.insert(at, text.substr(at, 1 + static_cast<std::size_t>(Below(8)))); break;
            }
        }
        return text;
    }

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace device_test
