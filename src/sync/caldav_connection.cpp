/*
 * Sends requests to one calendar server and turns what comes back into a DavReply. send checks the
 * address and queues the request; dispatch starts queued ones while there is room and no busy wait
 * is running; start connects the reply's signals. How a request ends is a function kept in
 * `running` under its reply, and whichever of finish, time limit, size limit or abort comes first
 * calls it. Unless aborted, that function either queues the request again after a busy answer or
 * builds the result, answers and dispatches the next. `pending` counts a request until it is
 * answered or aborted, through its retries as well.
 */
#include "sync/caldav_connection.h"

#include "core/platform/count_text.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <QCoreApplication>

namespace {

constexpr qint64 ReadPiece = 1 << 20;
constexpr int MostTries = 5;      // of one request, while the server is busy
constexpr int BusyWaitMs = 1000;  // when a busy server names no wait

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
    // Also what Qt reports when the idle limit set in start runs out.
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

// Redirects count as no failure here; resultOf refuses them itself. A status below 200, such as 0
// for no answer, gives ServerError.
SyncFailure FailureOfStatus(int status)
{
    if (status >= 200 && status < 400)
        return SyncFailure::None;
    if (status == 401)
        return SyncFailure::WrongPassword;
    return SyncFailure::ServerError;
}

QString StatusProblem(int status, const QUrl& url)
{
    if (status == 401)
        return QCoreApplication::translate("CalDavConnection", "The server %1 refused the user name or password.").arg(url.host());
    if (status == 403)
        return QCoreApplication::translate("CalDavConnection", "The server %1 does not let this user use %2.").arg(url.host(), url.path());
    if (status == 404)
        return QCoreApplication::translate("CalDavConnection", "The server %1 has nothing at %2.").arg(url.host(), url.path());
    if (status >= 500)
        return QCoreApplication::translate("CalDavConnection", "The server %1 failed (HTTP %2); try again later.").arg(url.host()).arg(status);
    return QCoreApplication::translate("CalDavConnection", "The server %1 answered HTTP %2 for %3.").arg(url.host()).arg(status).arg(url.path());
}

// Minutes only when they come out even: 300000 gives 5 minutes, 90000 gives 90 seconds. Seconds
// are rounded, so 1500 gives 2.
QString DurationText(int ms)
{
    const int minutes = ms / 60000;
    if (ms >= 60000 && ms % 60000 == 0)
        return CountOf(minutes, QCoreApplication::translate("CalDavConnection", "1 minute"),
                       QCoreApplication::translate("CalDavConnection", "%n minutes", nullptr, minutes));
    const int seconds = qRound(ms / 1000.0);
    return CountOf(seconds, QCoreApplication::translate("CalDavConnection", "1 second"),
                   QCoreApplication::translate("CalDavConnection", "%n seconds", nullptr, seconds));
}

// At least one request may run whatever the limits say; with zero, dispatch would start nothing
// and the queue would never empty.
CalDavConnection::CalDavConnection(const QUrl& s, const QString& u, const QString& p, QObject* parent,
                                   const DavLimits& l)
    : QObject(parent), server(s), limits(l), user(u), password(p), mostAtOnce(std::max(1, l.atOnce))
{
    resume.setSingleShot(true);
    connect(&resume, &QTimer::timeout, this, &CalDavConnection::dispatch);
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
                            const Answer& answer, const Pieces& pieces)
{
    // The last guard of the password: whatever a server named, nothing is
    // sent to another server or over plain http:// across a network.
    QString refused = InsecureAddressProblem(url.toString(QUrl::FullyEncoded));
    if (refused.isEmpty() && !SameServer(url, server))
        refused = tr("The server %1 named %2, another server; nothing was sent there, so that your "
                                 "password goes to no other server.")
                      .arg(server.host(), url.toDisplayString(QUrl::RemoveUserInfo));
    if (!refused.isEmpty()) {
        DavReply reply;
        reply.failure = SyncFailure::Insecure;
        reply.problem = refused;
        return answerAtOnce(answer, reply);
    }
    // Counted once here; a retry goes back to the queue without being counted again.
    ++pending;
    waiting.append(Request{verb, url, body, headers, answer, pieces});
    dispatch();
}

// Called for a new request, after an answer and when a busy wait ends. After a busy answer
// mostAtOnce is 1, so if three others still run when the wait is over, nothing starts until the
// last of them has ended and its answer calls here again.
void CalDavConnection::dispatch()
{
    while (!resume.isActive() && running.size() < mostAtOnce && !waiting.isEmpty())
        start(waiting.takeFirst());
}

void CalDavConnection::start(Request given)
{
    QNetworkRequest request(given.url);
    // Qt would otherwise follow a redirect by itself, past the address checks in send.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(limits.idleMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("Chronella/" CHRONELLA_VERSION));
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    const Headers& headers = given.headers;
    if (!headers.depth.isEmpty())
        request.setRawHeader("Depth", headers.depth);
    if (!headers.ifMatch.isEmpty())
        request.setRawHeader("If-Match", headers.ifMatch);
    if (headers.ifNoneMatch)
        request.setRawHeader("If-None-Match", "*");
    if (!given.body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, headers.contentType);
    QNetworkReply* reply = manager.sendCustomRequest(request, given.verb, given.body);
    ++sentCount;
    ++given.tries;
    // Asked before this reply enters `running`, so that it does not count itself. busyWait needs
    // it to tell a server short of connections from one that is down.
    given.together = !running.isEmpty();
    connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        QStringList reasons;
        for (const QSslError& error : errors)
            reasons << error.errorString();
        // Kept on the reply for resultOf, which runs after the handshake has failed.
        reply->setProperty("tlsProblem", reasons.join(QStringLiteral("; ")));
    });
    // Ends the request once, however it ends. A reply ended here is deleted,
    // never aborted: Qt may have an error of its own for it on the way, and
    // a second one makes it complain.
    auto received = std::make_shared<QByteArray>();
    // True once the caller has had part of the body; asking again would give it the same bytes
    // twice, so busyWait then names no wait.
    auto piecesGiven = std::make_shared<bool>(false);
    running.insert(reply, [this, reply, given, received, piecesGiven](Ending ending) {
        // Taken out first: a later signal or time limit looks here, finds nothing and does
        // nothing, so no request ends twice.
        running.remove(reply);
        reply->disconnect(this);
        reply->deleteLater();
        if (ending == Ending::Aborted) {
            --pending;
            return;
        }
        if (const std::optional<int> wait = ending == Ending::Answered ? busyWait(reply, given, *piecesGiven)
                                                                       : std::nullopt) {
            // From now on one at a time; this one first, after the wait.
            mostAtOnce = 1;
            waiting.prepend(given);
            resume.start(*wait);
            return;
        }
        --pending;
        // The answer may end the connection's owner, and so the connection.
        const QPointer<CalDavConnection> alive(this);
        given.answer(resultOf(reply, given.url, ending, std::move(*received)));
        if (alive)
            dispatch();
    });
    const auto end = [this, reply](Ending ending) {
        // value() gives a copy, which has to outlive the entry, because the function removes its
        // own entry while it runs.
        if (const auto conclude = running.value(reply))
            conclude(ending);
    };
    // An answer that never ends, or that grows past what one may hold: it is
    // taken as it comes, a little at a time, so that no more is ever held.
    auto* whole = new QTimer(reply);
    whole->setSingleShot(true);
    connect(whole, &QTimer::timeout, this, [end] { end(Ending::TooSlow); });
    // Counts from sending, so connecting is included, and each try gets the full time. The timer
    // is the reply's child and goes with it.
    whole->start(limits.requestMs);
    reply->setReadBufferSize(ReadPiece);
    const auto total = std::make_shared<qint64>(0);
    const auto take = [reply, received, total, piecesGiven, pieces = given.pieces, end, most = limits.answerBytes] {
        // A length announced as too big ends the request before its body is read. Without the
        // header the value is 0 and the count below decides.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > most)
            return end(Ending::TooBig);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Only a 2xx body goes out in pieces; an error page is collected instead, so that the
        // caller does not read it as the answer.
        const bool streamed = pieces && status >= 200 && status < 300;
        while (reply->bytesAvailable() > 0 && *total <= most) {
            const QByteArray piece = reply->read(ReadPiece);
            *total += piece.size();
            if (streamed && *total <= most) {
                *piecesGiven = true;
                pieces(piece);
            } else if (!streamed) {
                *received += piece;
            }
        }
        if (*total > most) {
            received->clear();
            end(Ending::TooBig);
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, take);
    connect(reply, &QNetworkReply::readyRead, this, take);
    connect(reply, &QNetworkReply::finished, this, [take, end] {
        // Takes what is still buffered. If that passes the limit, the request has ended as TooBig
        // and the next line finds nothing to end.
        take();
        end(Ending::Answered);
    });
}

