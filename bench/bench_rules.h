#pragma once

// Adds `rules` repeating events of the kinds other calendars send, as
// records, to the process's store: mostly weekly ones on a weekday or two,
// monthly ones on a numbered weekday or a day, yearly and daily ones; from
// 2020 on, a quarter of them in New York's zone; every fifth asks for a
// reminder the day before, every third for one 15 minutes ahead.
void FillBenchRules(int rules);
