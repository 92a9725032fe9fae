#pragma once

#include "core/calendar/series_change.h"

#include <QString>

#include <optional>

class QWidget;

// Asks which occurrences of a repeating event a change of one of them is
// for: "Only this one", "This and later ones" or "All of them". `doing`
// says what is done ("change", "delete", "move", "copy"). None when the user
// cancelled.
std::optional<SeriesScope> AskSeriesScope(QWidget* owner, const QString& description, const QString& doing);