std::optional<int> CalDavConnection::busyWait(QNetworkReply* reply, const Request& request, bool piecesGiven) const
{
    // `tries` is already 1 at the first answer, so a request goes out five times at most and the
    // fifth answer is given as it stands.
    if (request.tries >= MostTries || piecesGiven)
        return std::nullopt;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 429 || status == 503) {
        // Seconds, or none; a date, or a wait longer than a run should
        // take, is not waited for.
        const QByteArray named = reply->rawHeader("Retry-After").trimmed();
        // No header means BusyWaitMs; "5" gives 5000. With the default limit of 30000, "120" gives
        // 120000 and is not waited for; a date fails to parse and clears `ok`.
        bool ok = named.isEmpty();
        const qint64 ms = named.isEmpty() ? BusyWaitMs : named.toLongLong(&ok) * 1000;
        if (!ok || ms < 0 || ms > limits.busyWaitMs)
            return std::nullopt;
        return int(ms);
    }
    // A connection closed unanswered while others ran: the server takes
    // fewer at once. Alone, it is the server's failure to tell.
    const QNetworkReply::NetworkError error = reply->error();
    const bool dropped = status == 0
                      && (error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ConnectionRefusedError);
    if (dropped && request.together)
        return BusyWaitMs;
    return std::nullopt;
}

