#include "editors/ui/editorwidgets.h"

#include "shell/data/teamfile.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QListWidgetItem>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace EditorWidgets {

namespace {

struct Tint {
    const char* background;
    const char* text;
};

// The tints of the team selection window, so a squad reads the same in both places.
Tint tintOf(const QString& code)
{
    using Group = PositionCode::Group;
    switch (PositionCode::groupOf(code)) {
    case Group::Goalkeeper:
        return {"#f3e3b0", "#6b4e00"};
    case Group::Defender:
        return {"#d4e2f4", "#1d4a80"};
    case Group::Midfielder:
        return {"#d3ecd9", "#1d6334"};
    case Group::Forward:
        return {"#f4d5d0", "#842a1d"};
    case Group::None:
        break;
    }
    return {nullptr, nullptr};
}

} // namespace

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

void showValue(QLabel* value, const QLabel* caption, const QString& text)
{
    value->setText(text);
    QString name = caption->text();
    name.remove(u'&');
    value->setAccessibleName(name + u' ' + text);
}

QPushButton* button(const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

void keepWrappedTextWhole(QWidget* window)
{
    window->layout()->activate();
    const int width = window->minimumSizeHint().width();
    window->setMinimumSize(width, window->heightForWidth(width));
}

void tabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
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
    p.end();
    return QIcon(picture);
}

void tintByPosition(QListWidgetItem* item, const QString& positionCode)
{
    const Tint t = tintOf(positionCode);
    if (t.text)
        item->setForeground(QColor(QLatin1String(t.text)));
    // Colour alone says nothing to a screen reader.
    item->setData(Qt::AccessibleDescriptionRole, positionCode);
}

void showPositionChip(QLabel* label, const QString& positionCode)
{
    const Tint t = tintOf(positionCode);
    if (!t.text) {
        label->setStyleSheet(QString());
        return;
    }
    label->setStyleSheet(
        QStringLiteral(
            "QLabel { background: %1; color: %2; border-radius: 4px; padding: 1px 4px; }")
            .arg(QLatin1String(t.background), QLatin1String(t.text)));
}

} // namespace EditorWidgets

} // namespace tarnwick
