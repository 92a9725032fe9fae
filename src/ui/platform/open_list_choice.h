#pragma once

class QComboBox;

// For a combo box whose choice acts at once (the Alarm Manager's Quick Pick
// creates an alarm): an entry is chosen only in the open list, by a click or
// Enter there. The wheel, the arrow keys and typed letters on the closed box,
// which would choose entries in passing, do nothing; Alt+Down, F4 and Space
// still open the list.
void ChooseOnlyInOpenList(QComboBox* box);
