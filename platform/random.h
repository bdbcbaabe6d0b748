// The game's source of chance. The same seed gives the same draws on every machine; none of them is fit for a secret.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace dwellmix {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    virtual ~Dice() = default;

    /// From `min` up to but not including `max`; `min` when there is no such number. A test may load the dice here.
    virtual int Range(int min, int max);
    /// Evenly spread between the two.
    float Between(float min, float max);
    /// 32 lower-case hexadecimal digits.
    std::string NewGuid();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, int(list.size()))];
    }
    template <class List>
    void Shuffle(List& list) {
        for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

namespace platform {
Dice& Random();
}

}  // namespace dwellmix
