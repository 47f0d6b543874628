/*
 * Checks the length and blankness rules for a meaning's text, and the draft object that applies
 * them while the user types. The rule functions are called directly with boundary values. The
 * draft is driven through onBodyChanged, selectMood and adoptLoadedMood, with signal spies
 * counting notifications, so a test fails on a superfluous signal as well as on a wrong value.
 */
#include "features/add_meaning/domain/add_meaning_errors.h"
#include "features/add_meaning/domain/meaning_body_rules.h"
#include "features/add_meaning/presentation/add_meaning_draft.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(MeaningBodyRules, LengthIsCountedAfterTrimmingInCodeUnits)
{
    const QString tooLong = QStringLiteral("5000文字以内で入力してください");
    struct Case {
        const char* name;
        QString text;
        bool ok;
    };
    const QString emoji = QString::fromUtf8("😀"); // two UTF-16 code units
    // Both sides of the limit are covered. The padded text is 5006 units long but 5000 after
    // trimming, so it passes; 2501 emoji at two units each make 5002 and fail. Empty text passes
    // because blankness is left to normaliseMeaningInput.
    const std::vector<Case> cases = {
        {"exactly 5000", QString(5000, QLatin1Char('a')), true},
        {"5001", QString(5001, QLatin1Char('a')), false},
        {"5000 inside white space", QStringLiteral("  \n") + QString(5000, u'あ') + QStringLiteral("\n\t "), true},
        {"2500 emoji are 5000 units", emoji.repeated(2500), true},
        {"2501 emoji are 5002 units", emoji.repeated(2501), false},
        {"empty", QString(), true},
    };
    for (const Case& c : cases) {
        const std::optional<QString> error = validateMeaningBody(c.text);
        EXPECT_EQ(!error.has_value(), c.ok) << c.name;
        if (error) {
            EXPECT_EQ(*error, tooLong) << c.name;
        }
    }
}

TEST(MeaningBodyRules, NormalisingRefusesOnlyWhenBothAreBlank)
{
    // U+3000 is the full-width space of Japanese text. It has to be trimmed like the ASCII ones,
    // or a body that looks empty would be accepted.
    EXPECT_THROW(
        (void)normaliseMeaningInput(QStringLiteral(" \n\u3000\t"), QStringLiteral(" ")), EmptyMeaningInputError);
    const NormalisedMeaningInput moodOnly = normaliseMeaningInput(QStringLiteral(" \n "), QStringLiteral(" calm "));
    EXPECT_EQ(moodOnly.body, QString());
    EXPECT_EQ(moodOnly.mood, QStringLiteral("calm"));
    const NormalisedMeaningInput words = normaliseMeaningInput(QStringLiteral("\n海 \n"), QString());
    EXPECT_EQ(words.body, QStringLiteral("海"));
    try {
        (void)normaliseMeaningInput({}, {});
    } catch (const AddMeaningSaveError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("気持ちか言葉を入れてください"));
    }
}

TEST(AddMeaningDraft, DiaryModeStaysOnOnceALineBreakWasTyped)
{
    AddMeaningDraft draft;
    QSignalSpy diary(&draft, &AddMeaningDraft::diaryModeChanged);
    draft.onBodyChanged(QStringLiteral("海"));
    EXPECT_FALSE(draft.diaryMode());
    draft.onBodyChanged(QStringLiteral("海\n"));
    EXPECT_TRUE(draft.diaryMode());
    draft.onBodyChanged(QStringLiteral("海"));
    draft.onBodyChanged(QString());
    EXPECT_TRUE(draft.diaryMode());
    // Four edits give one signal: the mode latches at the first line break, and neither deleting
    // that break nor clearing the text sets it back.
    EXPECT_EQ(diary.count(), 1);
}

TEST(AddMeaningDraft, HasBodyFollowsTheTrimmedText)
{
    AddMeaningDraft draft(QStringLiteral("happy"));
    QSignalSpy flips(&draft, &AddMeaningDraft::hasBodyChanged);
    EXPECT_FALSE(draft.hasBody()); // a mood alone is no body
    draft.onBodyChanged(QStringLiteral("  \n "));
    EXPECT_FALSE(draft.hasBody());
    draft.onBodyChanged(QStringLiteral("  \n a"));
    EXPECT_TRUE(draft.hasBody());
    draft.onBodyChanged(QStringLiteral("  \n ab"));
    draft.onBodyChanged(QStringLiteral(" "));
    EXPECT_FALSE(draft.hasBody());
    // Of the four edits, two flip the state: gaining "a" and going back to a single space. Blank
    // to blank and "a" to "ab" stay silent.
    EXPECT_EQ(flips.count(), 2);
    draft.onBodyChanged(QStringLiteral("\n 夕焼け \n"));
    EXPECT_EQ(draft.bodyToSave(), QStringLiteral("夕焼け"));
}

TEST(AddMeaningDraft, LengthErrorIsShownOnValidateAndClearedByTyping)
{
    AddMeaningDraft draft;
    draft.onBodyChanged(QString(5001, QLatin1Char('x')));
    EXPECT_TRUE(draft.bodyError().isEmpty()); // typing past the limit is not blocked
    // Validation both returns the verdict and stores the message that bodyError shows.
    EXPECT_FALSE(draft.validateBody());
    EXPECT_EQ(draft.bodyError(), QStringLiteral("5000文字以内で入力してください"));
    // Created after the error was set, so the spy counts its clearing and not its appearance.
    QSignalSpy errors(&draft, &AddMeaningDraft::bodyErrorChanged);
    // At 5002 units the text is still too long, yet the message goes away: an edit clears the
    // error without checking the length again.
    draft.onBodyChanged(QString(5002, QLatin1Char('x')));
    EXPECT_TRUE(draft.bodyError().isEmpty());
    EXPECT_EQ(errors.count(), 1);
    draft.onBodyChanged(QString(4000, QLatin1Char('x')));
    EXPECT_TRUE(draft.validateBody());
}

TEST(AddMeaningDraft, StoredMoodNeverOverridesTheUsersChoice)
{
    struct Case {
        const char* name;
        QString chosenFirst;
        QString loaded;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"nothing chosen", {}, QStringLiteral("tear"), QStringLiteral("tear")},
        {"chosen before the load", QStringLiteral("funny"), QStringLiteral("tear"), QStringLiteral("funny")},
        {"no stored mood", {}, {}, {}},
    };
    for (const Case& c : cases) {
        AddMeaningDraft draft;
        // An empty choice on a fresh draft does not count as choosing, which is why the first case
        // still takes the stored "tear".
        draft.selectMood(c.chosenFirst);
        draft.adoptLoadedMood(c.loaded);
        EXPECT_EQ(draft.selectedMood(), c.expected) << c.name;
    }
}

TEST(AddMeaningDraft, SelectingTheSameMoodChangesNothing)
{
    AddMeaningDraft draft(QStringLiteral("calm"));
    QSignalSpy moods(&draft, &AddMeaningDraft::selectedMoodChanged);
    draft.selectMood(QStringLiteral("calm"));
    EXPECT_EQ(moods.count(), 0);
    // An empty mood clears the selection, and that is a real change with its own signal.
    draft.selectMood(QString());
    EXPECT_EQ(draft.selectedMood(), QString());
    EXPECT_EQ(moods.count(), 1);
}

} // namespace
