/*
 * Turns values into the two output forms of the listing commands: tab-separated lines and compact
 * JSON, where a missing or unreadable value becomes null.
 */
#include "cli/cli_output.h"

#include "cli/cli_commands.h"
#include "core/platform/date_format.h"

#include <QJsonDocument>

QString TabLine(const QStringList& fields)
{
    QStringList escaped;
    // Fields are escaped one by one before the join, so the separating tabs are not escaped
    // themselves.
    for (const QString& field : fields)
        escaped << EscapeField(field);
    return escaped.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

void PrintJson(QTextStream& out, const QJsonArray& items)
{
    // Compact JSON ends without a line break, so one is added here.
    out << QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact)) << '\n';
}

QJsonValue JsonDate(const QDate& date)
{
    return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
}

QJsonValue JsonTime(const QString& timeKey)
{
    // A key that cannot be read as a time gives null rather than its raw text.
    const std::optional<QTime> time = TryParseShortTime(timeKey);
    return time ? QJsonValue(time->toString(QStringLiteral("HH:mm"))) : QJsonValue(QJsonValue::Null);
}

QJsonValue JsonTextOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}
