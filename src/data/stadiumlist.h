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
    // Reads the counted records. Throws FileError for a count that is not a number or disagrees
    // with the records (the file ends before them, or lines follow them), or a capacity that is
    // not a number from kCapacityMin to kCapacityMax.
    static StadiumList read(const QString& path);
    void write(const QString& path) const;
};

} // namespace tarnwick
