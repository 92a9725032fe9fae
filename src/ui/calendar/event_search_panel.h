#pragma once

#include "core/calendar/event_book.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The Events Calendar's search: a field and the events whose description or
// location holds what is typed, at any date (a repeating event's
// occurrences within the search span), with date, time and text. It looks
// as the user types and again when the store changes; choosing a found event
// asks for its day.
class EventSearchPanel : public QWidget {
    Q_OBJECT
public:
    explicit EventSearchPanel(QWidget* parent = nullptr);

    // Shows the panel with the field ready for typing.
    void start();

    // Rows beyond this are not listed: the heading asks for more words.
    static constexpr int MostRows = 1000;

signals:
    // A found event was chosen (double click, Enter, or "Go to Day").
    void dayChosen(const QDate& date, const QString& description);
    // Escape or "Done": the day list is wanted back.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runSearch();
    void searchSoon();
    void choose(QTreeWidgetItem* item);

    QLineEdit* edt_Search;
    QPushButton* btn_SearchDone;
    QLabel* lbl_Found;
    QTreeWidget* lst_Found;
    QTimer* typingPause;
    QList<BookOccurrence> found; // one per listed row, in row order
};
