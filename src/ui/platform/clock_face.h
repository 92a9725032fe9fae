#pragma once

#include <QWidget>

#include <functional>

class QTimer;

// Milliseconds of a steady counter. Clock faces count their seconds with it,
// so that a setting of the system clock does not stretch a snooze; tests pass
// a counter of their own and need not wait real minutes.
using SteadyMillis = std::function<qint64()>;
SteadyMillis SystemSteadyMillis();

// An analogue clock face without hour marks. In clock mode the hands show the
// local time; in elapsed-time mode they show the time since the face was
// started, as a stopwatch. While running it counts the whole seconds since
// it was last started, and tells each change of the second it shows.
// A screen reader finds it as a clock named "Clock" whose value is the time
// shown, as text.
class ClockFace : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Clock, Elapsed };

    explicit ClockFace(SteadyMillis counter = {}, QWidget* parent = nullptr);

    void setMode(Mode mode);
    Mode mode() const { return faceMode; }
    // Starting a running face changes nothing; stopping and starting restarts the count.
    void start();
    void stop();
    bool isRunning() const;
    int elapsedSeconds() const;
    // The time the hands show, as words on a screen: "10:30:45 AM" in clock
    // mode, "0:04:59 elapsed" as a stopwatch.
    QString shownTime() const;

    QSize sizeHint() const override { return {100, 100}; }

signals:
    void secondChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void poll();
    qint64 shownSecond() const;

    SteadyMillis counter;
    QTimer* timer;
    Mode faceMode = Mode::Clock;
    qint64 startedAt = 0;
    qint64 lastSecond = -1;
    int lastCount = 0;
};
