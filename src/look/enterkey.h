#pragma once

class QDialog;

namespace tarnwick {

// Enter presses the focused button of the dialog, and nothing else: Enter in a text box or a
// list presses no button. A dialog otherwise keeps the last button that had the focus as its
// default, so Enter typed in a name box could press "Delete" by surprise.
void pressOnlyFocusedButtonOnEnter(QDialog* dialog);

} // namespace tarnwick
