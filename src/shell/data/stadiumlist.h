#pragma once

#include <QList>
#include <QString>

namespace tarnwick {

struct StadiumRecord {
    QString homeTeam; // "Neutral" or a team name
    QString name;
    QString city;     // city or country
    QString capacity; // decimal text, kept as written

    bool operator==(const StadiumRecord&) const = default;
};

// stadiums.twk: a count, then four lines per stadium.
struct StadiumList {
    QList<StadiumRecord> stadiums;

    bool operator==(const StadiumList&) const = default;
    static QString path(const QString& programFolder);
    // Reads exactly the counted records; lines after them are not read. Throws FileError for a
    // count that is not a number, a file that ends before its count, or a capacity that is not
    // a number from kCapacityMin to kCapacityMax.
    static StadiumList read(const QString& path);
    void write(const QString& path) const;
};

} // namespace tarnwick
