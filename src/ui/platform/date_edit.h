#pragma once

#include <QDate>
#include <QLineEdit>
#include <QTime>

class QCalendarWidget;
class QFrame;

// A date edit: the short date as text, with a drop-down month calendar (weeks
// from Sunday, a Today button). Two-digit years fall in the window given.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(int yearWindow, QWidget* parent = nullptr);

    // The entered date; a text that is not a date raises ConvertError.
    QDate date() const;
    // False, after saying why and taking the focus back, when the text is no date.
    bool acceptEntry();
    void setDate(const QDate& date);
    void showCalendar();
    // With the shortcut on, "/" alone is read as today.
    void setTodayShortcut(bool on) { todayShortcut = on; }

private:
    int window;
    bool todayShortcut = false;
    QFrame* popup = nullptr;
    QCalendarWidget* calendar = nullptr;
};

// A time edit: hours and minutes in the short time format. With
// defaultToPm an hour typed without AM or PM is read as afternoon.
class TimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeEdit(bool defaultToPm, QWidget* parent = nullptr);

    // The entered time; a text that is not a time raises ConvertError.
    QTime time() const;
    // False, after saying why and taking the focus back, when the text is no time.
    bool acceptEntry();
    void setTime(const QTime& time);
    // With the shortcut on, ":" alone is read as the current time.
    void setNowShortcut(bool on) { nowShortcut = on; }

private:
    bool afternoon;
    bool nowShortcut = false;
};
