#include "editors/ui/stadeditor.h"

namespace tarnwick {

StadEditor::StadEditor(Services& services, QWidget* parent) : QDialog(parent), m_services(services)
{
}

} // namespace tarnwick
