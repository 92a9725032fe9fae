#include "core/sync/dav_xml.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>
#include <QCoreApplication>

namespace DavXml {
namespace {

const QString Dav = QStringLiteral("DAV:");
const QString CalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// A response to `each`, or else into the list; one saying the listing stops
// here (Insufficient Storage) only marks it cut short.
void keep(Multistatus& into, Response&& response, const std::function<void(Response&&)>& each)
{
    if (response.status == 507)
        into.cutShort = true;
    else if (each)
        each(std::move(response));
    else
        into.responses << std::move(response);
}

QString OwnDocumentType()
{
    return QCoreApplication::translate("DavXml", "the answer declares a document type of its own, which no calendar server sends");
}
QString NoMultistatus()
{
    return QCoreApplication::translate("DavXml", "the answer is no WebDAV multistatus");
}

// The namespaces are declared before any element is open, so the writer puts them on the root that
// the body writes first. The body has to close what it opens.
QByteArray document(const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeStartDocument();
    xml.writeNamespace(Dav, QStringLiteral("d"));
    xml.writeNamespace(CalDav, QStringLiteral("c"));
    body(xml);
    xml.writeEndDocument();
    return text;
}

void properties(QXmlStreamWriter& xml, const QList<std::pair<QString, QString>>& names)
{
    xml.writeStartElement(Dav, QStringLiteral("prop"));
    for (const auto& [space, name] : names)
        xml.writeEmptyElement(space, name);
    xml.writeEndElement();
}

bool is(const QXmlStreamReader& xml, const QString& space, const char* name)
{
    // Compares the namespace URI, not the prefix, so an answer may use whatever prefixes it likes.
    return xml.namespaceUri() == space && xml.name() == QLatin1String(name);
}

// The text of the element the reader stands on, with any markup inside it
// (some servers wrap a value in CDATA) read as text.
QString elementText(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
}

// The first <href> inside the element the reader stands on.
QString innerHref(QXmlStreamReader& xml)
{
    QString href;
    // Counts the open elements, beginning with the one the reader stands on; its own end tag
    // brings the count to 0. The atEnd test stops the loop when the document breaks off.
    int level = 1;
    while (level > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (href.isEmpty() && is(xml, Dav, "href")) {
                href = elementText(xml);
                // elementText has already consumed the end tag of the href, so the level must not
                // rise for it.
                continue;
            }
            ++level;
        } else if (xml.isEndElement()) {
            --level;
        }
    }
    return href;
}

// The local name of the first element inside the one the reader stands on;
// the reader ends on its end.
QString firstElementName(QXmlStreamReader& xml)
{
    QString name;
    while (xml.readNextStartElement()) {
        if (name.isEmpty())
            name = xml.name().toString();
        xml.skipCurrentElement();
    }
    return name;
}

// Reads one <prop> into the response; the reader ends on </prop>.
void readProp(QXmlStreamReader& xml, Response& response)
{
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "getetag")) {
            response.etag = elementText(xml);
        } else if (is(xml, CalDav, "calendar-data")) {
            response.calendarData = elementText(xml).toUtf8();
        } else if (is(xml, Dav, "displayname")) {
            response.displayName = elementText(xml);
        } else if (is(xml, Dav, "sync-token")) {
            response.syncToken = elementText(xml);
        } else if (is(xml, Dav, "current-user-principal")) {
            response.principal = innerHref(xml);
        } else if (is(xml, CalDav, "calendar-home-set")) {
            response.calendarHome = innerHref(xml);
        } else if (is(xml, Dav, "resourcetype")) {
            while (xml.readNextStartElement()) {
                response.collection = response.collection || is(xml, Dav, "collection");
                response.calendar = response.calendar || is(xml, CalDav, "calendar");
                xml.skipCurrentElement();
            }
        } else if (is(xml, CalDav, "supported-calendar-component-set")) {
            bool events = false;
            bool todos = false;
            while (xml.readNextStartElement()) {
                if (is(xml, CalDav, "comp")) {
                    const QStringView name = xml.attributes().value(QStringLiteral("name"));
                    events = events || name.compare(u"VEVENT", Qt::CaseInsensitive) == 0;
                    todos = todos || name.compare(u"VTODO", Qt::CaseInsensitive) == 0;
                }
                xml.skipCurrentElement();
            }
            response.holdsEvents = events;
            response.holdsTodos = todos;
        } else if (is(xml, Dav, "supported-report-set")) {
            // <supported-report><report><sync-collection/></report></supported-report>
            int level = 1;
            while (level > 0 && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    response.syncCollection = response.syncCollection || is(xml, Dav, "sync-collection");
                    ++level;
                } else if (xml.isEndElement()) {
                    --level;
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

bool hasControlCharacters(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// Reads one <response>; the reader ends on </response>.
Response readResponse(QXmlStreamReader& xml)
{
    Response response;
    int responseStatus = 0;
    QString condition, description; // kept apart: a propstat found replaces the response read so far
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "href") && response.href.isEmpty()) {
            response.href = elementText(xml);
        } else if (is(xml, Dav, "status")) {
            responseStatus = StatusCode(elementText(xml));
        } else if (is(xml, Dav, "error")) {
            condition = firstElementName(xml);
        } else if (is(xml, Dav, "responsedescription")) {
            description = elementText(xml);
        } else if (is(xml, Dav, "propstat")) {
            Response found;
            int propStatus = 0;
            while (xml.readNextStartElement()) {
                if (is(xml, Dav, "prop"))
                    readProp(xml, found);
                else if (is(xml, Dav, "status"))
                    propStatus = StatusCode(elementText(xml));
                else
                    xml.skipCurrentElement();
            }
            // Only the properties found count; those missing come with 404.
            if (propStatus >= 200 && propStatus < 300) {
                const QString href = response.href;
                response = found;
                response.href = href;
                response.status = propStatus;
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    if (responseStatus != 0)
        response.status = responseStatus;
    response.condition = condition;
    response.description = description;
    // Control characters (a line break) are in no ETag or URL a server may
    // send: such a version is none, such a resource no member of anything.
    // (Kept, they would break the lines the sync state is kept in.)
    if (hasControlCharacters(response.etag))
        response.etag.clear();
    if (hasControlCharacters(response.href))
        response.href.clear();
    return response;
}

} // namespace

MultistatusReader::MultistatusReader(std::function<void(Response&&)> e) : each(std::move(e)) {}

void MultistatusReader::add(const QByteArray& bytes)
{
    if (stage == Stage::Done)
        return;
    xml.addData(bytes);
    read();
}

Multistatus MultistatusReader::finish()
{
    read();
    if (stage != Stage::Done && result.problem.isEmpty())
        result.problem = xml.hasError() ? xml.errorString() : NoMultistatus();
    stage = Stage::Done;
    return std::move(result);
}

void MultistatusReader::fail(const QString& problem)
{
    result.problem = problem;
    stage = Stage::Done;
    copy.reset();
    element.clear();
}

// Reads what has arrived; a token cut off waits for the next bytes.
void MultistatusReader::read()
{
    while (stage != Stage::Done) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (xml.hasError()) {
            if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                fail(xml.errorString());
            return;
        }
        if (stage == Stage::BeforeRoot) {
            // No server needs entities of its own; they are how an answer
            // of a few bytes grows into gigabytes.
            if (token == QXmlStreamReader::DTD)
                fail(OwnDocumentType());
            else if (token == QXmlStreamReader::StartElement && !is(xml, Dav, "multistatus"))
                fail(NoMultistatus());
            else if (token == QXmlStreamReader::StartElement)
                stage = Stage::InRoot;
            continue;
        }
        if (token == QXmlStreamReader::StartElement) {
            if (depth == 0 && (is(xml, Dav, "response") || is(xml, Dav, "sync-token"))) {
                element.clear();
                copy = std::make_unique<QXmlStreamWriter>(&element);
            }
            ++depth;
        } else if (token == QXmlStreamReader::EndElement && depth == 0) {
            stage = Stage::Done; // the root's end: what follows is no part of it
            return;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
        if (copy)
            copyToken();
        if (copy && depth == 0) {
            copy.reset();
            take(element);
            element.clear();
        }
    }
}

void MultistatusReader::copyToken()
{
    if (xml.isStartElement()) {
        copy->writeStartElement(xml.namespaceUri().toString(), xml.name().toString());
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.namespaceUri().isEmpty())
                copy->writeAttribute(attribute.name().toString(), attribute.value().toString());
        }
    } else if (xml.isEndElement()) {
        copy->writeEndElement();
    } else if (xml.isCharacters()) {
        // A carriage return written as it is would be read back as a line
        // feed (XML normalises line ends): written as a reference, the
        // copy reads as the answer did.
        const QList<QStringView> lines = xml.text().split(QLatin1Char('\r'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                copy->writeEntityReference(QStringLiteral("#13"));
            copy->writeCharacters(lines[i].toString());
        }
    }
}

void MultistatusReader::take(const QByteArray& text)
{
    QXmlStreamReader one(text);
    one.readNextStartElement();
    if (is(one, Dav, "sync-token"))
        result.syncToken = elementText(one);
    else
        keep(result, readResponse(one), each);
}

Multistatus Parse(const QByteArray& body)
{
    Multistatus result;
    // Read through a device, a few kilobytes at a time: given the bytes
    // whole, the reader would decode all of them at once, twice their size.
    QBuffer device;
    device.setData(body);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&device);
    // No server needs entities of its own; they are how an answer of a few
    // bytes grows into gigabytes.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        if (xml.tokenType() == QXmlStreamReader::DTD) {
            result.problem = OwnDocumentType();
            return result;
        }
    }
    if (!xml.isStartElement() || !is(xml, Dav, "multistatus")) {
        result.problem = xml.hasError() ? xml.errorString() : NoMultistatus();
        return result;
    }
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "response"))
            keep(result, readResponse(xml), {});
        else if (is(xml, Dav, "sync-token"))
            result.syncToken = elementText(xml);
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError())
        result.problem = xml.errorString();
    return result;
}

