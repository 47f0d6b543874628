/*
 * Runs two tables of strings through the title code. The first pins normalizeBookTitle, which
 * trims, cuts to at most 40 UTF-16 units and gives nullopt when nothing is left. The second pins
 * how titleTagGlyphs splits a title into glyphs and which stance each one gets. Neither test needs
 * a database or an event loop, so the cases do not depend on each other.
 */
#include "core/reading/book_title.h"
#include "features/custom_book/domain/title_tag_glyphs.h"

#include <gtest/gtest.h>
#include <optional>

namespace velmora {
namespace {

TEST(BookTitleTest, NormalisesByTheTitleRule)
{
    const QString forty = QString(40, QLatin1Char('a'));
    const QString smile = QStringLiteral("😀"); // two UTF-16 code units
    // Length counts UTF-16 units, not visible characters. After 38 letters the emoji fills units
    // 39 and 40 and stays; after 39 it would need units 40 and 41, so it goes whole and 39 letters
    // are left.
    const struct {
        const char* name;
        QString text;
        std::optional<QString> title;
    } cases[] = {
        {"empty", QString(), std::nullopt},
        {"spaces only", QStringLiteral("   "), std::nullopt},
        {"ideographic spaces and newlines", QStringLiteral("\u3000\n\t\u3000"), std::nullopt},
        {"trimmed", QStringLiteral("  夏の旅  "), QStringLiteral("夏の旅")},
        {"inner spaces kept", QStringLiteral("a  b"), QStringLiteral("a  b")},
        {"45 characters", QString(45, QLatin1Char('x')), QString(40, QLatin1Char('x'))},
        {"exactly 40", forty, forty},
        {"emoji ending at 40 kept", QString(38, QLatin1Char('a')) + smile + QStringLiteral("b"),
            QString(38, QLatin1Char('a')) + smile},
        {"emoji across the cut dropped whole", QString(39, QLatin1Char('a')) + smile + QStringLiteral("bc"),
            QString(39, QLatin1Char('a'))},
        {"quotes verbatim", QStringLiteral("\"旅\" と 'うみ' `x`"), QStringLiteral("\"旅\" と 'うみ' `x`")},
        {"SQL-looking text verbatim", QStringLiteral("'); DROP TABLE custom_books; --"),
            QStringLiteral("'); DROP TABLE custom_books; --")},
        {"right-to-left text", QStringLiteral("  كتاب الصيف  "), QStringLiteral("كتاب الصيف")},
        {"10,000 characters", QString(10000, QChar(0x65C5)), QString(40, QChar(0x65C5))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> title = normalizeBookTitle(c.text);
        EXPECT_EQ(title, c.title);
        if (title) {
            EXPECT_LE(title->size(), kBookTitleMaxLength);
            // A cut through a surrogate pair would leave its high half as the last unit. back()
            // needs a non-empty string, which holds because an empty result comes as nullopt.
            EXPECT_FALSE(title->back().isHighSurrogate());
        }
    }
}

TEST(BookTitleTest, TagGlyphsAreUserPerceivedCharactersWithTheirStance)
{
    using K = TitleTagGlyphKind;
    // One glyph may span several code units: "e" plus U+0301 is two units but a single Upright
    // entry. Order counts too, since whole lists are compared.
    const struct {
        const char* name;
        QString title;
        QList<TitleTagGlyph> glyphs;
    } cases[] = {
        {"bracket turned, full stop shifted", QStringLiteral("「旅」。"),
            {{QStringLiteral("「"), K::Turned}, {QStringLiteral("旅"), K::Upright}, {QStringLiteral("」"), K::Turned},
                {QStringLiteral("。"), K::Shifted}}},
        {"dashes and commas", QStringLiteral("ー、…,"),
            {{QStringLiteral("ー"), K::Turned}, {QStringLiteral("、"), K::Shifted}, {QStringLiteral("…"), K::Turned},
                {QStringLiteral(","), K::Upright}}},
        {"family emoji is one character", QStringLiteral("👨‍👩‍👧x"),
            {{QStringLiteral("👨‍👩‍👧"), K::Upright}, {QStringLiteral("x"), K::Upright}}},
        {"letter with combining mark is one character", QStringLiteral("e\u0301("),
            {{QStringLiteral("e\u0301"), K::Upright}, {QStringLiteral("("), K::Turned}}},
        {"empty", QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titleTagGlyphs(c.title), c.glyphs);
    }
}

} // namespace
} // namespace velmora
