#pragma once

#include "core/sync/sync_control.h"

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

// One answer of a calendar server, or why there was none.
struct DavReply {
    int status = 0;
    QByteArray body;
    QString etag;     // the ETag header
    QUrl location;    // the Location header of a redirect
    SyncFailure failure = SyncFailure::None;
    QString problem;  // what went wrong, for the user

    bool ok() const { return failure == SyncFailure::None && status >= 200 && status < 300; }
};

// How long and how much a synchronisation takes of a server at most,
// whatever it sends: an endless answer ends, and memory stays bounded.
struct DavLimits {
    int idleMs = 30000;               // without a byte
    int requestMs = 5 * 60000;        // one request, however it trickles
    int sessionMs = 60 * 60000;       // one synchronisation
    qint64 answerBytes = 16 << 20;    // one answer, and so one event
    int atOnce = 6;                   // requests on the wire at once, while the server takes them so
    int busyWaitMs = 30000;           // the longest a server that is busy may ask to wait, each time
};

// Requests to one calendar server as one user, on the event loop, a few
// at once on connections kept alive. A server that is busy (429 or 503, or
// a connection closed unanswered while others ran) is asked again after the
// wait it names, from then on one request at a time. The password goes
// with every request as Basic authorisation, or to a server that asks for
// another scheme, once. Every address asked is checked first:
// only on the server given, and only over TLS or to this machine; nothing
// goes elsewhere, whatever a server answers. Certificate errors are never
// ignored.
class CalDavConnection : public QObject {
    Q_OBJECT
public:
    CalDavConnection(const QUrl& server, const QString& user, const QString& password, QObject* parent = nullptr,
                     const DavLimits& limits = {});

    struct Headers {
        QByteArray depth;       // "0", "1" or none
        QByteArray ifMatch;     // an ETag
        bool ifNoneMatch = false; // If-None-Match: *
        QByteArray contentType = "application/xml; charset=utf-8";

        static Headers atDepth(const QByteArray& depth)
        {
            Headers headers;
            headers.depth = depth;
            return headers;
        }
    };
    using Answer = std::function<void(const DavReply&)>;
    // With `pieces`, a success's body goes to it as it arrives instead of
    // into the reply's: read while it comes, it is never held whole.
    using Pieces = std::function<void(const QByteArray&)>;
    void send(const QByteArray& verb, const QUrl& url, const QByteArray& body, const Headers& headers,
              const Answer& answer, const Pieces& pieces = {});
    // Given and not yet answered, waiting ones among them.
    int inFlight() const { return pending; }
    int requestsSent() const { return sentCount; }
    // Ends every request still running; their answers are not given.
    void abortAll();

private:
    enum class Ending { Answered, Aborted, TooSlow, TooBig };
    struct Request {
        QByteArray verb;
        QUrl url;
        QByteArray body;
        Headers headers;
        Answer answer;
        Pieces pieces;
        int tries = 0;
        bool together = false; // sent while others ran
    };
    void dispatch();
    void start(Request request);
    // The wait before asking again when the answer says the server is busy;
    // none when it is an answer to give.
    std::optional<int> busyWait(QNetworkReply* reply, const Request& request, bool piecesGiven) const;
    void answerAtOnce(const Answer& answer, const DavReply& reply);
    DavReply resultOf(QNetworkReply* reply, const QUrl& url, Ending ending, QByteArray body) const;

    QNetworkAccessManager manager;
    QUrl server;
    DavLimits limits;
    QByteArray authorization;
    QString user;
    QString password;
    QHash<QNetworkReply*, std::function<void(Ending)>> running; // how each ends
    QList<Request> waiting; // for room on the wire, or for a busy server's wait
    QTimer resume;          // the end of that wait
    int mostAtOnce; // fewer once the server was busy
    int pending = 0;
    int sentCount = 0;
};

// The failure for a status that is no success (401 a refused password, 5xx
// the server's fault), or None for a success.
SyncFailure FailureOfStatus(int status);
QString StatusProblem(int status, const QUrl& url);
// A time limit for the user: "30 seconds", "60 minutes".
QString DurationText(int ms);
