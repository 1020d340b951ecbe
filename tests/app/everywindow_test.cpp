#include "app/opening.h"
#include "competitions/data/competitionfiles.h"
#include "competitions/ui/knockcharts.h"
#include "competitions/ui/knocksettings.h"
#include "competitions/ui/legeditor.h"
#include "competitions/ui/legresults.h"
#include "competitions/ui/legsettings.h"
#include "competitions/ui/table.h"
#include "competitions/ui/topscorers.h"
#include "data/defaultworld.h"
#include "editors/ui/stadeditor.h"
#include "editors/ui/teameditor.h"
#include "fakes/accessible.h"
#include "fakes/fakes.h"
#include "fakes/keys.h"
#include "friendly/ui/selection.h"
#include "friendly/ui/settings.h"
#include "match/ui/matchwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tarnwick {
namespace {

// The default world with a few goals scored, so that every view has rows to show.
struct ProgramWorld : test::FakeWorld {
    ProgramWorld()
    {
        DefaultWorld::write(QStringLiteral(TARNWICK_WORLD_DIR), dir.path());
        ScorersFile{{{"A. Scorer", "Greywater", 3}, {"B. Scorer", "Fernleigh FC", 1}}}.write(
            dir.filePath("Leagues/Premier Division.sco"));
    }
    CompetitionState league{CompetitionMode::League, QStringLiteral("Premier Division")};
    CompetitionState cup{CompetitionMode::KnockOut, QStringLiteral("Tarnwick Cup")};
    NoBookkeeping books;
};

TeamSheet sheet(const QString& name)
{
    TeamSheet t;
    t.name = name;
    t.overallSkill = 50;
    for (int i = 0; i < 10; ++i)
        t.outfieldPlayers << QStringLiteral("%1 %2").arg(name).arg(i);
    t.scorerCandidates = t.outfieldPlayers.mid(4);
    return t;
}

// Shows every window of the program in turn, in each state that shows other controls, and lets
// `look` inspect it.
void visitEveryWindow(ProgramWorld& world,
                      const std::function<void(const QString&, QWidget&)>& look)
{
    const auto visit = [&look](const QString& name, QWidget& w) {
        w.show();
        QApplication::processEvents();
        SCOPED_TRACE(name.toStdString());
        look(name, w);
    };
    {
        Opening w(world.services);
        visit("Opening", w);
    }
    {
        CompetitionState friendly;
        Settings w(world.services, friendly);
        visit("Settings", w);
    }
    {
        Selection w(world.services, CompetitionState{}, {"Greywater", "Fernleigh FC", 0},
                    MatchSettings{}, world.books, nullptr);
        w.show();
        w.readSquads();
        visit("Selection", w);
    }
    {
        MatchSetup setup{sheet("Reds"), sheet("Blues"), {}, CompetitionMode::Friendly, 0, {}};
        setup.settings = {"Arena", "Town", "25000", "Clear Skies", SimulationType::Full};
        MatchWindow w(world.services, setup, world.books);
        visit("Match", w);
        MatchState& s = w.engine().state();
        s.periodVisible = false;
        s.kickVisible = s.kickEnabled = s.nextPlayerVisible = s.nextPlayerEnabled = true;
        s.shootOutGoalsVisible = s.shootOutPanelShown = true;
        w.refresh();
        visit("Match, shoot-out", w);
    }
    {
        CompetitionState league = world.league;
        LegSettings w(world.services, league);
        visit("League play", w);
    }
    {
        CompetitionState cup = world.cup;
        KnockSettings w(world.services, cup);
        visit("Knock-out play", w);
    }
    {
        LegEditor w(world.services);
        visit("Championship Editor, league", w);
        w.championshipTypeBox->setCurrentIndex(1);
        w.onChampionshipTypeChosen();
        visit("Championship Editor, knock-out", w);
    }
    {
        TeamEditor w(world.services);
        visit("Team Editor", w);
    }
    {
        StadEditor w(world.services);
        visit("Stadium Editor", w);
    }
    {
        Table w(world.services, world.league);
        visit("League Table", w);
    }
    {
        TopScorers w(world.services, world.league);
        visit("Top Scorers", w);
    }
    {
        LegResults w(world.services, world.league);
        visit("Results", w);
    }
    {
        KnockCharts w(world.services, world.cup);
        visit("Knock Out Table", w);
    }
}

// The access keys a caption marks ("&&" is a plain ampersand).
QList<QChar> accessKeys(const QString& caption)
{
    QList<QChar> keys;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            keys << caption[i + 1].toLower();
        ++i;
    }
    return keys;
}

