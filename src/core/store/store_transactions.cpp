// The store's transactions: the shared read of an event-loop turn, read
// scopes, write transactions, and how failures reach the user.
#include "core/store/settings_store.h"

#include "core/store/store_sql.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <memory>

using namespace StoreSql;

// Reads outside any transaction share one read until the program next waits
// for events; without an event loop, until the next write.
void SettingsStore::beginTurnRead()
{
    if (readOpen || writeDepth > 0 || !db || !exec("BEGIN"))
        return;
    readOpen = turnRead = true;
    if (QCoreApplication::instance())
        QTimer::singleShot(0, &turnGuard, [this] { endTurnRead(); });
}

void SettingsStore::beginRead()
{
    if (readOpen || writeDepth > 0 || !db)
        return;
    readOpen = exec("BEGIN");
}

void SettingsStore::endRead()
{
    if (!readOpen)
        return;
    readOpen = false;
    turnRead = false;
    exec("COMMIT");
}

void SettingsStore::endTurnRead()
{
    if (turnRead && readDepth == 0 && writeDepth == 0)
        endRead();
    turnRead = false;
}

void SettingsStore::setWriteFailureHandler(std::function<void(const QString&)> handler)
{
    onWriteFailure = std::move(handler);
}

void SettingsStore::setReadFailureHandler(std::function<void(const QString&)> handler)
{
    onReadFailure = std::move(handler);
}

void SettingsStore::setBusyTimeout(int milliseconds)
{
    if (db)
        sqlite3_busy_timeout(db, milliseconds);
}

bool SettingsStore::checkOutsideChanges()
{
    if (!db || writeDepth > 0 || readDepth > 0)
        return false;
    // The turn's read would show the old snapshot.
    endRead();
    sqlite3_stmt* st = statement(DataVersion, "PRAGMA data_version");
    if (!st)
        return readFailed();
    Reset reset{st};
    if (!stepRead(sqlite3_step(st)))
        return false;
    const long long version = sqlite3_column_int64(st, 0);
    const bool changed = dataVersion >= 0 && version != dataVersion;
    dataVersion = version;
    if (changed) {
        ++changesKnown;
        emit changes.changedOutside();
        emit changes.changed();
    }
    return changed;
}

void SettingsStore::releaseMemory()
{
    if (db)
        sqlite3_db_release_memory(db);
}

bool SettingsStore::writeFailed()
{
    fail();
    if (!transactionFailed) {
        transactionFailed = true;
        reportFailure();
    }
    return false;
}

bool SettingsStore::readFailed()
{
    fail();
    readError = error;
    if (onReadFailure)
        onReadFailure(error);
    return false;
}

// True for a row; a step that ends in anything but a row or the end of the
// rows is a failed read, not an empty one.
bool SettingsStore::stepRead(int step)
{
    if (step == SQLITE_ROW)
        return true;
    if (step != SQLITE_DONE)
        readFailed();
    return false;
}

void SettingsStore::reportFailure()
{
    if (onWriteFailure)
        onWriteFailure(error);
}

bool SettingsStore::beginWrite()
{
    transactionFailed = false;
    storeWideFailure = false;
    writeBegun = false;
    changedInTransaction = false;
    // A read (the turn's or a read scope's) cannot become a write safely: it
    // ends, and begins again once the write is over.
    endRead();
    if (!db) {
        error = openFailure.isEmpty() ? QCoreApplication::translate("SettingsStore", "the settings store is not open") : openFailure;
        storeWideFailure = true;
    } else if (isReadOnly()) {
        error = readOnlyReason;
        storeWideFailure = true;
    } else if (exec("BEGIN IMMEDIATE")) {
        writeBegun = true;
        return true;
    }
    transactionFailed = true;
    reportFailure();
    return false;
}