// Answer and reply are copied, since the caller's may be gone when the event loop gets to them.
// With `this` as context the call is dropped if the connection is deleted first. abortAll does not
// reach these, as they are neither waiting nor running.
void CalDavConnection::answerAtOnce(const Answer& answer, const DavReply& reply)
{
    // Answered from the event loop, as a sent request would be.
    ++pending;
    QMetaObject::invokeMethod(
        this,
        [this, answer, reply] {
            --pending;
            answer(reply);
        },
        Qt::QueuedConnection);
}

// The limits are looked at first, then the connection, then the HTTP status, since each makes the
// later ones meaningless. An answer stopped by a limit carries no body; the other failures keep
// what was received.
DavReply CalDavConnection::resultOf(QNetworkReply* reply, const QUrl& url, Ending ending, QByteArray body) const
{
    DavReply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (ending == Ending::TooBig) {
        result.failure = SyncFailure::ServerError;
        result.problem = tr("The server %1 sent more than %2 MB for %3, more than a calendar answer or "
                                        "event may hold; nothing of it was used.")
                             .arg(url.host())
                             .arg(limits.answerBytes >> 20)
                             .arg(url.path());
        return result;
    }
    if (ending == Ending::TooSlow) {
        result.failure = SyncFailure::Unreachable;
        result.problem = tr("The server %1 did not finish answering for %2 within %3; try again later.")
                             .arg(url.host(), url.path(), DurationText(limits.requestMs));
        return result;
    }
    result.body = std::move(body);
    result.etag = QString::fromUtf8(reply->rawHeader("ETag"));
    result.location = url.resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
    result.failure = failureOfNetworkError(reply->error());
    // An error that failureOfNetworkError has no case for, with no HTTP status, would otherwise
    // leave no failure and no text.
    if (result.failure == SyncFailure::None && result.status == 0 && reply->error() != QNetworkReply::NoError)
        result.failure = SyncFailure::Unreachable;
    if (result.failure == SyncFailure::Insecure) {
        const QString tls = reply->property("tlsProblem").toString();
        result.problem = tr("The connection to %1 was refused as unsafe: %2")
                             .arg(url.host(), tls.isEmpty() ? reply->errorString() : tls);
    } else if (result.failure == SyncFailure::WrongPassword) {
        result.problem = StatusProblem(401, url);
    } else if (result.failure != SyncFailure::None) {
        result.problem = tr("The server %1 could not be reached: %2").arg(url.host(), reply->errorString());
    } else if (result.status >= 300 && result.status < 400) {
        // Followed only where the caller knows where it may lead (discovery).
        result.failure = SyncFailure::ServerError;
        // The status and location stay filled in, so a caller that may follow the redirect still
        // can.
        result.problem = tr("The server %1 sent %2 on to %3, which is not followed: give the calendar's "
                                        "new address, or test the connection again to find it.")
                             .arg(url.host(), url.path(), result.location.toDisplayString(QUrl::RemoveUserInfo));
    } else if (result.status >= 400) {
        result.failure = FailureOfStatus(result.status);
        result.problem = StatusProblem(result.status, url);
    }
    return result;
}

// The queue is emptied and the wait stopped before the running requests end, so that nothing new
// starts. mostAtOnce keeps its value, and new requests may be sent afterwards.
void CalDavConnection::abortAll()
{
    pending -= int(waiting.size());
    waiting.clear();
    resume.stop();
    // values() is a copy, needed because each call removes its own entry from `running`.
    for (const auto& conclude : running.values())
        conclude(Ending::Aborted);
}
