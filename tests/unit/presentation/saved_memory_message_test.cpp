/*
 * Checks that the count is followed by つ up to nine and by 個 from ten, in plain digits without a
 * thousands separator.
 */
#include "core/presentation/saved_memory_message.h"

#include <gtest/gtest.h>

TEST(SavedMemoryMessage, CountsWithTsuToNineAndKoFromTen)
{
    const struct {
        int count;
        const char* text;
    } cases[] = {
        {1, "1つ目の記憶を綴じた"},
        {9, "9つ目の記憶を綴じた"},
        {10, "10個目の記憶を綴じた"},
        {11, "11個目の記憶を綴じた"},
        {1234, "1234個目の記憶を綴じた"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velmora::savedMemoryMessage(c.count), QString::fromUtf8(c.text)) << c.count;
}
