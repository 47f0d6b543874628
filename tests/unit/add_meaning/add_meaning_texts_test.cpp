#include "features/add_meaning/domain/meaning_body_rules.h"
#include "features/add_meaning/presentation/add_meaning_texts.h"

#include <gtest/gtest.h>

using namespace velmora;

// The developer page's overlong body is refused, and only just.
TEST(AddMeaningTexts, OverlongSampleIsOneOverTheLimit)
{
    const QString sample = AddMeaningTexts::devOverlongSample();
    EXPECT_TRUE(validateMeaningBody(sample).has_value());
    EXPECT_FALSE(validateMeaningBody(sample.chopped(1)).has_value());
    EXPECT_EQ(sample.count(QChar(0x3042)), sample.size());
}
