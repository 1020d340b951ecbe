/*
 * Runs the program under random input and then checks that its data files can still be read. For
 * each fixed seed a default world is written to a fresh folder, and a Monkey acts on the topmost
 * window once per event loop turn. Each step queues the next one before it acts, because the
 * action may open a modal window whose own loop does not return until that window closes. When its
 * events are used up, the monkey closes the windows from the innermost outwards and stops. The
 * windows reached are gathered over all seeds and compared with a required list.
 */
#include "app/opening.h"
#include "competitions/data/competitionfiles.h"
#include "data/defaultworld.h"
#include "data/stadiumlist.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "fakes/fakes.h"
#include "platform/fileerror.h"
#include "platform/folderlisting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

namespace tarnwick {
namespace {

// Reads every data file of the program folder with its own reader; returns what failed.
QStringList unreadableFiles(const QString& programFolder)
{
    QStringList failed;
    // Turns a FileError into an entry of the result, so one bad file does not hide the others.
    // Exceptions of other types pass through.
    const auto check = [&failed](const QString& path, const std::function<void()>& read) {
        try {
            read();
        } catch (const FileError& e) {
            failed << e.message();
        }
        (void)path;
    };
    for (const QString& team : readTeamList(programFolder)) {
        // The dereference relies on readTeamList returning only names that teamFilePath accepts.
        const QString path = *teamFilePath(programFolder, team);
        check(path, [&] { TeamFile::read(path); });
    }
    const QString stadiums = StadiumList::path(programFolder);
    // A missing stadium list is no failure, only one that cannot be read.
    if (UnicodeTextFile::exists(stadiums))
        check(stadiums, [&] { StadiumList::read(stadiums); });
    for (const CompetitionMode mode : {CompetitionMode::League, CompetitionMode::KnockOut}) {
        const QDir folder(competitionFolder(programFolder, mode));
        for (const QString& name : listFolder(folder.path())) {
            const QString path = folder.filePath(name);
            if (name.endsWith(CompetitionExtension::League)) {
                check(path, [&] {
                    // Standings are read together with their league, because their reader needs
                    // the number of teams and the league file supplies it.
                    const LeagueFile league = LeagueFile::read(path);
                    // Takes off a dot and three letters: "Cup.leg" becomes "Cup" before the other
                    // extension is added.
                    const QString rec = path.chopped(4) + CompetitionExtension::Standings;
                    if (UnicodeTextFile::exists(rec))
                        StandingsFile::read(rec, static_cast<int>(league.teams.size()));
                });
            } else if (name.endsWith(CompetitionExtension::KnockOut)) {
                check(path, [&] { KnockOutFile::read(path); });
            } else if (name.endsWith(CompetitionExtension::Scorers)) {
                check(path, [&] { ScorersFile::read(path); });
            } else if (name.endsWith(CompetitionExtension::Results)) {
                check(path, [&] { ResultsFile::read(path); });
            }
        }
    }
    return failed;
}

// Drives whatever window is on top with random clicks, choices, texts and keys, one event per
// turn of the event loop, so that modal windows nest as a user would make them nest.
class Monkey {
public:
    // The opening window and the world are held by reference and must outlive the monkey. The seed
    // fixes the sequence of picks, and events is the number of random actions before winding down.
    Monkey(Opening& opening, test::FakeWorld& world, unsigned seed, int events)
        : m_opening(opening), m_world(world), m_rng(seed), m_left(events)
    {
    }

    void run()
    {
        // Queued before exec, which returns only after quit; without a waiting step nothing would
        // ever happen in the loop.
        QTimer::singleShot(0, [this] { step(); });
        m_loop.exec();
    }

    // Counts attempts to close, so a window that refuses is counted again each time.
    int unwound = 0;
    QSet<QString> visited; // the windows the events reached

private:
    // Gives 0 to n - 1, so pick(3) is 0, 1 or 2. n must be at least 1, which is why callers test
    // for empty lists first.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    // Runs before every step, so that questions raised by the action find answers already queued.
    void refillAnswers()
    {
        auto& d = m_world.dialogs;
        // Two of three new answers are Yes, and all of them once the monkey is finishing. Answers
        // queued earlier stay, so a No can still turn up while windows are closing.
        while (d.answers.size() < 8)
            d.answers.push_back(m_finishing || pick(3) ? Answer::Yes : Answer::No);
        while (d.saveAnswers.size() < 4) {
            // Only page0.htm to page4.htm are used, so later exports can land on earlier ones.
            // They go to a folder of their own, outside the program folder.
            const QString page = QDir(m_exports.path()).filePath(QStringLiteral("page%1.htm"));
            d.saveAnswers.push_back(pick(2) ? page.arg(pick(5)) : QString());
        }
        d.messages.clear();
    }

    void step()
    {
        refillAnswers();
        QWidget* top = QApplication::activeModalWidget();
        if (m_left <= 0) {
            // Wind every open window down, innermost first, then stop.
            m_finishing = true;
            if (!top) {
                m_loop.quit();
                return;
            }
            ++unwound;
            // Ends the run with a failure instead of looping for ever on a window that refuses to
            // close.
            if (unwound > 500) {
                ADD_FAILURE() << "a window would not close: " << top->metaObject()->className();
                m_loop.quit();
                return;
            }
            QPointer<QWidget> w = top;
            // Queued before the window is closed, since closing may itself raise a modal question
            // that needs another step to answer it.
            QTimer::singleShot(0, [this] { step(); });
            if (auto* dialog = qobject_cast<QDialog*>(w.data()))
                dialog->reject();
            else if (w)
                w->close();
            return;
        }
        --m_left;
        // A click that opens a dialog may not return until the dialog closes. This timer then
        // fires inside the dialog's own loop, and the next step acts on the new window.
        QTimer::singleShot(0, [this] { step(); });
        QWidget* target = top ? top : &m_opening;
        visited.insert(QString::fromLatin1(target->metaObject()->className()));
        act(target);
    }

