#pragma once

#include <QString>
#include <QTemporaryDir>

// Fills the process's store with calendar data: `events` events of five
// values each, about three a day from 2020 on, with a day colour and icon on
// every tenth day, in US formats.
void FillBenchEvents(int events);

// A user data folder in a temporary folder holding such a store; the store is
// the process's store while the object lives.
class BenchStore {
public:
    explicit BenchStore(int events = 20000);
    ~BenchStore();

    // The day key and time key of event number i.
    static QString dayKey(int i);
    static QString timeKey(int i);

private:
    QTemporaryDir dir;
};

// Fills the process's store through the event book with a calendar as an
// import brings it: `events` events that do not repeat, about 27 a day from
// 2020 on, each timed in one of four zones with an end, a UID of 42
// characters and a description of about 25; then `rules` repeating ones
// (weekly, monthly on a weekday, yearly, daily with a count), in one
// transaction.
void FillBenchBook(int events, int rules = 0);

// A user data folder holding such a store, the process's store while the
// object lives.
class BenchBook {
public:
    explicit BenchBook(int events, int rules = 0);
    ~BenchBook();
    QString storeFile() const;

private:
    QTemporaryDir dir;
};
