/*
 * Paints an analogue clock or stopwatch and signals when the second it shows moves on. A
 * quarter-second timer drives poll, which compares the present second and count with the last ones
 * noted and repaints and signals only on a difference. Painting and the text for screen readers
 * work out the time afresh, so they need nothing from poll. Clock mode reads the wall clock, while
 * elapsed time is the steady counter's distance from the reading taken in start.
 */
#include "ui/platform/clock_face.h"

#include "core/platform/clock.h"
#include "core/platform/date_format.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>

namespace {

// Read when asked, not told each second: a clock that spoke every second
// would drown everything else a screen reader has to say.
class ClockFaceAccessible : public QAccessibleWidget {
public:
    explicit ClockFaceAccessible(ClockFace* face) : QAccessibleWidget(face, QAccessible::Clock) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const ClockFace*>(object())->shownTime();
        // A description set on the widget wins; the time stands in only while there is none.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return static_cast<const ClockFace*>(object())->shownTime();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* makeClockFaceAccessible(const QString& className, QObject* object)
{
    // Qt asks the factory about other classes too; null leaves those to their usual interfaces.
    if (className == QLatin1String("ClockFace") && object && object->isWidgetType())
        return new ClockFaceAccessible(static_cast<ClockFace*>(object));
    return nullptr;
}

} // namespace

SteadyMillis SystemSteadyMillis()
{
    return [] {
        // One static timer serves every face without a counter of its own. Its zero point is the
        // first reading, so only differences between readings mean anything.
        static QElapsedTimer steady = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return steady.elapsed();
    };
}

ClockFace::ClockFace(SteadyMillis steadyCounter, QWidget* parent)
    : QWidget(parent), counter(steadyCounter ? std::move(steadyCounter) : SystemSteadyMillis()), timer(new QTimer(this))
{
    // Polled several times a second, so the shown second changes on time.
    timer->setInterval(250);
    connect(timer, &QTimer::timeout, this, &ClockFace::poll);
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&makeClockFaceAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setAccessibleName(tr("Clock"));
}

void ClockFace::setMode(Mode mode)
{
    faceMode = mode;
    update();
}

void ClockFace::start()
{
    if (timer->isActive())
        return;
    // Taken before shownSecond runs below, which in elapsed mode counts from it. Noting the
    // present second there makes the first signal wait for the next change.
    startedAt = counter();
    timer->start();
    lastSecond = shownSecond();
    lastCount = 0;
    update();
}

void ClockFace::stop()
{
    timer->stop();
}

bool ClockFace::isRunning() const
{
    return timer->isActive();
}

int ClockFace::elapsedSeconds() const
{
    // Part seconds are cut off, so 1999 ms counts as 1. A stopped face gives 0, not its last
    // count.
    return isRunning() ? int((counter() - startedAt) / 1000) : 0;
}

QString ClockFace::shownTime() const
{
    if (faceMode == Mode::Clock)
        return FormatDateTime(QStringLiteral("tt"), Clock::now());
    // Hours are neither padded nor wrapped: 3725 seconds read as 1:02:05.
    const int total = elapsedSeconds();
    return tr("%1:%2:%3 elapsed")
        .arg(total / 3600)
        .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

qint64 ClockFace::shownSecond() const
{
    if (faceMode == Mode::Elapsed)
        return elapsedSeconds();
    return Clock::now().toSecsSinceEpoch();
}

void ClockFace::poll()
{
    // The count moves with the shown second; it also moves when "now" is held still.
    const qint64 second = shownSecond();
    const int counted = elapsedSeconds();
    if (second == lastSecond && counted == lastCount)
        return;
    lastSecond = second;
    lastCount = counted;
    update();
    emit secondChanged();
}

void ClockFace::paintEvent(QPaintEvent*)
{
    int h = 0, m = 0, s = 0;
    if (faceMode == Mode::Elapsed) {
        const int total = elapsedSeconds();
        h = total / 3600;
        m = total / 60 % 60;
        s = total % 60;
    } else {
        const QTime now = Clock::now().time();
        h = now.hour();
        m = now.minute();
        s = now.second();
    }

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    // From here the origin is the centre and the shorter side spans 200 units, so the numbers
    // below hold at any widget size.
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(side / 200.0, side / 200.0);
    p.setPen(QPen(palette().color(QPalette::Mid), 2));
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(QPointF(0, 0), 97, 97);

    // Lengths in percent of the radius, widths in pixels of a 100-pixel face.
    const auto hand = [&p](double degrees, double length, double width, const QColor& color) {
        // Each hand is drawn pointing up and turned clockwise; save and restore keep its rotation
        // from adding to the next one's.
        p.save();
        p.rotate(degrees);
        p.setPen(QPen(color, width * 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(0, -length * 0.95));
        p.restore();
    };
    // The hour hand creeps with the minutes: 15:30 gives (3 + 0.5) * 30 = 105 degrees.
    hand((h % 12 + m / 60.0) * 30.0, 60, 4, Qt::black);
    hand((m + s / 60.0) * 6.0, 80, 3, Qt::black);
    hand(s * 6.0, 90, 1, Qt::red);
}
