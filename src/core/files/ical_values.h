/*
 * Stateless inline helpers that bring libical text and dates into Qt types, build a libical time
 * from a Qt date and clock, and look up X- properties by name.
 */
#pragma once

// Small conversions between libical's values and ours, shared by the
// iCalendar export and import.

#include <QByteArray>
#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QTime>

#include <libical/ical.h>

inline QString IcalText(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

inline QString FirstLineOf(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.section(lineBreak, 0, 0);
}

inline icaltimetype IcalMoment(const QDate& date, const QTime& clock, icaltimezone* zone)
{
    // The null time leaves the zone unset, so without a zone the moment stays floating.
    icaltimetype moment = icaltime_null_time();
    moment.year = date.year();
    moment.month = date.month();
    moment.day = date.day();
    moment.hour = clock.hour();
    moment.minute = clock.minute();
    moment.second = clock.second();
    moment.is_date = 0;
    return zone ? icaltime_set_timezone(&moment, zone) : moment;
}

inline QDate IcalDate(const icaltimetype& moment)
{
    // Clock and zone are dropped without conversion: 23:30 UTC on 1 May gives 1 May, whatever the
    // local day is.
    return QDate(moment.year, moment.month, moment.day);
}

inline icalproperty* FindXProperty(icalcomponent* component, const char* name)
{
    // This moves the component's own property cursor, so calling it inside another property loop
    // over the same component upsets that loop.
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(p), name) == 0)
            return p;
    }
    return nullptr;
}

