// glib's D-Bus headers name a struct member "signals", which Qt defines as a
// keyword; libsecret is read without it.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "sync/password_store.h"

#include <QAbstractEventDispatcher>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QPointer>
#include <QTimer>

#include <deque>

namespace {

const QString secretServiceName = QStringLiteral("org.freedesktop.secrets");
// The keyring answers in milliseconds; this only guards against one that hangs.
constexpr int answerWithinMs = 10000;

// Built once and kept for the whole run, so its address stays valid for calls that finish later.
// The zeroed rest of attributes ends the list. The name and keys are how kept passwords are found,
// so changing them would hide those stored before.
const SecretSchema& calendarServerSchema()
{
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.example.chronella.CalendarServer";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"url", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return schema;
}

GHashTable* attributesFor(const QString& url, const QString& user)
{
    // The UTF-8 temporaries last until this call ends, and the table has its own copies by then.
    // The caller owns the table and must unref it.
    return secret_attributes_build(&calendarServerSchema(), "url", url.toUtf8().constData(), "user",
                                   user.toUtf8().constData(), nullptr);
}

// Takes the error and frees it.
QString takeProblem(GError* error)
{
    // A call can come back with no result and no error set; the user still gets a sentence.
    if (!error)
        return QObject::tr("The Secret Service failed without saying why.");
    const QString text = QObject::tr("The Secret Service failed: %1").arg(QString::fromUtf8(error->message));
    g_error_free(error);
    return text;
}

} // namespace

enum class RequestKind { Lookup, Store, Forget };

struct PasswordStore::Request {
    RequestKind kind;
    QString url;
    QString user;
    QByteArray password; // UTF-8, wiped when done
    ~Request() { password.fill('\0'); }
};

// The state behind the store: waiting requests and the one being served. A request goes from
// serviceReady to searched, cleared, or collectionFound and storedCallback, and each path ends in
// PasswordStore::finish. Only one runs at a time, so the cancellable, the service and the watchdog
// belong to the current request.
struct PasswordStore::Pending {
    std::deque<std::unique_ptr<Request>> queue;
    std::unique_ptr<Request> current;
    quint64 serial = 0; // of the current request; answers to older ones are dropped
    GCancellable* cancellable = nullptr;
    SecretService* service = nullptr;
    QTimer watchdog;

    // What glib hands back to a callback: the store, if it still lives, and
    // the request the call was made for.
    struct Ticket {
        QPointer<PasswordStore> store;
        quint64 serial;
        // Null when the store is gone, when nothing is being served, or when a newer request is. A
        // late answer to request 3 while 4 runs has serial 3 against 4 and is dropped. Callbacks
        // must check this before they touch the store.
        PasswordStore* live() const
        {
            return store && store->pending->current && store->pending->serial == serial ? store.data() : nullptr;
        }
    };

    // Clears both pointers after dropping the references, so a second call does nothing.
    void release()
    {
        if (cancellable)
            g_object_unref(cancellable);
        cancellable = nullptr;
        if (service)
            g_object_unref(service);
        service = nullptr;
        watchdog.stop();
    }

