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
#include "look/titlewidth.h"
#include "match/ui/matchwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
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
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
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

// A label names a box that Alt and its key can reach: one that takes the focus from the keyboard.
// A label that points at a value (which a click may focus to copy it) only relates the two for a
// screen reader, and a bare number (a slot's) is
// data, not a caption.
bool namesABox(const QLabel* label)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}"));
    return label->buddy() && (label->buddy()->focusPolicy() & Qt::TabFocus) &&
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

// A screen reader speaks a combo box's label, then looks for its choice in the box's text: every
// box offers both.
TEST(EveryWindow, EveryComboBoxSpeaksItsLabelAndItsChoice)
{
    ProgramWorld world;
    int boxes = 0;
    visitEveryWindow(world, [&boxes](const QString& name, QWidget& window) {
        for (QComboBox* box : window.findChildren<QComboBox*>()) {
            if (!box->isVisibleTo(&window))
                continue;
            ++boxes;
            const std::string where = name.toStdString() + ": box labelled \"" +
                                      test::spokenLabel(box).toStdString() + "\"";
            EXPECT_FALSE(test::spokenLabel(box).isEmpty()) << where;
            EXPECT_EQ(test::spokenChoice(box), box->currentText()) << where;
        }
    });
    EXPECT_GE(boxes, 35);
}