// A label names a box that Alt and its key can reach: one that takes the focus. A label that
// points at a value only relates the two for a screen reader, and a bare number (a slot's) is
// data, not a caption.
bool namesABox(const QLabel* label)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}"));
    return label->buddy() && label->buddy()->focusPolicy() != Qt::NoFocus &&
           label->text().contains(word);
}

// Alt and a key reach one control of what a window shows, and every caption of a button or of a
// box has one; the items of a menu bar share the keys with the window's controls, the items of
// each menu have their own.
TEST(EveryWindow, EachCaptionHasOneAccessKeyOfItsOwn)
{
    ProgramWorld world;
    int captions = 0;
    visitEveryWindow(world, [&captions](const QString& name, QWidget& window) {
        struct Caption {
            QString text;
            bool shown;
            bool needsKey;
        };
        QList<QList<Caption>> scopes(1);
        for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
            scopes[0] << Caption{b->text(), b->isVisibleTo(&window), !b->text().isEmpty()};
        for (const QLabel* l : window.findChildren<QLabel*>()) {
            if (!l->buddy())
                continue;
            const bool box = namesABox(l);
            if (!box) {
                EXPECT_TRUE(accessKeys(l->text()).isEmpty())
                    << name.toStdString() << ": " << l->text().toStdString()
                    << " has a key that reaches nothing";
            }
            scopes[0] << Caption{l->text(),
                                 l->isVisibleTo(&window) && l->buddy()->isVisibleTo(&window), box};
        }
        for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
            for (const QAction* a : bar->actions())
                scopes[0] << Caption{a->text(), a->isVisible(), true};
        for (const QMenu* menu : window.findChildren<QMenu*>()) {
            scopes << QList<Caption>();
            for (const QAction* a : menu->actions())
                scopes.last() << Caption{a->text(), a->isVisible(), !a->isSeparator()};
        }
        for (const QList<Caption>& scope : scopes) {
            QMap<QChar, QString> owners;
            for (const Caption& c : scope) {
                const QList<QChar> keys = accessKeys(c.text);
                captions += keys.isEmpty() ? 0 : 1;
                EXPECT_LE(keys.size(), 1) << name.toStdString() << ": " << c.text.toStdString();
                if (c.needsKey) {
                    EXPECT_EQ(keys.size(), 1)
                        << name.toStdString() << ": " << c.text.toStdString() << " has no key";
                }
                if (!c.shown || keys.isEmpty())
                    continue;
                const QChar key = keys.first();
                if (owners.contains(key))
                    ADD_FAILURE() << name.toStdString() << ": Alt+" << QString(key).toStdString()
                                  << " serves both " << owners[key].toStdString() << " and "
                                  << c.text.toStdString();
                owners[key] = c.text;
            }
        }
    });
    // Enough captions were seen for the walk to mean something.
    EXPECT_GT(captions, 60);
}

// A list or table is announced by its name, not as a bare "list".
TEST(EveryWindow, EveryListHasAName)
{
    ProgramWorld world;
    int lists = 0;
    visitEveryWindow(world, [&lists](const QString& name, QWidget& window) {
        for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
            // The drop-down lists of combo boxes are named by the box, a header is part of its
            // table.
            if (!view->isVisibleTo(&window) || qobject_cast<QComboBox*>(view->parentWidget()) ||
                qobject_cast<QHeaderView*>(view))
                continue;
            ++lists;
            EXPECT_FALSE(test::spokenName(view).isEmpty())
                << name.toStdString() << ": a " << view->metaObject()->className();
        }
    });
    EXPECT_GE(lists, 14);
}

