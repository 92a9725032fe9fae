/*
 * Reads a server's object with the shared iCalendar reader, supplying a UID derived from the href
 * for each VEVENT lacking one.
 */
#include "core/sync/server_object_reading.h"

#include "core/sync/server_changes.h"

#include <QUuid>

QString UidlessEventUid(const QString& href, int before)
{
    // The namespace for names that are addresses (RFC 4122).
    static const QUuid UrlNamespace = QUuid::fromString(QStringLiteral("{6ba7b811-9dad-11d1-80b4-00c04fd430c8}"));
    const QString key = HrefKey(href);
    // The first takes the bare key; before = 1 appends "#2".
    const QString name = before == 0 ? key : key + QLatin1Char('#') + QString::number(before + 1);
    // Version 5 hashes its input, so changing namespace, name or suffix would rename events
    // already known.
    return QUuid::createUuidV5(UrlNamespace, name).toString(QUuid::WithoutBraces) + QStringLiteral("@chronella");
}

ReadPiece ReadServerObject(const QByteArray& object, const QString& href)
{
    return ReadIcalendarPieceNaming(object, [&href](icalcomponent*, int before) { return UidlessEventUid(href, before); });
}
