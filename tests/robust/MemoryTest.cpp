// Ten games in one process: from the second on, each ends with the memory that the second ended with.

#include "playtest/Playtest.h"

#include <gtest/gtest.h>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace lf::playtest {
namespace {

// The bytes that the program holds from the heap, whichever allocator serves it.
std::size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST(MemoryTest, TenGamesInOneProcessHoldNoMoreThanTwo)
{
    // The monkey's route from the title leads through the credits, the tutorial and into the first stage.
    const Options game{.seed = 1, .frames = 6000, .monkey = true};
    std::vector<std::size_t> heap;
    for (int run = 1; run <= 10; ++run) {
        const Report report = playtest::Run(game);
        ASSERT_TRUE(report.errors.empty()) << report.errors.front();
        ASSERT_GE(report.scenes.size(), 4u);
        heap.push_back(HeapInUse());
    }
    // A few hundred bytes come and go with the allocator's own book-keeping; a lost scene holds megabytes.
    constexpr std::size_t kSlack = 8 * 1024;
    EXPECT_LE(heap[9], heap[1] + kSlack)
        << "after game 2: " << heap[1] << " bytes, after game 10: " << heap[9];
}

} // namespace
} // namespace lf::playtest
