#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tt {

// Asks for the windows' language: "System default" or one of the built-in languages, each
// by its own name. current is the remembered code ("" for the system's). Gives the chosen
// code ("" for the system's), or nothing when cancelled.
std::optional<QString> askLanguage(QWidget* parent, const QString& current);

} // namespace tt
