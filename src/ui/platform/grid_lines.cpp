/*
 * Draws a tree view's grid by style sheet, as one-pixel lines to the right of and below each cell.
 */
#include "ui/platform/grid_lines.h"

#include <QTreeView>

// Replaces any style sheet set on the list before.
void ShowGridLines(QTreeView* list)
{
    // A styled item needs its selection colours spelled out.
    list->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight);"
                                       " border-bottom: 1px solid palette(midlight); }"
                                       "QTreeView::item:selected { background: palette(highlight);"
                                       " color: palette(highlighted-text); }"));
}
