/*
 * Pins the exact messages for names a user types, and the paths of names already stored. Two
 * independent checks see each name: one for characters a file name cannot hold, one for blanks. An
 * empty message means that check has no objection.
 */
#include "platform/namepath.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(TypedNames, WhyANewNameCannotBeTaken)
{
    const QString fileChars = "a name cannot hold any of \\ / : * ? \" < > |";
    const QString control = "a name cannot hold a tab or another control character";
    const QString blanksOnly = "a name cannot be blanks only";
    const QString atAnEnd = "a name cannot begin or end with a blank";
    struct Case {
        QString name;
        QString asFileName; // typedFileNameProblem
        QString blanks;     // blankNameProblem
    };
    // Where several rules are broken, the row fixes which message wins: "../x" also holds slashes
    // but is refused for its dot. "Reds\t" fails both checks, while 0x7F is a control character
    // but no blank. The no-break space 0xA0 and the ideographic space 0x3000 count as blanks.
    const Case cases[] = {
        {"Reds", "", ""},
        {"Reds FC", "", ""},
        {"St. Mary's", "", ""},
        {"../x", "a name cannot begin with a dot", ""},
        {"a/b", "a name cannot hold a slash or a backslash", ""},
        {"C:x", fileChars, ""},
        {"why?", fileChars, ""},
        {"Reds\t", control, atAnEnd},
        {"Reds\n", "a name cannot hold a line break or a NUL character", atAnEnd},
        {"Reds" + QString(QChar(0x7F)), control, ""},
        {" ", "", blanksOnly},
        {"   ", "", blanksOnly},
        {"Reds ", "", atAnEnd},
        {" Reds", "", atAnEnd},
        {"Reds" + QString(QChar(0xA0)), "", atAnEnd},
        {QString(QChar(0x3000)), "", blanksOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(typedFileNameProblem(c.name), c.asFileName);
        EXPECT_EQ(blankNameProblem(c.name), c.blanks);
    }
}

TEST(TypedNames, StoredNamesWithBlanksStillNameTheirFiles)
{
    // Only new names are refused; a file made before keeps its path.
    for (const char* name : {"Reds ", " Reds", "   ", "Reds\t"})
        EXPECT_EQ(nameToPath("/p/Teams", name), "/p/Teams/" + QString(name)) << name;
}

} // namespace
} // namespace tarnwick