QString ErrorCondition(const QByteArray& body)
{
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement() || !is(xml, Dav, "error"))
        return {};
    return firstElementName(xml);
}

QByteArray DiscoveryProperties()
{
    return document([](QXmlStreamWriter& xml) {
        xml.writeStartElement(Dav, QStringLiteral("propfind"));
        properties(xml, {{Dav, QStringLiteral("current-user-principal")},
                         {CalDav, QStringLiteral("calendar-home-set")},
                         {Dav, QStringLiteral("resourcetype")},
                         {Dav, QStringLiteral("displayname")},
                         {CalDav, QStringLiteral("supported-calendar-component-set")},
                         {Dav, QStringLiteral("supported-report-set")},
                         {Dav, QStringLiteral("sync-token")}});
        xml.writeEndElement();
    });
}

QByteArray EtagProperties()
{
    return document([](QXmlStreamWriter& xml) {
        xml.writeStartElement(Dav, QStringLiteral("propfind"));
        properties(xml, {{Dav, QStringLiteral("resourcetype")}, {Dav, QStringLiteral("getetag")}});
        xml.writeEndElement();
    });
}

QByteArray SyncCollection(const QString& token)
{
    return document([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(Dav, QStringLiteral("sync-collection"));
        // Written even when the token is empty, which in WebDAV sync asks for the full list rather
        // than the changes since a token.
        xml.writeTextElement(Dav, QStringLiteral("sync-token"), token);
        xml.writeTextElement(Dav, QStringLiteral("sync-level"), QStringLiteral("1"));
        properties(xml, {{Dav, QStringLiteral("getetag")}});
        xml.writeEndElement();
    });
}

