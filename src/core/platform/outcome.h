#pragma once

#include <QString>
#include <QStringList>

// What a core operation that may fail gives back: done, or the reason, in
// words for the user, that the caller shows as it sees fit (a message box in
// a window, a line on the command line's error stream). Operations with more
// to tell derive from it, as a report with its counts.
struct Outcome {
    QString failure; // empty when done

    explicit operator bool() const { return failure.isEmpty(); }
    static Outcome done() { return {}; }
    static Outcome failed(const QString& reason) { return {reason}; }
};

// The same for work of several steps that fail each on its own (one file of
// several, a write and the read after it): every failure, in order.
struct Outcomes {
    QStringList failures;

    explicit operator bool() const { return failures.isEmpty(); }
    void add(const Outcome& step)
    {
        if (!step)
            failures << step.failure;
    }
};
