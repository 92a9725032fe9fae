#pragma once

// What a screen reader sees of the month grid: a table whose cells are named
// by the grid's owner (CalendarGrid::cellName), the selected cell being the
// focused one. Registered once, the first time a grid is made.
void InstallCalendarGridAccessibility();
