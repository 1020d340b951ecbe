/*
 * Opens the real save dialog and inspects it from a callback while it is modal. The callback has
 * to be registered before the blocking call and has to close the dialog, or the call would not
 * return. Results travel out through captured locals, which are checked once the dialog is gone.
 */
#include "fakes/modal.h"
#include "platform/qt/qtdialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// A name with a path in it (a team name from a file may hold one) proposes no other folder.
TEST(QtDialogs, TheProposedNameStaysAFileInTheCurrentFolder)
{
    struct Case {
        const char* proposed;
        const char* shown; // the file name the dialog offers; empty: none
    };
    const Case cases[] = {
        {"Reds_Blues_Summary", "Reds_Blues_Summary"},
        {"../../etc/Reds_Summary", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        QString folder;
        QString offered;
        test::onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            const QStringList selected = dialog->selectedFiles();
            offered = selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName();
            // With no name proposed, the dialog can report its folder as the selection; that
            // counts as no file offered.
            if (QFileInfo(selected.value(0)).isDir())
                offered.clear();
            // Rejecting is what makes the call below return an empty name.
            dialog->reject();
        });
        QtDialogs dialogs;
        EXPECT_TRUE(
            dialogs
                .saveFileName("Tarnwick", QString::fromUtf8(c.proposed), "HTML File (*.htm)|*.htm")
                .isEmpty());
        EXPECT_EQ(folder, QDir::current().absolutePath());
        EXPECT_EQ(offered, QString::fromUtf8(c.shown));
    }
}

// The file list shows every column whole: a file's size, type and date as much as its name.
TEST(QtDialogs, TheSaveDialogShowsItsColumnsWhole)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("Reds_Blues_Summary.htm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(15000, 'x'));
    file.close();
    // The current folder belongs to the whole process, so it is put back before the temporary one
    // is deleted.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    int columns = 0;
    test::onNextModal([&columns](QWidget* w) {
        auto* files = w ? w->findChild<QTreeView*>() : nullptr;
        if (files) {
            // The file model loads its folder in the background; until a row exists there is no
            // content to measure.
            EXPECT_TRUE(QTest::qWaitFor(
                [files] { return files->model()->rowCount(files->rootIndex()) > 0; }));
            QApplication::processEvents();
            const QHeaderView* header = files->header();
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c))
                    continue;
                ++columns;
                SCOPED_TRACE(
                    header->model()->headerData(c, Qt::Horizontal).toString().toStdString());
                // The cast is needed because QTreeView redeclares this function as protected; the
                // virtual call still reaches the tree's own version.
                EXPECT_GE(header->sectionSize(c),
                          static_cast<const QAbstractItemView*>(files)->sizeHintForColumn(c));
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
            }
        }
        if (w)
            w->close();
    });
    QtDialogs dialogs;
    dialogs.saveFileName("Tarnwick", "Reds_Blues_Summary", "HTML File (*.htm)|*.htm");
    QDir::setCurrent(before);
    // Also fails if the callback found no file list, since the count would then stay 0.
    EXPECT_EQ(columns, 4);
}

} // namespace
} // namespace tarnwick
