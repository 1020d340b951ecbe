/*
 * Builds and adjusts small widget pieces for editor windows: bold labels, framed groups, tab
 * order, arrow icons and tinted list items. The functions keep no state between calls. Labels and
 * frames made here belong to the parent passed in, so Qt deletes them with it.
 */
#include "editors/ui/editorwidgets.h"

#include "look/positioncolours.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QListWidgetItem>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace tarnwick {

namespace EditorWidgets {

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QFrame* groupFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// The stretch of 1 gives the frame the spare height while the title keeps its own. The box must
// not have a layout yet, as Qt installs only one per widget.
void titleOver(QLabel* title, QFrame* frame, QWidget* box)
{
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(title);
    layout->addWidget(frame, 1);
}

QLabel* valueLabel(const QString& designCaption, QWidget* parent)
{
    auto* label = new QLabel(designCaption, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

void showValue(QLabel* value, QLabel* caption, const QString& text)
{
    caption->setBuddy(value);
    value->setText(text);
}

void keepWrappedTextWhole(QWidget* window)
{
    // The layout must be up to date before its hints are read. Wrapped text needs the most lines
    // at the narrowest width, so the height for that width is also enough for wider windows.
    window->layout()->activate();
    const int width = window->minimumSizeHint().width();
    window->setMinimumSize(width, window->heightForWidth(width));
}

void tabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        // For widgets a, b, c this links a to b, then b to c; the first has nothing before it.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QIcon triangle(bool up)
{
    // Drawn large and scaled down, so it stays crisp at every scale factor.
    QPixmap picture(60, 60);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (up) {
        path.moveTo(30, 10);
        path.lineTo(54, 48);
        path.lineTo(6, 48);
    } else {
        path.moveTo(6, 12);
        path.lineTo(54, 12);
        path.lineTo(30, 50);
    }
    path.closeSubpath();
    p.fillPath(path, QColor(0x33, 0x33, 0x33));
    // Painting must end before the pixmap is copied into the icon.
    p.end();
    return QIcon(picture);
}

void tintByPosition(QListWidgetItem* item, const QString& positionCode)
{
    if (const QColor colour = positionTextColour(positionCode); colour.isValid())
        item->setForeground(colour);
    // Colour alone says nothing to a screen reader.
    item->setData(Qt::AccessibleDescriptionRole, positionCode);
}

} // namespace EditorWidgets

} // namespace tarnwick
