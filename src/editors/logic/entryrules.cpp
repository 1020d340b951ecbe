#include "editors/logic/entryrules.h"

#include "data/datalimits.h"
#include "data/unicodetextfile.h"

#include <QDir>
#include <QRegularExpression>

#include <limits>

namespace tarnwick {

std::optional<double> decimalValue(const QString& text)
{
    // \z, not $: $ also matches before a final line feed, so a pasted "7\n" would pass.
    static const QRegularExpression plain(QStringLiteral(R"(\A *[+-]?(\d+\.?\d*|\.\d+) *\z)"));
    // \d alone would take digits of every script; only ASCII digits read as numbers in the files.
    for (const QChar c : text)
        if (c.isDigit() && (c < u'0' || c > u'9'))
            return std::nullopt;
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    constexpr double kHuge = std::numeric_limits<double>::infinity();
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // Only a run of digits too long for a double fails here: it is out of every range.
    if (!ok)
        return text.trimmed().startsWith(u'-') ? -kHuge : kHuge;
    return v;
}

const NumberRule& skillRule()
{
    static const NumberRule rule{QStringLiteral("Please enter a numerical value for Skill."),
                                 QStringLiteral("Please enter a skill value from 1 to 99."),
                                 kSkillMax};
    return rule;
}

const NumberRule& capacityRule()
{
    static const NumberRule rule{QStringLiteral("Please enter a numerical value for Capacity."),
                                 QStringLiteral("Please enter a capacity value from 1 to 99999."),
                                 kCapacityMax};
    return rule;
}

std::optional<QString> numberProblem(const QString& text, const NumberRule& rule)
{
    const std::optional<double> value = decimalValue(text);
    if (!value)
        return rule.notANumber;
    // The box lengths keep typed values below the bound; a value above it would still break the
    // match, so it gets the same message as zero.
    if (!(*value > 0) || *value > rule.max)
        return rule.outOfRange;
    return std::nullopt;
}

std::optional<QString> lineProblem(const QString& text, const QString& what)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool brokenPair =
            (c.isHighSurrogate() && (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())) ||
            (c.isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()));
        if (c.category() == QChar::Other_Control || brokenPair)
            return what + QStringLiteral(" cannot hold a line break, a tab or another control "
                                         "character, or broken Unicode text.");
    }
    return std::nullopt;
}

bool standsAsTeamFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : name)
        if (forbidden.contains(c))
            return false;
    // A name of dots only starts with one too.
    return !name.startsWith(u'.');
}

std::optional<QString> when(bool condition, const QString& message)
{
    if (condition)
        return message;
    return std::nullopt;
}

std::optional<QString> takenProblem(const QString& name, bool taken)
{
    return when(taken, name + QStringLiteral(" already exists"));
}

bool refused(Dialogs& dialogs, const std::optional<QString>& problem, MessageStyle style)
{
    if (!problem)
        return false;
    dialogs.message(*problem, style);
    return true;
}

bool confirmed(Dialogs& dialogs, const QString& question)
{
    return dialogs.message(question, MessageStyle::YesNo) == Answer::Yes;
}

void removeSettingsFile(const QString& programFolder)
{
    const QString path = QDir(programFolder).filePath(QStringLiteral("settings.cfg"));
    if (UnicodeTextFile::exists(path))
        UnicodeTextFile::remove(path);
}

} // namespace tarnwick
