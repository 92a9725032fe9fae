#pragma once

#include <QString>
#include <QTemporaryDir>

// A user data folder in a temporary folder holding a store of calendar data:
// `events` events of five values each, spread over the days from 2020 on, with
// a day colour and icon on every tenth day. US formats; the store is the
// process's store while the object lives.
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
