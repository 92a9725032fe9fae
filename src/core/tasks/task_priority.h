#pragma once

#include <QString>

// A task's priority is any text (normally an entry of the priority box); a
// to-do's PRIORITY is a number, 1 the highest, 9 the lowest, 0 none
// (RFC 5545). The help states this rule to the user:
// - a whole number from 1 to 9 is that number; a greater one is 9;
// - "Top" is 1, "High" 3, "Medium" and "Normal" 5, "Low" 9, whatever their case;
// - anything else, the empty text and 0 among it, is 0.
int PriorityNumber(const QString& priority);

// The text of a to-do's priority: the word kept with it when the number is
// still the word's (so a word travels exactly, also one that maps to 0),
// else the number as digits, else the empty text for 0.
QString PriorityText(int number, const QString& keptWord);
