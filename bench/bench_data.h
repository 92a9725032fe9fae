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
