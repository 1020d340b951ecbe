#include "platform/qt/qtdialogs.h"

#include "platform/namepath.h"
#include "platform/programinfo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

namespace tarnwick {

Answer QtDialogs::message(const QString& text, MessageStyle style)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(ProgramInfo::title());
    box.setText(text);
    switch (style) {
    case MessageStyle::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::Exclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::YesNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    const int result = box.exec();
    if (style != MessageStyle::YesNo)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString qtFilterFrom(const QString& filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    return bar < 0 ? filter : filter.left(bar);
}

QString QtDialogs::saveFileName(const QString& title, const QString& proposedName,
                                const QString& filter)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    // The proposal is a file name in the current folder, never a path of its own: a name that
    // holds one proposes only the folder.
    const QString folder = QDir::currentPath();
    const QString proposal = nameToPath(folder, proposedName).value_or(folder);
    QFileDialog dialog(parent, title, proposal, qtFilterFrom(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own size cuts the size and date columns of the file list.
    const QFontMetrics metrics(dialog.font());
    QSize size(metrics.averageCharWidth() * 120, metrics.lineSpacing() * 28);
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableSize());
    dialog.resize(size);
    // Each column of the file list as wide as what it shows; on a small screen the list scrolls
    // rather than cut one.
    if (auto* files = dialog.findChild<QTreeView*>())
        files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace tarnwick
