#include "data/stadiumlist.h"

#include "data/datalimits.h"
#include "data/datanumber.h"
#include "data/unicodetextfile.h"

#include <QDir>

namespace tarnwick {

QString StadiumList::path(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("stadiums.twk"));
}

StadiumList StadiumList::read(const QString& path)
{
    LineReader in(path);
    const int countLine = in.lineNumber();
    const int count = in.nextInt("the number of stadiums");
    if (count < 0)
        in.fail(countLine, QStringLiteral("the number of stadiums is negative"));
    StadiumList list;
    for (int i = 0; i < count; ++i) {
        StadiumRecord s;
        s.homeTeam = in.next("a stadium's home team");
        s.name = in.next("a stadium name");
        s.city = in.next("a stadium's city or country");
        const int line = in.lineNumber();
        s.capacity = in.next("a stadium's capacity");
        // The crowd is the capacity times a percentage: it must be a number the model can hold.
        const QString problem = numberProblem(s.capacity, kCapacityMin, kCapacityMax);
        if (!problem.isEmpty())
            in.fail(
                line,
                QStringLiteral("the capacity \"%1\" of %2 %3").arg(s.capacity, s.name, problem));
        list.stadiums.append(s);
    }
    // Records the count leaves out would be dropped by the next rewrite without a word.
    if (!in.atEnd())
        in.fail(countLine,
                QStringLiteral("the number of stadiums is %1, but the file goes on after them")
                    .arg(count));
    return list;
}

void StadiumList::write(const QString& path) const
{
    QStringList lines{QString::number(stadiums.size())};
    for (const StadiumRecord& s : stadiums)
        lines << s.homeTeam << s.name << s.city << s.capacity;
    UnicodeTextFile::writeLines(path, lines);
}

} // namespace tarnwick
