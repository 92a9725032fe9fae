#pragma once

class QCalendarWidget;

// The small month calendars' colours: weekends red, and the active day's
// number red on a light mark instead of the selection colour.
void ShowRedWeekendsAndActiveDay(QCalendarWidget* calendar);