    static void serviceReady(GObject*, GAsyncResult* result, gpointer data)
    {
        // Each callback owns the ticket it is given and frees it on every way out; a following
        // call needs a new one.
        const std::unique_ptr<Ticket> ticket(static_cast<Ticket*>(data));
        GError* error = nullptr;
        // The result is collected before the ticket is checked, because a service or an error
        // handed over must be freed even when nobody waits for it any more.
        SecretService* service = secret_service_get_finish(result, &error);
        PasswordStore* self = ticket->live();
        if (!self) {
            if (service)
                g_object_unref(service);
            g_clear_error(&error);
            return;
        }
        if (!service) {
            self->finish(false, takeProblem(error));
            return;
        }
        Pending& p = *self->pending;
        // The reference now belongs to Pending and is dropped by release(), so the store step can
        // still use the service.
        p.service = service;
        const Request& request = *p.current;
        GHashTable* attributes = attributesFor(request.url, request.user);
        auto* next = new Ticket{self, p.serial};
        switch (request.kind) {
        case RequestKind::Lookup:
            // Locked items come back too, without their secret: never unlock,
            // since that would prompt.
            secret_service_search(service, &calendarServerSchema(), attributes,
                                  SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS), p.cancellable,
                                  searched, next);
            break;
        case RequestKind::Store:
            // Storing takes two steps: the default collection is looked up first, so that
            // collectionFound can see whether it is locked before anything is written.
            secret_collection_for_alias(service, "default", SECRET_COLLECTION_NONE, p.cancellable,
                                        collectionFound, next);
            break;
        case RequestKind::Forget:
            secret_service_clear(service, &calendarServerSchema(), attributes, p.cancellable, cleared, next);
            break;
        }
        // Drops only this function's own reference, after whichever call was made above.
        g_hash_table_unref(attributes);
    }

    static void searched(GObject* source, GAsyncResult* result, gpointer data)
    {
        const std::unique_ptr<Ticket> ticket(static_cast<Ticket*>(data));
        GError* error = nullptr;
        GList* items = secret_service_search_finish(SECRET_SERVICE(source), result, &error);
        std::optional<QString> password;
        bool locked = false;
        // The first unlocked item with a secret gives the password. The loop still runs on, but
        // later items change nothing except the locked flag.
        for (GList* at = items; at; at = at->next) {
            auto* item = SECRET_ITEM(at->data);
            if (secret_item_get_locked(item)) {
                locked = true;
                continue;
            }
            if (SecretValue* value = secret_item_get_secret(item)) {
                if (!password)
                    password = QString::fromUtf8(secret_value_get_text(value));
                secret_value_unref(value);
            }
        }
        g_list_free_full(items, g_object_unref);
        PasswordStore* self = ticket->live();
        if (!self) {
            g_clear_error(&error);
            return;
        }
        // A locked item matters only when no other item gave a password. With neither a password
        // nor a locked item the lookup succeeds with an empty optional, which means that nothing
        // is kept for this address and user.
        if (error)
            self->finish(false, takeProblem(error));
        else if (!password && locked)
            self->finish(false, tr("The desktop's keyring is locked."));
        else
            self->finish(true, {}, password);
    }

    static void collectionFound(GObject*, GAsyncResult* result, gpointer data)
    {
        const std::unique_ptr<Ticket> ticket(static_cast<Ticket*>(data));
        GError* error = nullptr;
        SecretCollection* collection = secret_collection_for_alias_finish(result, &error);
        PasswordStore* self = ticket->live();
        // Splits four cases: the collection is freed if the request is stale, the error is passed
        // on if there is one, a missing collection without an error gets its own message, and an
        // error nobody waits for is freed.
        if (!self || !collection) {
            if (collection)
                g_object_unref(collection);
            if (self && error)
                self->finish(false, takeProblem(error));
            else if (self)
                self->finish(false, tr("The desktop's keyring has no default collection to keep the password in."));
            else
                g_clear_error(&error);
            return;
        }
        // Ends the request here instead of going on to a store call that could ask the user to
        // unlock the keyring.
        if (secret_collection_get_locked(collection)) {
            g_object_unref(collection);
            self->finish(false, tr("The desktop's keyring is locked."));
            return;
        }
        Pending& p = *self->pending;
        Request& request = *p.current;
        GHashTable* attributes = attributesFor(request.url, request.user);
        // The value copies the password into libsecret's own locked memory.
        SecretValue* value = secret_value_new(request.password.constData(), request.password.size(), "text/plain");
        // The copy in the request is not needed once the value exists, so it is wiped now and not
        // only when the request ends.
        request.password.fill('\0');
        const QByteArray label = tr("Chronella calendar server %1 (%2)").arg(request.url, request.user).toUtf8();
        // The object path belongs to the collection proxy, so the collection is released only
        // after this call.
        secret_service_store(p.service, &calendarServerSchema(), attributes,
                             g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection)), label.constData(), value,
                             p.cancellable, storedCallback, new Ticket{self, p.serial});
        secret_value_unref(value);
        g_hash_table_unref(attributes);
        g_object_unref(collection);
    }

    static void storedCallback(GObject* source, GAsyncResult* result, gpointer data)
    {
        const std::unique_ptr<Ticket> ticket(static_cast<Ticket*>(data));
        GError* error = nullptr;
        const bool ok = secret_service_store_finish(SECRET_SERVICE(source), result, &error);
        PasswordStore* self = ticket->live();
        if (!self)
            g_clear_error(&error);
        else if (ok)
            self->finish(true, {});
        else
            self->finish(false, takeProblem(error));
    }

    static void cleared(GObject* source, GAsyncResult* result, gpointer data)
    {
        const std::unique_ptr<Ticket> ticket(static_cast<Ticket*>(data));
        GError* error = nullptr;
        // False without an error when nothing was kept.
        secret_service_clear_finish(SECRET_SERVICE(source), result, &error);
        PasswordStore* self = ticket->live();
        if (!self)
            g_clear_error(&error);
        else if (error)
            self->finish(false, takeProblem(error));
        else
            self->finish(true, {});
    }
};

