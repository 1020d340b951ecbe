#include "editors/ui/teameditor.h"

namespace tarnwick {

TeamEditor::TeamEditor(Services& services, QWidget* parent) : QDialog(parent), m_services(services)
{
}

} // namespace tarnwick