bool SettingsStore::finishWrite(bool keep)
{
    bool committed = false;
    if (writeBegun) {
        if (keep && !transactionFailed) {
            committed = exec("COMMIT");
            if (!committed)
                reportFailure();
        }
        // A failed COMMIT may have rolled back already (a full disk does).
        if (!committed && !sqlite3_get_autocommit(db))
            execKeepingError("ROLLBACK");
    }
    writeBegun = false;
    if (readDepth > 0)
        readOpen = exec("BEGIN");
    if (committed && changedInTransaction) {
        ++changesKnown;
        emit changes.changed();
    }
    changedInTransaction = false;
    return committed;
}

StoreTransaction::StoreTransaction(SettingsStore& s) : store(s)
{
    if (store.writeDepth++ == 0)
        store.beginWrite();
}

StoreTransaction::~StoreTransaction()
{
    if (done)
        return;
    store.transactionFailed = true;
    if (--store.writeDepth == 0)
        store.finishWrite(false);
}

bool StoreTransaction::commit()
{
    if (done)
        return false;
    done = true;
    if (--store.writeDepth > 0)
        return store.writeBegun && !store.transactionFailed;
    return store.finishWrite(true);
}

StoreReadScope::StoreReadScope(SettingsStore& s) : store(s)
{
    ++store.readDepth;
    store.turnRead = false; // the scope ends this read, not the turn
    store.beginRead();
}

StoreReadScope::~StoreReadScope()
{
    if (--store.readDepth == 0 && store.writeDepth == 0)
        store.endRead();
}

BackgroundStoreWrites::BackgroundStoreWrites(SettingsStore& s) : store(s)
{
    ++store.backgroundDepth;
}

BackgroundStoreWrites::~BackgroundStoreWrites()
{
    --store.backgroundDepth;
}

CallerTellsStoreFailures::CallerTellsStoreFailures(SettingsStore& s) : store(s)
{
    ++store.callerTellsDepth;
}

CallerTellsStoreFailures::~CallerTellsStoreFailures()
{
    --store.callerTellsDepth;
}

QString StoreFailureText(const QString& reason)
{
    return QCoreApplication::translate("StoreTransactions", "Chronella could not save your changes to its settings store (%1).").arg(reason);
}

QString StoreReadFailureText(const QString& reason)
{
    return QCoreApplication::translate("StoreTransactions", "Chronella could not read its settings store (%1). What it shows may be incomplete.")
        .arg(reason);
}

namespace {

std::function<void(const QString&)>& storeWarningShower()
{
    static std::function<void(const QString&)> show;
    return show;
}

void showStoreWarning(const QString& text)
{
    if (storeWarningShower())
        storeWarningShower()(text);
    else
        qWarning("Chronella: %s", qPrintable(text));
}

} // namespace

void ShowStoreWarningsWith(std::function<void(const QString&)> show)
{
    storeWarningShower() = std::move(show);
}

void ReportStoreFailures(SettingsStore& store)
{
    struct Told {
        QDateTime last; // when the latest warning was shown
        bool pending = false;
        QStringList readReasons; // each told once: reads repeat with every redraw
    };
    const auto told = std::make_shared<Told>();
    // Shown after the failing step has unwound, never inside its transaction;
    // failures until then, or while the warning is open, are the same one.
    // True when the warning will be shown.
    const auto tell = [told](bool quiet, const QString& text) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (told->pending || (quiet && told->last.isValid() && told->last.secsTo(now) < 30))
            return false;
        told->pending = true;
        QTimer::singleShot(0, [told, text] {
            told->last = QDateTime::currentDateTimeUtc();
            showStoreWarning(text);
            told->pending = false;
        });
        return true;
    };
    store.setWriteFailureHandler([&store, tell](const QString& reason) {
        if (!store.failuresToldByCaller())
            tell(store.writingInBackground(), StoreFailureText(reason));
    });
    store.setReadFailureHandler([&store, told, tell](const QString& reason) {
        if (!store.failuresToldByCaller() && !told->readReasons.contains(reason)
            && tell(false, StoreReadFailureText(reason)))
            told->readReasons << reason;
    });
}
