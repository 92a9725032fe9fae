#pragma once

#include <QAbstractItemView>

// Grid lines between the cells of a list; a styled item needs its selection
// colours spelled out.
inline void ShowGridLines(QAbstractItemView* view)
{
    view->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight);"
                                       " border-bottom: 1px solid palette(midlight); }"
                                       "QTreeView::item:selected { background: palette(highlight);"
                                       " color: palette(highlighted-text); }"));
}