PasswordStore::PasswordStore(QObject* parent) : QObject(parent), pending(std::make_unique<Pending>())
{
    // Started once per request in runNext, so the 10 seconds cover all its steps together and not
    // each call.
    pending->watchdog.setSingleShot(true);
    pending->watchdog.setInterval(answerWithinMs);
    connect(&pending->watchdog, &QTimer::timeout, this, [this] {
        // Cancelled before finish, which releases the cancellable and sets it to null. The
        // cancelled call may still report back, but its ticket is no longer live by then.
        g_cancellable_cancel(pending->cancellable);
        finish(false, tr("The Secret Service did not answer."));
    });
}

// Emits nothing for requests still waiting. Callbacks that come later find their QPointer empty
// and only free what they were handed.
PasswordStore::~PasswordStore()
{
    if (pending->cancellable)
        g_cancellable_cancel(pending->cancellable);
    pending->release();
}

bool PasswordStore::serviceReachable()
{
    // libsecret answers through glib's main context, which Qt's event loop
    // runs only with its glib dispatcher (not under QT_NO_GLIB).
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib"))
        return false;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusConnectionInterface* daemon = bus.interface();
    if (daemon->isServiceRegistered(secretServiceName).value())
        return true;
    // A service that is not running yet also counts when the bus can start it, which the first
    // call to it does.
    return daemon->activatableServiceNames().value().contains(secretServiceName);
}

// Returns at once; the answer comes later through the looked signal. Requests are served in the
// order they were made.
void PasswordStore::lookup(const QString& url, const QString& user)
{
    enqueue(std::make_unique<Request>(Request{RequestKind::Lookup, url, user, {}}));
}

// The password is turned into UTF-8 here, because the request keeps bytes that it can overwrite.
void PasswordStore::store(const QString& url, const QString& user, const QString& password)
{
    enqueue(std::make_unique<Request>(Request{RequestKind::Store, url, user, password.toUtf8()}));
}

void PasswordStore::forget(const QString& url, const QString& user)
{
    enqueue(std::make_unique<Request>(Request{RequestKind::Forget, url, user, {}}));
}

void PasswordStore::enqueue(std::unique_ptr<Request> request)
{
    // Three calls in a row make the queue 1, 2 and 3 long, and only the first sets the timer.
    // finish sets it for each of the others, so a second timer is not needed.
    pending->queue.push_back(std::move(request));
    // Answers always come from the event loop, never inside the call.
    if (!pending->current && pending->queue.size() == 1)
        QTimer::singleShot(0, this, &PasswordStore::runNext);
}

void PasswordStore::runNext()
{
    Pending& p = *pending;
    if (p.current || p.queue.empty())
        return;
    p.current = std::move(p.queue.front());
    p.queue.pop_front();
    // Raised before anything can call back, so tickets of earlier requests no longer match.
    ++p.serial;
    if (!serviceReachable()) {
        // This still reaches the caller from the event loop, because runNext itself is started by
        // a timer.
        finish(false, tr("No Secret Service (desktop keyring) is running."));
        return;
    }
    p.cancellable = g_cancellable_new();
    p.watchdog.start();
    secret_service_get(SECRET_SERVICE_OPEN_SESSION, p.cancellable, Pending::serviceReady,
                       new Pending::Ticket{this, p.serial});
}

// The one end of every request, whether it was answered, refused or timed out. It clears the
// current request first, so late callbacks are dropped and a slot that adds a new request finds
// the store idle.
void PasswordStore::finish(bool ok, const QString& problem, const std::optional<QString>& password)
{
    Pending& p = *pending;
    const std::unique_ptr<Request> request = std::move(p.current);
    p.release();
    // Scheduled before the signal goes out. A slot that then adds a request makes the queue at
    // least 2 long, so enqueue sets no second timer.
    if (!p.queue.empty())
        QTimer::singleShot(0, this, &PasswordStore::runNext);
    if (!request)
        return;
    // The signal is the last step and nothing of the store is used after it. The local request is
    // wiped as it goes out of scope.
    switch (request->kind) {
    case RequestKind::Lookup:
        // A failed lookup gives no password, and its problem text is not passed on; false together
        // with an empty optional is all the receiver sees.
        emit looked(ok, ok ? password : std::nullopt);
        break;
    case RequestKind::Store:
        emit stored(ok, problem);
        break;
    case RequestKind::Forget:
        emit forgotten(ok, problem);
        break;
    }
}