// A caption beside a value is read once: the value is not named after the caption again, so a
// screen reader reading the window does not say "Total teams in the League:" and then "Total
// teams in the League: 0". (A figure of one side, "Shots, Reds: 3", names the side as well.)
TEST(EveryWindow, NoCaptionIsReadTwice)
{
    ProgramWorld world;
    int values = 0;
    visitEveryWindow(world, [&values](const QString& name, QWidget& window) {
        const QList<QLabel*> labels = window.findChildren<QLabel*>();
        for (QLabel* value : labels) {
            const QString spoken = test::spokenName(value);
            if (!value->isVisibleTo(&window) || spoken == QString(value->text()).remove(u'&'))
                continue;
            ++values;
            for (QLabel* caption : labels) {
                const QString shown = QString(caption->text()).remove(u'&').trimmed();
                if (caption == value || shown.isEmpty() || !caption->isVisibleTo(&window) ||
                    !spoken.startsWith(shown))
                    continue;
                const bool repeated =
                    shown.endsWith(u':') || spoken.mid(shown.size()).startsWith(u':');
                EXPECT_FALSE(repeated) << name.toStdString() << ": \"" << shown.toStdString()
                                       << "\" and then \"" << spoken.toStdString() << "\"";
            }
        }
    });
    EXPECT_GT(values, 10);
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

// The title bar shows each window's title whole.
TEST(EveryWindow, EveryWindowIsWideEnoughForItsTitle)
{
    ProgramWorld world;
    visitEveryWindow(world, [](const QString& name, QWidget& window) {
        EXPECT_GE(window.width(), titleBarWidth(window))
            << name.toStdString() << ": " << window.windowTitle().toStdString();
    });
}

// A pixel of the window as renderedLarge draws it, at a point in the window's own units: the
// middle one of the block that stands for it.
QColor pixelAt(const QImage& image, const QPoint& at)
{
    return QColor(image.pixel(at * test::kRenderScale + QPoint(1, 1)));
}

// A border a user must find (of a text box, a combo box, a bracket slot, the possession cell of
// the side with the ball) stands out at 3:1 from what lies outside it and inside it, measured on
// the middle of its left edge.
void expectLeftEdgeStandsOut(const QImage& shown, QWidget& window, QWidget* w, int edgeWidth,
                             const std::string& what)
{
    const QPoint middle = w->mapTo(&window, QPoint(0, w->height() / 2));
    const QColor edge = pixelAt(shown, middle);
    const QColor outside = pixelAt(shown, middle - QPoint(1, 0));
    const QColor inside = pixelAt(shown, middle + QPoint(edgeWidth + 1, 0));
    EXPECT_GE(test::contrastRatio(edge, outside), 3.0)
        << what << ": " << edge.name().toStdString() << " beside " << outside.name().toStdString();
    EXPECT_GE(test::contrastRatio(edge, inside), 3.0)
        << what << ": " << edge.name().toStdString() << " around " << inside.name().toStdString();
}

TEST(EveryWindow, EveryBoxBorderStandsOutAtThreeToOne)
{
    ProgramWorld world;
    int boxes = 0;
    visitEveryWindow(world, [&boxes](const QString& name, QWidget& window) {
        const QImage shown = test::renderedLarge(window);
        QList<QWidget*> fields;
        for (QLineEdit* e : window.findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(e->parentWidget()))
                fields << e;
        for (QComboBox* c : window.findChildren<QComboBox*>())
            fields << c;
        for (QWidget* field : fields) {
            if (!field->isVisibleTo(&window) || !field->isEnabled() || field->hasFocus())
                continue;
            ++boxes;
            expectLeftEdgeStandsOut(shown, window, field, 1,
                                    name.toStdString() + ", a " + field->metaObject()->className());
        }
    });
    EXPECT_GT(boxes, 20);
}

// The box of a check box and the ring of a radio button stand out at 3:1 from the window around
// them and from their own fill, measured on the darkest pixel of the left edge's middle row.
TEST(EveryWindow, EveryCheckBoxAndRadioButtonStandsOutAtThreeToOne)
{
    ProgramWorld world;
    int indicators = 0;
    visitEveryWindow(world, [&indicators](const QString& name, QWidget& window) {
        const QImage shown = test::renderedLarge(window);
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
            const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
            if (!radio && !qobject_cast<QCheckBox*>(b))
                continue;
            if (!b->isVisibleTo(&window) || !b->isEnabled() || b->hasFocus())
                continue;
            ++indicators;
            QStyleOptionButton option;
            option.initFrom(b);
            const QRect box = b->style()
                                  ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                         : QStyle::SE_CheckBoxIndicator,
                                                   &option, b)
                                  .translated(b->mapTo(&window, QPoint(0, 0)));
            const int row = box.top() + box.height() / 2;
            QColor edge = Qt::white;
            for (int x = box.left() * test::kRenderScale; x < (box.left() + 3) * test::kRenderScale;
                 ++x)
                if (const QColor c(shown.pixel(x, row * test::kRenderScale + 1));
                    c.lightnessF() < edge.lightnessF())
                    edge = c;
            const QColor outside = pixelAt(shown, QPoint(box.left() - 1, row));
            const QColor fill = b->palette().color(QPalette::Base);
            const std::string what = name.toStdString() + ", " + b->text().toStdString();
            EXPECT_GE(test::contrastRatio(edge, outside), 3.0)
                << what << ": " << edge.name().toStdString() << " beside "
                << outside.name().toStdString();
            EXPECT_GE(test::contrastRatio(edge, fill), 3.0)
                << what << ": " << edge.name().toStdString() << " around "
                << fill.name().toStdString();
        }
    });
    EXPECT_GT(indicators, 3);
}

// A pixel that a change of state drew anew: what it shows, and what it showed before.
struct Change {
    QColor shown, under;
};

// The left edge of a frame drawn in an area (in the window's units) of renderedLarge images with
// and without it: the strongest of the first pixels that changed, from the left, on the area's
// middle row.
std::optional<Change> leftEdgeChange(const QImage& with, const QImage& without, const QRect& area)
{
    const int y = (area.top() + area.height() / 2) * test::kRenderScale;
    std::optional<Change> strongest;
    int seen = 0;
    for (int x = area.left() * test::kRenderScale;
         x < (area.right() + 1) * test::kRenderScale && seen < test::kRenderScale; ++x) {
        const QColor shown(with.pixel(x, y));
        const QColor under(without.pixel(x, y));
        if (shown == under)
            continue;
        ++seen;
        if (!strongest || test::contrastRatio(shown, under) >
                              test::contrastRatio(strongest->shown, strongest->under))
            strongest = Change{shown, under};
    }
    return strongest;
}

