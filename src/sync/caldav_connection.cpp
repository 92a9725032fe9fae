/*
 * Sends WebDAV requests through one QNetworkAccessManager and turns each finished reply into a
 * DavReply, which goes to the caller's callback. Network errors are sorted first, and HTTP status
 * codes are judged only when no network failure was recognised. Redirects are returned, not
 * followed. abortAll marks the replies before ending them, and the mark keeps their callbacks from
 * being called.
 */
#include "sync/caldav_connection.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QSslError>

namespace {

constexpr int TransferTimeout = 30000; // ms without progress

// Qt reports HTTP errors as network errors too. Those fall to the default, so a 404 gives None
// here and send then judges it by its status.
SyncFailure failureOfNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError: return SyncFailure::Insecure;
    case QNetworkReply::AuthenticationRequiredError: return SyncFailure::WrongPassword;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError: return SyncFailure::Unreachable;
    default: return SyncFailure::None; // an HTTP status, told by its code
    }
}

} // namespace

// Redirects count as no failure, since the caller handles them: 207 and 302 give None, 401 gives
// WrongPassword, 404 and 503 give ServerError.
SyncFailure FailureOfStatus(int status)
{
    if (status >= 200 && status < 400)
        return SyncFailure::None;
    if (status == 401)
        return SyncFailure::WrongPassword;
    return SyncFailure::ServerError;
}

// The path may hold percent signs, so it is put in last or in one call with the host; a later arg
// could otherwise take part of it for a placeholder.
QString StatusProblem(int status, const QUrl& url)
{
    if (status == 401)
        return QStringLiteral("The server %1 refused the user name or password.").arg(url.host());
    if (status == 403)
        return QStringLiteral("The server %1 does not let this user use %2.").arg(url.host(), url.path());
    if (status == 404)
        return QStringLiteral("The server %1 has nothing at %2.").arg(url.host(), url.path());
    if (status >= 500)
        return QStringLiteral("The server %1 failed (HTTP %2); try again later.").arg(url.host()).arg(status);
    return QStringLiteral("The server %1 answered HTTP %2 for %3.").arg(url.host()).arg(status).arg(url.path());
}

CalDavConnection::CalDavConnection(const QString& u, const QString& p, QObject* parent)
    : QObject(parent), user(u), password(p)
{
    // With an empty user no authorization header is sent, and a server's demand for one is left
    // unanswered.
    if (!user.isEmpty())
        authorization = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
    // A server that wants another scheme asks; it is answered once per
    // request, so that a refused password ends in a 401, not a loop.
    connect(&manager, &QNetworkAccessManager::authenticationRequired, this,
            [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                if (reply->property("answered").toBool() || user.isEmpty())
                    return;
                reply->setProperty("answered", true);
                authenticator->setUser(user);
                authenticator->setPassword(password);
            });
}

void CalDavConnection::send(const QByteArray& verb, const QUrl& url, const QByteArray& body, const Headers& headers,
                            const Answer& answer)
{
    QNetworkRequest request(url);
    // Qt 6 would otherwise follow redirects itself, and the caller could not check where they lead
    // or count them.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A stalled transfer ends with an error that failureOfNetworkError counts as Unreachable.
    request.setTransferTimeout(TransferTimeout);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("Chronella/" CHRONELLA_VERSION));
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    if (!headers.depth.isEmpty())
        request.setRawHeader("Depth", headers.depth);
    if (!headers.ifMatch.isEmpty())
        request.setRawHeader("If-Match", headers.ifMatch);
    if (headers.ifNoneMatch)
        request.setRawHeader("If-None-Match", "*");
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, headers.contentType);
    QNetworkReply* reply = manager.sendCustomRequest(request, verb, body);
    ++pending;
    ++sentCount;
    // Only records the reasons. As the errors are not ignored, Qt ends the handshake with a
    // failure, and the finished handler puts these reasons in the message.
    connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        QStringList reasons;
        for (const QSslError& error : errors)
            reasons << error.errorString();
        reply->setProperty("tlsProblem", reasons.join(QStringLiteral("; ")));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, answer] {
        // Counted down before the callback runs, so inFlight() asked from inside it no longer
        // includes this request. This also happens for aborted ones.
        --pending;
        reply->deleteLater();
        if (reply->property("aborted").toBool())
            return;
        DavReply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.etag = QString::fromUtf8(reply->rawHeader("ETag"));
        // A relative Location is resolved against the request's address. Without the header the
        // result is that address itself, so only the status tells a redirect.
        result.location = url.resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
        result.failure = failureOfNetworkError(reply->error());
        // An error outside the list above that came without any HTTP status means no answer
        // arrived, so it must not pass as a success.
        if (result.failure == SyncFailure::None && result.status == 0 && reply->error() != QNetworkReply::NoError)
            result.failure = SyncFailure::Unreachable;
        if (result.failure == SyncFailure::Insecure) {
            const QString tls = reply->property("tlsProblem").toString();
            result.problem = QStringLiteral("The connection to %1 was refused as unsafe: %2")
                                 .arg(url.host(), tls.isEmpty() ? reply->errorString() : tls);
        } else if (result.failure == SyncFailure::WrongPassword) {
            result.problem = StatusProblem(401, url);
        } else if (result.failure != SyncFailure::None) {
            result.problem = QStringLiteral("The server %1 could not be reached: %2").arg(url.host(), reply->errorString());
        } else if (result.status >= 400) {
            result.failure = FailureOfStatus(result.status);
            result.problem = StatusProblem(result.status, url);
        }
        answer(result);
    });
}

void CalDavConnection::abortAll()
{
    for (QNetworkReply* reply : manager.findChildren<QNetworkReply*>()) {
        // abort() emits finished before it returns, so the mark has to be set first.
        reply->setProperty("aborted", true);
        reply->abort();
    }
}
