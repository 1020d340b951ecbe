#include "competitions/ui/legeditor.h"

namespace tarnwick {

LegEditor::LegEditor(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {}

} // namespace tarnwick
