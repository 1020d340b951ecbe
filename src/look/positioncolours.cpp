/*
 * Maps a position code to a fixed pair of background and text colours, and serves both the bare
 * text colour and a label's style sheet from that one table. A Tint with null pointers means the
 * code belongs to no line.
 */
#include "look/positioncolours.h"

#include "data/teamfile.h"

#include <QLabel>

namespace tarnwick {

namespace {

struct Tint {
    const char* background = nullptr;
    const char* text = nullptr;
};

Tint tintOf(const QString& code)
{
    switch (PositionCode::groupOf(code)) {
    case PositionCode::Group::Goalkeeper:
        return {"#f3e3b0", "#6b4e00"};
    case PositionCode::Group::Defender:
        return {"#d4e2f4", "#1d4a80"};
    case PositionCode::Group::Midfielder:
        return {"#d3ecd9", "#1d6334"};
    case PositionCode::Group::Forward:
        return {"#f4d5d0", "#842a1d"};
    case PositionCode::Group::None:
        break;
    }
    return {};
}

} // namespace

QColor positionTextColour(const QString& code)
{
    const Tint t = tintOf(code);
    return t.text ? QColor(QLatin1String(t.text)) : QColor();
}

void tintPositionLabel(QLabel* label, const QString& code)
{
    const Tint t = tintOf(code);
    // Without a line the sheet is emptied, so a label used again for another code does not keep
    // its earlier tint.
    if (!t.text) {
        label->setStyleSheet(QString());
        return;
    }
    label->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px; padding: 1px 4px; "
                       "font-weight: bold; }")
            .arg(QLatin1String(t.background), QLatin1String(t.text)));
}

} // namespace tarnwick
