#include "fakes/modal.h"
#include "platform/qt/qtdialogs.h"

#include <QDir>
#include <QFileDialog>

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
            if (QFileInfo(selected.value(0)).isDir())
                offered.clear();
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

} // namespace
} // namespace tarnwick
