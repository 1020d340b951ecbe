#pragma once

#include <QComboBox>

namespace tarnwick {

// A combo box that tells a screen reader its current choice. Qt's own combo box names itself
// after the choice, but a screen reader that finds a label speaks the label instead of the name,
// and then looks for the choice in the box's text, which Qt's box does not offer. This one
// offers the choice as its text too, so the label and the choice are both spoken.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent = nullptr);
};

} // namespace tarnwick
