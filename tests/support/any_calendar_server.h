#pragma once

#include "support/radicale_server.h"
#include "support/xandikos_server.h"

#include <QMetaType>
#include <QTest>

#include <optional>

// Either of the two real servers with one calendar, spoken to alike, so a
// test runs on both (a data-driven column of kinds).
enum class ServerKind { Radicale, Xandikos };
Q_DECLARE_METATYPE(ServerKind)

// The data of a test that runs on each server: a "kind" column, a row each.
inline void AddServerKindRows()
{
    QTest::addColumn<ServerKind>("kind");
    QTest::newRow("radicale") << ServerKind::Radicale;
    QTest::newRow("xandikos") << ServerKind::Xandikos;
}

struct AnyCalendarServer {
    std::optional<RadicaleServer> radicale;
    std::optional<XandikosServer> xandikos;
    QUrl calendar; // the one calendar
    QUrl root;     // the server's root

    // Empty, or why it did not start.
    QString start(ServerKind kind)
    {
        if (kind == ServerKind::Radicale) {
            radicale.emplace();
            if (!radicale->start())
                return radicale->problem();
            calendar = radicale->createCalendar("calendar");
            root = radicale->baseUrl();
            return calendar.isEmpty() ? radicale->problem() : QString();
        }
        xandikos.emplace();
        if (!xandikos->start())
            return xandikos->problem();
        calendar = xandikos->calendarUrl();
        root = calendar.resolved(QUrl("/"));
        return {};
    }
    LoopbackReply send(const QByteArray& verb, const QString& href, const QByteArray& body = {},
                       const LoopbackHeaders& headers = {})
    {
        return radicale ? radicale->send(verb, href, body, headers) : xandikos->send(verb, href, body, headers);
    }
    // name: a member of the calendar ("a.ics").
    QByteArray get(const QString& name) { return send("GET", calendar.resolved(QUrl(name)).toString()).body; }
    bool put(const QString& name, const QByteArray& object)
    {
        const int status = send("PUT", calendar.resolved(QUrl(name)).toString(), object,
                                {{"Content-Type", "text/calendar; charset=utf-8"}})
                               .status;
        return status == 201 || status == 204;
    }
    // How many members the calendar has.
    int members()
    {
        const QByteArray listing =
            send("PROPFIND", calendar.toString(),
                 R"(<?xml version="1.0"?><propfind xmlns="DAV:"><prop><getetag/></prop></propfind>)",
                 {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}})
                .body;
        return int(listing.count(".ics<"));
    }
};
