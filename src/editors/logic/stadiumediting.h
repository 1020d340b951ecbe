#pragma once

#include "data/stadiumlist.h"

#include <QString>
#include <QStringList>

namespace tarnwick {

class Dialogs;

// The stadium editor without its widgets: the home-team box, the stadiums of stadiums.twk and the
// selected one. Each operation runs its checks in order; the first that fails shows its message
// and changes nothing. Every change is written at once by rewriting the whole stadium list.
class StadiumEditing {
public:
    StadiumEditing(QString programFolder, Dialogs& dialogs);

    // "Neutral" and the Teams folder for the home-team box, then the stadiums of the file.
    void load();
    void chooseStadium(int index);

    // homeIndex is the chosen entry of homeTeams(). Returns whether the stadium was added.
    bool addStadium(const QString& name, const QString& city, int homeIndex,
                    const QString& capacity);
    bool removeStadium();

    const QStringList& homeTeams() const { return m_homeTeams; }
    const QList<StadiumRecord>& stadiums() const { return m_stadiums; }
    int currentStadium() const { return m_current; }
    // The count shown: line 1 of the file as read, then the number of stadiums after a change.
    const QString& countText() const { return m_countText; }

private:
    bool refusedUnreadable();
    bool rewriteStadiumList(const QList<StadiumRecord>& stadiums, int selected);

    QString m_programFolder;
    Dialogs& m_dialogs;
    QStringList m_homeTeams;
    QList<StadiumRecord> m_stadiums;
    int m_current = -1;
    QString m_countText = QStringLiteral("0");
    // Set when stadiums.twk could not be read: it is stored data, so nothing is written over it.
    QString m_unreadable;
};

} // namespace tarnwick