// Enter presses the focused button, whichever window it is in. The buttons are cut from what
// they do, so that each press only counts.
TEST(EveryWindow, EnterPressesTheFocusedButton)
{
    ProgramWorld world;
    int buttons = 0;
    visitEveryWindow(world, [&buttons](const QString& name, QWidget& window) {
        for (QPushButton* b : window.findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(&window) || !b->isEnabled())
                continue;
            ++buttons;
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            int presses = 0;
            QObject::connect(b, &QAbstractButton::clicked, [&presses] { ++presses; });
            ASSERT_TRUE(test::focusOn(b)) << name.toStdString();
            test::typeKey(Qt::Key_Return);
            EXPECT_EQ(presses, 1) << name.toStdString() << ": " << b->text().toStdString() << " "
                                  << b->accessibleName().toStdString();
        }
    });
    EXPECT_GT(buttons, 40);
}

// A text the window draws: where, what it says, and how to change it (to draw the window
// without it).
struct TextArea {
    QRect area;
    QString text;
    std::function<void(const QString&)> setText;
};

// Each label, button, box and list entry or table cell the window shows enabled (a disabled
// control need not stand out).
QList<TextArea> textAreas(QWidget& window)
{
    QList<TextArea> areas;
    const auto add = [&](QWidget* w, const QRect& rect, const QString& text,
                         std::function<void(const QString&)> setText) {
        if (text.trimmed().isEmpty() || !w->isVisibleTo(&window) || !w->isEnabled())
            return;
        areas.append({QRect(w->mapTo(&window, rect.topLeft()), rect.size()), text, setText});
    };
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->pixmap().isNull())
            add(l, l->rect(), l->text(), [l](const QString& t) { l->setText(t); });
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        add(b, b->rect(), b->text(), [b](const QString& t) { b->setText(t); });
    for (QLineEdit* e : window.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            add(e, e->rect(), e->text(), [e](const QString& t) { e->setText(t); });
    for (QComboBox* c : window.findChildren<QComboBox*>())
        add(c, c->rect(), c->currentText(),
            [c](const QString& t) { c->setItemText(c->currentIndex(), t); });
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QComboBox*>(view->parentWidget()))
            continue;
        QAbstractItemModel* model = view->model();
        if (auto* header = qobject_cast<QHeaderView*>(view)) {
            for (int c = 0; c < header->count(); ++c)
                add(header,
                    QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c),
                          header->height()),
                    model->headerData(c, header->orientation()).toString(),
                    [model, c, header](const QString& t) {
                        model->setHeaderData(c, header->orientation(), t);
                    });
            continue;
        }
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
            for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
                const QPersistentModelIndex index = model->index(r, c, view->rootIndex());
                const QRect cell = view->visualRect(index).intersected(view->viewport()->rect());
                if (!cell.isEmpty())
                    add(view->viewport(), cell, index.data().toString(),
                        [model, index](const QString& t) { model->setData(index, t); });
            }
    }
    return areas;
}

// Every text reads at 4.5:1 at least, measured on what the window draws: a selected entry, a
// knock-out placeholder on the final's gold and a table's header as much as a caption.
TEST(EveryWindow, EveryTextReadsAtFourAndAHalfToOne)
{
    ProgramWorld world;
    int texts = 0;
    visitEveryWindow(world, [&texts](const QString& name, QWidget& window) {
        const QImage shown = test::renderedLarge(window);
        for (const TextArea& t : textAreas(window)) {
            // Drawn again at once, before the window lays itself out for the changed text.
            t.setText(QString());
            const QImage bare = test::renderedLarge(window, t.area);
            t.setText(t.text);
            const std::optional<test::DrawnColours> drawn = test::drawnText(shown, bare, t.area);
            if (!drawn)
                continue;
            ++texts;
            EXPECT_GE(drawn->contrast(), 4.5)
                << name.toStdString() << ": \"" << t.text.toStdString() << "\" in "
                << drawn->text.name().toStdString() << " on "
                << drawn->background.name().toStdString();
        }
    });
    EXPECT_GT(texts, 300);
}

} // namespace
} // namespace tarnwick
