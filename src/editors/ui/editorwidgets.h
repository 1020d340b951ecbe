#pragma once

#include <QString>

#include <initializer_list>

class QFrame;
class QIcon;
class QLabel;
class QListWidgetItem;
class QWidget;

namespace tarnwick {

// Small pieces both editors are built from.
namespace EditorWidgets {

// A bold heading label over a framed group.
QLabel* heading(const QString& text, QWidget* parent);
QFrame* groupFrame(QWidget* parent);
// Lays the heading over its group's frame in box.
void titleOver(QLabel* title, QFrame* frame, QWidget* box);
// A label that shows a value. showValue puts the text in it and makes the caption its label, so a
// screen reader reads the caption once and then the value, which keeps its text as its name.
QLabel* valueLabel(const QString& designCaption, QWidget* parent);
void showValue(QLabel* value, QLabel* caption, const QString& text);
// A window with word-wrapped text: its minimum height is what the text needs at the minimum
// width, so a small screen or a large scale never squeezes the controls over each other.
void keepWrappedTextWhole(QWidget* window);
// Chains the widgets' tab order in the order given.
void tabOrder(std::initializer_list<QWidget*> widgets);
// The picture of the move buttons: a small triangle pointing up or down.
QIcon triangle(bool up);
// Tints a squad entry by its position, as the team selection window does.
void tintByPosition(QListWidgetItem* item, const QString& positionCode);

} // namespace EditorWidgets

} // namespace tarnwick