    void act(QWidget* window)
    {
        if (window == &m_opening) {
            // Every menu entry but Exit, which ends the program.
            QList<QAction*> actions;
            // Disabled entries are left out because trigger() does nothing on them and the event
            // would be wasted.
            for (QMenu* menu : {m_opening.playMenu, m_opening.editorsMenu, m_opening.statisticsMenu,
                                m_opening.helpMenu})
                for (QAction* a : menu->actions())
                    if (!a->isSeparator() && a != m_opening.exitAction && a->isVisible() &&
                        a->isEnabled() && menu->isEnabled())
                        actions << a;
            if (!actions.isEmpty())
                actions[pick(static_cast<int>(actions.size()))]->trigger();
            return;
        }
        QList<QWidget*> targets;
        // findChildren also descends into child windows; comparing window() keeps only the widgets
        // that belong to this one.
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->window() == window &&
                (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                 qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w)))
                targets << w;
        // One event in five is a key press, and so is every event in a window without usable
        // widgets.
        if (targets.isEmpty() || pick(5) == 0) {
            pressKey(window->focusWidget() ? window->focusWidget() : window);
            return;
        }
        QWidget* w = targets[pick(static_cast<int>(targets.size()))];
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // The click may close and destroy the window, so nothing after it touches the widget.
            button->click();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->count() > 0) {
                const int i = pick(combo->count());
                combo->setCurrentIndex(i);
                // setCurrentIndex does not emit activated, which a choice by the user would, so it
                // is emitted by hand.
                emit combo->activated(i);
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Besides ordinary names there are markup, a leading dot, a path separator, odd
            // numbers and a lone surrogate, which is not valid UTF-16. setText skips a field's
            // validator, so texts that typing would refuse arrive as well.
            static const QStringList texts{QString(),
                                           QStringLiteral("Lions"),
                                           QStringLiteral("Reds <United>"),
                                           QStringLiteral(".hidden"),
                                           QStringLiteral("a/b"),
                                           QStringLiteral(":x"),
                                           QStringLiteral("12"),
                                           QStringLiteral("-5"),
                                           QStringLiteral(".5"),
                                           QStringLiteral("nan"),
                                           QStringLiteral("99999999"),
                                           QStringLiteral("Caf\u00e9"),
                                           QString(QChar(0xD800))};
            edit->setText(texts[pick(static_cast<int>(texts.size()))]);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            if (list->count() > 0) {
                list->setFocus();
                list->setCurrentRow(pick(list->count()));
                // Selecting a row from code does not emit itemClicked, so the click is signalled
                // separately.
                emit list->itemClicked(list->currentItem());
            }
        }
    }

    void pressKey(QWidget* target)
    {
        static const int keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space,
                                   Qt::Key_Up,   Qt::Key_Down,    Qt::Key_Escape, Qt::Key_A,
                                   Qt::Key_Home, Qt::Key_End};
        const int key = keys[pick(static_cast<int>(std::size(keys)))];
        // A line edit inserts the text of the event and not its key code, so the letter key must
        // carry its "a".
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                        key == Qt::Key_A ? QStringLiteral("a") : QString());
        QApplication::sendEvent(target, &press);
    }

    Opening& m_opening;
    test::FakeWorld& m_world;
    std::mt19937 m_rng;
    int m_left;
    // Set once the events are used up and never cleared.
    bool m_finishing = false;
    QEventLoop m_loop;
    QTemporaryDir m_exports;
};

TEST(Soak, RandomUseOfEveryWindowKeepsEveryFileReadable)
{
    QSet<QString> visited;
    for (const unsigned seed : {1u, 2u, 3u}) {
        test::FakeWorld world;
        DefaultWorld::write(QStringLiteral(TARNWICK_WORLD_DIR), world.dir.path());
        // Shows that the world is readable to begin with, so a later failure comes from the
        // monkey's run.
        ASSERT_TRUE(unreadableFiles(world.dir.path()).isEmpty());
        {
            // The inner scope destroys the windows before the files are checked, so anything
            // written while they close is checked too. The world is declared outside because the
            // window uses its services.
            Opening opening(world.services);
            opening.show();
            Monkey monkey(opening, world, seed, 1500);
            monkey.run();
            // A window reached under any one seed is enough for the final check.
            visited.unite(monkey.visited);
        }
        // Comparing with an empty list, unlike isEmpty(), prints the error messages when it fails.
        EXPECT_EQ(unreadableFiles(world.dir.path()), QStringList()) << "seed " << seed;
    }
    // The monkey must reach every window, the match window among them, or it tests little.
    for (const char* window :
         {"tarnwick::Settings", "tarnwick::Selection", "tarnwick::MatchWindow",
          "tarnwick::LegSettings", "tarnwick::KnockSettings", "tarnwick::LegEditor",
          "tarnwick::TeamEditor", "tarnwick::StadEditor", "tarnwick::Table", "tarnwick::TopScorers",
          "tarnwick::LegResults", "tarnwick::KnockCharts"})
        EXPECT_TRUE(visited.contains(QLatin1String(window)))
            << window << " not reached; reached: " << visited.values().join(u' ').toStdString();
}

} // namespace
} // namespace tarnwick
