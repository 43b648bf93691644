#pragma once

#include <cstdint>
#include <random>

// Where a session's choices come from: a seeded generator in the test, the
// fuzzer's bytes in the fuzz target.
class ChoiceSource {
public:
    virtual ~ChoiceSource() = default;
    // A number from 0 to n - 1.
    virtual unsigned below(unsigned n) = 0;
    // True once the source has nothing more to say; a session then ends.
    virtual bool exhausted() const = 0;
};

class SeededChoices : public ChoiceSource {
public:
    explicit SeededChoices(std::uint64_t seed) : m_generator(seed) {}
    unsigned below(unsigned n) override { return static_cast<unsigned>(m_generator() % n); }
    bool exhausted() const override { return false; }

private:
    std::mt19937_64 m_generator; // the same sequence on every platform, unlike the distributions
};