// The keyboard focus frame stands out at 3:1 from what it is drawn on: around the caption of a
// check box or radio button, and on the current entry of a list or cell of a table. It is found
// as what changes when the control loses the focus.
TEST(EveryWindow, EveryFocusFrameStandsOutAtThreeToOne)
{
    ProgramWorld world;
    int frames = 0;
    visitEveryWindow(world, [&frames](const QString& name, QWidget& window) {
        struct Focused {
            QWidget* widget;
            QWidget* drawnOn;
            QRect area; // in drawnOn's units
        };
        QList<Focused> focused;
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b))
                continue;
            // The caption, right of the indicator, whose edge also changes with the focus.
            const int indicator =
                b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) / 2;
            focused << Focused{b, b, b->rect().adjusted(indicator, 0, 0, 0)};
        }
        for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
            if (qobject_cast<QComboBox*>(view->parentWidget()) ||
                qobject_cast<QHeaderView*>(view) || view->model()->rowCount() == 0)
                continue;
            const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
            view->setCurrentIndex(first);
            focused << Focused{view, view->viewport(), view->visualRect(first)};
        }
        for (const Focused& f : focused) {
            if (!f.widget->isVisibleTo(&window) || !f.widget->isEnabled())
                continue;
            SCOPED_TRACE(f.widget->metaObject()->className());
            ASSERT_TRUE(test::focusOn(f.widget)) << name.toStdString();
            // As tabbing to the control does.
            window.setAttribute(Qt::WA_KeyboardFocusChange);
            const QRect area(f.drawnOn->mapTo(&window, f.area.topLeft()), f.area.size());
            const QImage withFocus = test::renderedLarge(window);
            f.widget->clearFocus();
            const QImage without = test::renderedLarge(window);
            const std::optional<Change> frame = leftEdgeChange(withFocus, without, area);
            ASSERT_TRUE(frame.has_value()) << name.toStdString();
            ++frames;
            EXPECT_GE(test::contrastRatio(frame->shown, frame->under), 3.0)
                << name.toStdString() << ": " << frame->shown.name().toStdString() << " on "
                << frame->under.name().toStdString();
        }
    });
    EXPECT_GT(frames, 10);
}

// Each slot of the bracket has a border that shows where it ends, on the slot's tint and on the
// champion's gold alike.
TEST(EveryWindow, BracketSlotBordersStandOutAtThreeToOne)
{
    ProgramWorld world;
    KnockCharts w(world.services, world.cup);
    w.show();
    QApplication::processEvents();
    const QImage shown = test::renderedLarge(w);
    int shownSlots = 0;
    for (int i = 0; i < kBracketSlots; ++i)
        if (QLabel* slot = w.team(i); slot && slot->isVisible()) {
            ++shownSlots;
            expectLeftEdgeStandsOut(shown, w, slot, 1, slot->text().toStdString());
        }
    EXPECT_GT(shownSlots, 2);
}

// The side with the ball is told without its green: its cell's frame stands out from the box,
// from the green and from the frame of the other side's cell.
TEST(EveryWindow, PossessionIsToldWithoutHue)
{
    ProgramWorld world;
    MatchSetup setup{sheet("Reds"), sheet("Blues"), {}, CompetitionMode::Friendly, 0, {}};
    MatchWindow w(world.services, setup, world.books);
    w.show();
    for (const int ball : {0, 1}) {
        SCOPED_TRACE(ball);
        MatchState& s = w.engine().state();
        s.side[0].inPossession = ball == 0;
        s.side[1].inPossession = ball == 1;
        w.refresh();
        QApplication::processEvents();
        const QImage shown = test::renderedLarge(w);
        QLabel* withBall = w.possessionCells[static_cast<std::size_t>(ball)];
        QLabel* without = w.possessionCells[static_cast<std::size_t>(1 - ball)];
        expectLeftEdgeStandsOut(shown, w, withBall, withBall->frameWidth(), "with the ball");
        const QPoint edge(0, withBall->height() / 2);
        EXPECT_GE(test::contrastRatio(pixelAt(shown, withBall->mapTo(&w, edge)),
                                      pixelAt(shown, without->mapTo(&w, edge))),
                  3.0);
    }
}

} // namespace
} // namespace tarnwick
