#pragma once

class QTreeView;

// Draws grid lines between the cells of a list in report style.
void ShowGridLines(QTreeView* list);