QByteArray CalendarMultiget(const QStringList& hrefs)
{
    return document([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(CalDav, QStringLiteral("calendar-multiget"));
        properties(xml, {{Dav, QStringLiteral("getetag")}, {CalDav, QStringLiteral("calendar-data")}});
        // Hrefs go in as they are given, with only XML escaping: a & is written as an entity, but
        // nothing is percent-encoded here.
        for (const QString& href : hrefs)
            xml.writeTextElement(Dav, QStringLiteral("href"), href);
        xml.writeEndElement();
    });
}

QByteArray MakeTaskCollection(const QString& displayName)
{
    return document([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(CalDav, QStringLiteral("mkcalendar"));
        xml.writeStartElement(Dav, QStringLiteral("set"));
        xml.writeStartElement(Dav, QStringLiteral("prop"));
        xml.writeTextElement(Dav, QStringLiteral("displayname"), displayName);
        xml.writeStartElement(CalDav, QStringLiteral("supported-calendar-component-set"));
        xml.writeEmptyElement(CalDav, QStringLiteral("comp"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VTODO"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

int StatusCode(QStringView statusLine)
{
    const QList<QStringView> parts = statusLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "HTTP/1.1 404 Not Found" splits into four parts, and the second gives 404. A line of fewer
    // than two parts, or one whose second part is no number, gives 0, which readResponse takes as
    // no status.
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

} // namespace DavXml
