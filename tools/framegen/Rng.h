#pragma once

#include <cstdint>

// Deterministic random numbers for the artwork: the same design file must give the same
// picture on every machine, which the standard distributions do not promise.
class Rng
{
public:
    explicit Rng(std::uint64_t seed)
        : state(seed)
    {}

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

    int below(int n) { return n > 0 ? int(next() % std::uint64_t(n)) : 0; }

private:
    std::uint64_t state;
};
