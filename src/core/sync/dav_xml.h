#pragma once

// The WebDAV and CalDAV bodies a calendar client sends (RFC 4918, 4791,
// 6578, 5397, 6764) and the multistatus answers it reads.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>
#include <memory>

namespace DavXml {

// What one <response> of a multistatus says of one resource.
struct Response {
    QString href;        // as the server wrote it (a path, percent-encoded)
    int status = 0;      // of the resource, or of its properties found
    QString etag;
    QByteArray calendarData;
    bool collection = false;
    bool calendar = false;        // a calendar collection
    bool holdsEvents = true;      // its supported components include VEVENT (or are not named)
    bool holdsTodos = true;       // they include VTODO (or are not named)
    QString displayName;
    QString principal;            // current-user-principal's href
    QString calendarHome;         // calendar-home-set's href
    bool syncCollection = false;  // offers REPORT sync-collection
    QString syncToken;
    QString condition;            // the precondition its <error> names ("valid-calendar-data")
    QString description;          // its <responsedescription>, the server's words
};

struct Multistatus {
    QList<Response> responses;
    QString syncToken; // sync-collection's new token
    QString problem;   // why the body could not be read; empty when it could
    // The server stopped listing somewhere (507 Insufficient Storage, RFC
    // 6578): what it left out may still be there. That response itself is
    // not among the responses.
    bool cutShort = false;
};

// Reads a multistatus as its bytes arrive. With `each`, every response goes
// to it as soon as it is whole, instead of into the list: a listing of a
// huge calendar is never held whole, neither as bytes nor as responses.
class MultistatusReader {
public:
    explicit MultistatusReader(std::function<void(Response&&)> each = {});
    void add(const QByteArray& bytes);
    // After the last bytes: what was read, or why it could not be.
    Multistatus finish();

private:
    void read();
    void fail(const QString& problem);
    void copyToken();
    void take(const QByteArray& element);

    std::function<void(Response&&)> each;
    QXmlStreamReader xml;
    Multistatus result;
    enum class Stage { BeforeRoot, InRoot, Done } stage = Stage::BeforeRoot;
    int depth = 0; // below the root
    // A response (or the token) is copied whole as it comes, then read as
    // one small document of its own.
    QByteArray element;
    std::unique_ptr<QXmlStreamWriter> copy;
};

// A whole answer at hand (a few events, an upload's answer), read the same
// way, quicker.
Multistatus Parse(const QByteArray& body);
// The condition a <D:error> body names (its first element's local name);
// empty when the body is no such error.
QString ErrorCondition(const QByteArray& body);

// PROPFIND bodies.
QByteArray DiscoveryProperties();  // principal, home set, kind, name, components, reports, token
QByteArray EtagProperties();       // resourcetype and getetag of each member
// REPORT bodies.
QByteArray SyncCollection(const QString& token);
QByteArray CalendarMultiget(const QStringList& hrefs);
// MKCALENDAR body: a collection for to-dos only, with its name.
QByteArray MakeTaskCollection(const QString& displayName);

// The HTTP status in "HTTP/1.1 404 Not Found"; 0 when unreadable.
int StatusCode(QStringView statusLine);

} // namespace DavXml
