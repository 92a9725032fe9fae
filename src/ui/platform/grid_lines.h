#pragma once

#include <QAbstractItemView>
#include <QTreeWidget>

// Grid lines between the cells of a list; a styled item needs its selection
// colours spelled out.
inline void ShowGridLines(QAbstractItemView* view)
{
    view->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight);"
                                       " border-bottom: 1px solid palette(midlight); }"
                                       "QTreeView::item:selected { background: palette(highlight);"
                                       " color: palette(highlighted-text); }"));
}

// A list of rows in columns, one row chosen at a time, read-only, with grid lines.
inline void ShowAsReport(QTreeWidget* list)
{
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShowGridLines(list);
}
