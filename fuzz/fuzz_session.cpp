// Whole sessions of the window driven by the fuzzer's bytes, each action
// checked by the session test's oracle.
#include "random_session.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class ByteChoices : public ChoiceSource {
public:
    ByteChoices(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // Takes one byte, or two joined high byte first when n exceeds 256, then reduces modulo n:
    // bytes 1 and 2 with n 1000 give 258.
    unsigned below(unsigned n) override
    {
        unsigned value = next();
        if (n > 256)
            value = value << 8 | next();
        return value % n;
    }
    bool exhausted() const override { return m_at >= m_size; }

private:
    // Past the end every byte reads as 0, so choices stay defined after the data is used up.
    unsigned next() { return m_at < m_size ? m_data[m_at++] : 0; }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteChoices choices(data, size);
    SessionRunner runner(choices);
    // Runs at most eight sessions and stops early once the bytes are used up. A failed session
    // prints the runner's failure and aborts, which the fuzzer reports as a crash.
    for (int session = 0; session < 8 && !choices.exhausted(); ++session) {
        if (!runner.runSession(static_cast<int>(choices.below(200)))) {
            std::fprintf(stderr, "%s\n", runner.failure().c_str());
            std::abort();
        }
    }
    return 0;
}
