/*
 * Walks a CalDAV server from one address to the calendars behind it by a chain of PROPFIND
 * requests, where each reply decides the next question. A reply either ends the search through the
 * callback, with calendars or a failure, or leads on to a redirect's target, the principal, the
 * calendar home or the well-known address. The step and the redirects left travel with each
 * request, so the object itself holds only what was asked for. The connection is borrowed and has
 * to outlive the search.
 */
#include "sync/calendar_discovery.h"

#include "core/sync/dav_xml.h"

#include <memory>
#include <QCoreApplication>

namespace {

// Counted anew for each step: five redirects in a row are followed, and the sixth, met with none
// left, ends the search.
constexpr int MostRedirects = 5;

// One discovery, kept alive by the requests it has running.
class Discoverer : public std::enable_shared_from_this<Discoverer> {
public:
    Discoverer(CalDavConnection& c, const QUrl& a, std::function<void(const Discovery&)> d, DiscoveryAim m)
        : connection(c), address(a), done(std::move(d)), aim(m)
    {
    }

    // Needs a shared_ptr that already owns the object, since askAbout() calls shared_from_this();
    // so it cannot be called from the constructor.
    void start() { askAbout(address, Step::Address, MostRedirects); }

private:
    // Tells answered() how to read a reply: only Address may itself be the calendar or fall back
    // to the well-known address, and only Home is read as a list of calendars.
    enum class Step { Address, WellKnown, Principal, Home };

    void askAbout(const QUrl& url, Step step, int redirectsLeft)
    {
        auto self = shared_from_this();
        // Depth 1 lists the members of the home; the other steps ask about the one resource
        // itself.
        const QByteArray depth = step == Step::Home ? "1" : "0";
        connection.send("PROPFIND", url, DavXml::DiscoveryProperties(), CalDavConnection::Headers::atDepth(depth), [self, url, step, redirectsLeft](const DavReply& reply) {
            self->answered(url, step, redirectsLeft, reply);
        });
    }

    // The order of the checks matters: redirects first, then failures and unreadable answers, and
    // only then what the server tells about calendars.
    void answered(const QUrl& url, Step step, int redirectsLeft, const DavReply& reply)
    {
        if (reply.status >= 300 && reply.status < 400 && reply.location.isValid()) {
            // Within the server only: the password goes with the request.
            if (!SameServer(reply.location, url))
                return fail(SyncFailure::Insecure,
                            QCoreApplication::translate("CalendarDiscovery", "The server %1 sent the connection on to %2, another server; it was not "
                                           "followed, so that your password goes to no other server. Give that "
                                           "address instead if you trust it.")
                                .arg(url.host(), reply.location.toDisplayString(QUrl::RemoveUserInfo)));
            if (redirectsLeft == 0)
                return fail(SyncFailure::ServerError,
                            QCoreApplication::translate("CalendarDiscovery", "The server %1 sent the connection on more than %2 times; give the "
                                           "calendar's own address.")
                                .arg(url.host())
                                .arg(MostRedirects));
            return askAbout(reply.location, step, redirectsLeft - 1);
        }
        // A refusal of the address may still lead on, to its well-known
        // address; any other failure is the answer.
        const bool refused = reply.failure == SyncFailure::ServerError && reply.status >= 400 && reply.status < 500;
        if (reply.failure != SyncFailure::None && !refused)
            return fail(reply.failure, reply.problem);
        // A refusal, say 404, leaves this empty: both loops below find nothing, and at step
        // Address the search goes on to the well-known address.
        const DavXml::Multistatus found = reply.status == 207 ? DavXml::Parse(reply.body) : DavXml::Multistatus{};
        if (!found.problem.isEmpty())
            return fail(SyncFailure::ServerError, QCoreApplication::translate("CalendarDiscovery", "The answer of the server %1 for %2 could not be read: %3")
                                                      .arg(url.host(), url.path(), found.problem));
        if (step == Step::Home)
            return listed(url, found);
        bool addressIsCalendar = false;
        for (const DavXml::Response& response : found.responses) {
            // Asked with depth 0, the one answer is of the address itself.
            if (step == Step::Address && response.calendar) {
                if (aim == DiscoveryAim::Events)
                    return finish({{url, response.displayName, response.syncCollection}});
                // For tasks the search goes on to the home. If the reply names neither home nor
                // principal, the home comes from the path: "/cal/work/" with ".." and "/cal/work"
                // with "." both give "/cal/".
                addressIsCalendar = true;
            }
        }
        // The home is preferred to the principal, being one request nearer. A principal named by a
        // principal is not followed, or a server naming itself there would be asked forever.
        for (const DavXml::Response& response : found.responses) {
            if (!response.calendarHome.isEmpty())
                return askAbout(url.resolved(QUrl(response.calendarHome)), Step::Home, MostRedirects);
            if (!response.principal.isEmpty() && step != Step::Principal)
                return askAbout(url.resolved(QUrl(response.principal)), Step::Principal, MostRedirects);
        }
        // A calendar that names no home lies in it.
        if (addressIsCalendar)
            return askAbout(url.resolved(QUrl(url.path().endsWith(QLatin1Char('/')) ? QStringLiteral("..") : QStringLiteral("."))),
                            Step::Home, MostRedirects);
        // Done once at most: the reply to it comes back as step WellKnown, which passes this by
        // and ends in the failure below.
        if (step == Step::Address) {
            QUrl wellKnown = url;
            wellKnown.setPath(QStringLiteral("/.well-known/caldav"));
            return askAbout(wellKnown, Step::WellKnown, MostRedirects);
        }
        fail(SyncFailure::ServerError,
             QCoreApplication::translate("CalendarDiscovery", "No calendar was found at %1: give the address of a calendar or of a calendar server.")
                 .arg(address.toDisplayString()));
    }

    void listed(const QUrl& home, const DavXml::Multistatus& found)
    {
        Discovery discovery;
        discovery.home = home;
        for (const DavXml::Response& response : found.responses) {
            // An href may be a bare path, so it is resolved before its server is compared with
            // that of the home.
            const QUrl calendar = home.resolved(QUrl(response.href));
            const bool holds = aim == DiscoveryAim::Events ? response.holdsEvents : response.holdsTodos;
            if (response.calendar && holds && SameServer(calendar, home))
                discovery.calendars << DiscoveredCalendar{calendar, response.displayName, response.syncCollection};
        }
        // For tasks an empty list is a success that still carries the home, so that a collection
        // can be made there.
        if (discovery.calendars.isEmpty() && aim == DiscoveryAim::Events)
            return fail(SyncFailure::ServerError,
                        QCoreApplication::translate("CalendarDiscovery", "The calendar home %1 holds no calendar for events.").arg(home.toDisplayString()));
        done(discovery);
    }

    void finish(const QList<DiscoveredCalendar>& calendars) { done({calendars, {}, SyncFailure::None, {}}); }
    void fail(SyncFailure failure, const QString& problem) { done({{}, {}, failure, problem}); }

    CalDavConnection& connection;
    QUrl address;
    std::function<void(const Discovery&)> done;
    DiscoveryAim aim;
};

} // namespace

void DiscoverCalendars(CalDavConnection& connection, const QUrl& address,
                       const std::function<void(const Discovery&)>& done, DiscoveryAim aim)
{
    // The pointer made here is gone after this statement; from then on the reply handlers hold the
    // object, and it goes with the last of them.
    std::make_shared<Discoverer>(connection, address, done, aim)->start();
}
