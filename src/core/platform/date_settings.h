#pragma once

#include <QLocale>

#include <optional>

// Day keys are written in the date formats of the locale the program runs
// with, so every program that reads the store must use the same ones.

// Takes the date and time formats of the locale, with two-digit years in the
// fifty years either side of now.
void UseDateSettings(const QLocale& locale);

// Remembers the locale Chronella runs with ("Locale" under "Preferences").
void RecordLocale(const QLocale& locale);

// The locale whose date formats the environment asks for: LC_ALL, else
// LC_TIME, else LANG, the order the C library takes them in ("de_DE.UTF-8");
// none when none of them is set.
std::optional<QLocale> EnvironmentTimeLocale();

// The locale for a program started without a desktop (cron, say): the
// environment's when LC_ALL, LC_TIME or LANG names one, else the one
// Chronella recorded, else the system's.
QLocale LocaleForStore();
