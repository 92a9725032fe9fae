#include "core/sync/upload_answer.h"

#include "core/sync/dav_xml.h"
#include <QCoreApplication>

namespace {

bool success(int status)
{
    return status >= 200 && status < 300;
}

// Statuses a server refuses one resource with (its data, its size, a rule
// of the calendar), as opposed to the whole request.
bool refusesTheResource(int status)
{
    return status == 400 || status == 403 || status == 409 || status == 412 || status == 413 || status == 415
        || status == 422 || status == 507;
}

QString reasonOf(int status, const QString& description, const QString& condition)
{
    if (!description.isEmpty())
        return description;
    if (status == 0)
        return QCoreApplication::translate("UploadAnswer", "an answer without a status");
    if (!condition.isEmpty())
        return QStringLiteral("HTTP %1, %2").arg(status).arg(condition);
    return QStringLiteral("HTTP %1").arg(status);
}

UploadAnswer refused(const QString& reason)
{
    return {UploadAnswer::Outcome::Refused, {}, reason};
}

} // namespace

UploadAnswer ReadUploadAnswer(int status, const QString& etagHeader, const QByteArray& body, bool deletion)
{
    if (deletion && status == 404)
        return {UploadAnswer::Outcome::Stored, {}, {}}; // gone already
    if (status == 207) {
        const DavXml::Multistatus answer = DavXml::Parse(body);
        if (!answer.problem.isEmpty())
            return refused(QCoreApplication::translate("UploadAnswer", "its answer could not be read: %1").arg(answer.problem));
        QString etag = etagHeader;
        for (const DavXml::Response& response : answer.responses) {
            if (deletion && response.status == 404)
                continue;
            if (!success(response.status))
                return refused(reasonOf(response.status, response.description, response.condition));
            if (!response.etag.isEmpty())
                etag = response.etag;
        }
        return {UploadAnswer::Outcome::Stored, etag, {}};
    }
    if (success(status))
        return {UploadAnswer::Outcome::Stored, etagHeader, {}};
    const QString condition = DavXml::ErrorCondition(body);
    // A bare 412 is the version check failing; one that names a condition
    // is the server's rule refusing the data.
    if (status == 412 && condition.isEmpty())
        return {UploadAnswer::Outcome::Conflict, {}, {}};
    if (refusesTheResource(status))
        return refused(reasonOf(status, {}, condition));
    return {};
}
