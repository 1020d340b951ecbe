/*
 * Pins down what the editors accept in their entry boxes, as tables of input and expected outcome.
 * Numbers are first read by decimalValue and then held against a NumberRule by numberProblem; text
 * goes through lineProblem, and team names also through standsAsTeamFileName. The problem
 * functions return an empty optional when the input passes and the message for the user when it
 * does not. One test ties the entry side to parseNumber, since a typed number is stored as text
 * and read again later.
 */
#include "data/unicodetextfile.h"
#include "editors/logic/entryrules.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(EntryRules, DecimalNumbers)
{
    struct Case {
        const char* text;
        bool reads;
        double value;
    };
    // Spaces around a number are allowed, but a tab, a line end or a space after the sign is not.
    // Exponents, hex, group commas and digits outside ASCII are refused too, though common number
    // parsers take some of them.
    const Case cases[] = {
        {"5", true, 5},
        {" 5 ", true, 5},
        {"+5", true, 5},
        {"-5", true, -5},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"05", true, 5},
        {"  -0.25  ", true, -0.25},
        {"", false, 0},
        {" ", false, 0},
        {"+", false, 0},
        {".", false, 0},
        {"ab", false, 0},
        {"5a", false, 0},
        {"5.5.5", false, 0},
        {"5-", false, 0},
        {"- 5", false, 0},
        {"5e2", false, 0},
        {"0x10", false, 0},
        {"1,000", false, 0},
        {"\t5", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"\u0665", false, 0},
        // Pasted with what followed it in a text editor: $ would match before a final line feed.
        {"5\n", false, 0},
        {"5\r\n", false, 0},
        {"5\r", false, 0},
        {"5\t", false, 0},
        {" 5 \n", false, 0},
        {"\n5", false, 0},
        {"5\n\n", false, 0},
        {"5\v", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> v = decimalValue(QString::fromUtf8(c.text));
        // Has to be an ASSERT, because the value is dereferenced below when the case is meant to
        // read.
        ASSERT_EQ(v.has_value(), c.reads);
        if (c.reads) {
            EXPECT_DOUBLE_EQ(*v, c.value);
        }
    }
}

TEST(EntryRules, WhatPassesIsReadBackByTheFileReader)
{
    // The editors write a number exactly as typed; every reader must take it as the same value.
    for (const char* text : {" 7 ", "+5", ".5", "5.", "05", "99"}) {
        SCOPED_TRACE(text);
        double read = 0;
        ASSERT_TRUE(parseNumber(QString::fromUtf8(text), &read));
        EXPECT_DOUBLE_EQ(read, *decimalValue(QString::fromUtf8(text)));
    }
}

TEST(EntryRules, SkillAndCapacityChecks)
{
    const QString skillNaN = "Please enter a numerical value for Skill.";
    const QString skillRange = "Please enter a skill value from 1 to 99.";
    const QString capNaN = "Please enter a numerical value for Capacity.";
    const QString capRange = "Please enter a capacity value from 1 to 99999.";
    struct Case {
        const char* text;
        const NumberRule& rule;
        QString expected; // empty: passes
    };
    // The limits tested differ from those the messages quote: skill passes at .5 and 100 and fails
    // at 100.5, capacity passes at 1000000 and fails at 1000001. The 23-digit number gets the
    // range message, not the numeric one, so a value too big for an integer still counts as a
    // number.
    const Case cases[] = {
        {"0", skillRule(), skillRange},  {"-5", skillRule(), skillRange},
        {"ab", skillRule(), skillNaN},   {".5", skillRule(), ""},
        {"1", skillRule(), ""},          {"99", skillRule(), ""},
        {"100", skillRule(), ""},        {"100.5", skillRule(), skillRange},
        {"1e3", skillRule(), skillNaN},  {"99999999999999999999999", skillRule(), skillRange},
        {"0", capacityRule(), capRange}, {"-5", capacityRule(), capRange},
        {"1O", capacityRule(), capNaN},  {"99999", capacityRule(), ""},
        {"1000000", capacityRule(), ""}, {"1000001", capacityRule(), capRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A pass has no message, and value_or turns that into the empty text the table uses for
        // it.
        EXPECT_EQ(numberProblem(c.text, c.rule).value_or(QString()), c.expected);
    }
}

TEST(EntryRules, EveryValueIsOneLine)
{
    // U+1F600 lies outside the 16-bit range, so QString holds it as two units; left(1) and
    // right(1) below cut it into halves that are invalid alone.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two halves
    struct Case {
        const char* name;
        QString text;
        bool refused;
    };
    // U+0085 is a control character and refused, while U+00A0 is a printing blank and passes.
    const Case cases[] = {
        {"plain", "Ann Abbott", false},
        {"a pair of halves", "Ann " + pair, false},
        {"line feed", "Ann\nAbbott", true},
        {"carriage return", "Ann\rAbbott", true},
        {"a final line end, as pasted", "Ann Abbott\r\n", true},
        {"NUL", QString("Ann") + QChar(0) + "x", true},
        {"tab", "Ann\tAbbott", true},
        {"escape", "Ann\x1b", true},
        {"delete", "Ann\x7f", true},
        {"next line (C1)", "Ann" + QString(QChar(0x85)), true},
        {"a blank that does not break", "Ann" + QString(QChar(0xA0)) + "Abbott", false},
        {"lone first half", "Ann" + pair.left(1), true},
        {"lone second half", pair.right(1) + "Ann", true},
        {"halves the wrong way round", pair.right(1) + pair.left(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> problem = lineProblem(c.text, "The player name");
        EXPECT_EQ(problem.has_value(), c.refused);
        if (problem) {
            // The caller's label opens the sentence, so one rule serves every box that holds text.
            EXPECT_EQ(*problem,
                      "The player name cannot hold a line break, a tab or another control "
                      "character, or broken Unicode text.");
        }
    }
}

TEST(EntryRules, TeamFileNames)
{
    for (const char* name : {"Lions", "Reds FC", "St. Mary's", "A.B", "Zori\xC4\x87"})
        EXPECT_TRUE(standsAsTeamFileName(QString::fromUtf8(name))) << name;
    // These are the nine characters Windows forbids in file names, plus names that begin with a
    // dot, which the folder lists leave out. Dots further on, as in "A.B", are fine.
    for (const char* name : {"a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", ".",
                             "..", "...", ".hidden"})
        EXPECT_FALSE(standsAsTeamFileName(name)) << name;
}

} // namespace
} // namespace tarnwick
