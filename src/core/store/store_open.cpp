// Opening the store: read-write or read-only, the schema, the file's
// permissions, and the process's one store.
#include "core/store/settings_store.h"
#include "core/store/store_sql.h"

#include "core/platform/file_problem.h"
#include "core/platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

using namespace StoreSql;

namespace {

std::unique_ptr<SettingsStore> processStore;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The words a user understands for what SQLite reports.
QString reasonFor(sqlite3* db)
{
    if (!db)
        return QCoreApplication::translate("StoreOpen", "the settings store is not open");
    const QString diskFull = QCoreApplication::translate("StoreOpen", "the disk is full");
    // A full disk also fails a sync, a truncation or the shared index.
    const int cause = sqlite3_system_errno(db);
    const bool noSpace = cause == ENOSPC || cause == EDQUOT;
    switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("StoreOpen", "another program holds the settings store locked");
    case SQLITE_FULL:
        return diskFull;
    case SQLITE_READONLY:
        return QCoreApplication::translate("StoreOpen", "the settings store is read-only");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QCoreApplication::translate("StoreOpen", "the settings file is damaged");
    case SQLITE_IOERR:
        return noSpace ? diskFull : QCoreApplication::translate("StoreOpen", "a disk error (%1)").arg(QString::fromUtf8(sqlite3_errmsg(db)));
    case SQLITE_CANTOPEN:
        return noSpace ? diskFull : QString::fromUtf8(sqlite3_errmsg(db));
    default:
        return QString::fromUtf8(sqlite3_errmsg(db));
    }
}

} // namespace

SettingsStore::SettingsStore(const QString& filePath) : openingThread(QThread::currentThreadId()), path(filePath)
{
    openFile();
    if (db)
        checkOutsideChanges(); // the version every later check compares with
    else
        openFailure = error; // every later write says why, not only that it cannot
}

void SettingsStore::openFile()
{
    readOnlyReason = readOnlyCause();
    if (!isReadOnly()) {
        makePrivate();
        if (!open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path))
            return;
        if (sqlite3_db_readonly(db, "main") == 1)
            readOnlyReason = QCoreApplication::translate("SettingsStore", "the settings file cannot be written");
    }
    if (isReadOnly()) {
        closeDatabase();
        // Reading leaves nothing behind: while no saved change waits in the
        // side file, the file is read as it stands, without the side files
        // WAL would otherwise create (read-only ones, which would refuse every
        // later write once the user makes the store writable again). Read so,
        // without locks, the store does not see changes made meanwhile: none
        // are expected of a file nobody here may write.
        const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        const bool changesWaiting = QFileInfo(path + QStringLiteral("-wal")).size() > 0;
        if (!open(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                  uri + (changesWaiting ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1")))) {
            if (changesWaiting)
                error = QCoreApplication::translate("SettingsStore", "saved changes wait in \"%1-wal\", which cannot be read").arg(path);
            return;
        }
    }
    // A file of another layout (or another program's database) is left untouched.
    if (!isOurs() || (!isReadOnly() && !prepareForWriting()))
        closeDatabase();
}

bool SettingsStore::open(int flags, const QString& name)
{
    if (sqlite3_open_v2(name.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        fail();
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    // A lock held by another instance is waited for, on open as on every write.
    sqlite3_busy_timeout(db, 5000);
    // FULL: a change reported as saved survives a power cut as well as a kill.
    if (exec("PRAGMA synchronous=FULL") && exec("PRAGMA foreign_keys=ON")
        && exec("PRAGMA cache_size=-32768") && exec("PRAGMA mmap_size=268435456"))
        return true;
    closeDatabase();
    return false;
}

// The store is for its user's eyes only, whatever the umask: a new file is
// made owner-only (SQLite gives its side files the same mode), and the user's
// own files left readable by others, or a side file left read-only by an
// earlier read-only open, are set to owner read and write.
void SettingsStore::makePrivate() const
{
    const int created = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (created >= 0) {
        ::fchmod(created, 0600);
        ::close(created);
    }
    for (const QString& file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        struct stat info;
        if (::stat(encoded(file).constData(), &info) != 0 || info.st_uid != ::geteuid())
            continue;
        // The store itself keeps its owner's bits; a side file must be writable.
        const mode_t wanted = file == path ? (info.st_mode & 0700) : 0600;
        if ((info.st_mode & 07777) != wanted)
            ::chmod(encoded(file).constData(), wanted);
    }
}

// Why the store can only be read, judged before SQLite tries: an existing
// file or its folder that the user may not write.
QString SettingsStore::readOnlyCause() const
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.exists() && IsWriteProtected(path))
        return QCoreApplication::translate("SettingsStore", "the settings file \"%1\" is read-only").arg(path);
    if (file.exists() && !folder.isWritable())
        return QCoreApplication::translate("SettingsStore", "the folder \"%1\" cannot be written").arg(folder.filePath());
    return {};
}

// Ours when every table in it is one of ours with our columns: an empty file,
// a half-made store (a first start killed while creating it) or a whole one.
bool SettingsStore::isOurs()
{
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &probe, nullptr)
        != SQLITE_OK)
        return fail();
    QStringList tables;
    int step;
    while ((step = sqlite3_step(probe)) == SQLITE_ROW)
        tables << columnText(probe, 0);
    sqlite3_finalize(probe);
    if (step != SQLITE_DONE)
        return fail();
    const auto hasColumns = [this](const char* sql) {
        sqlite3_stmt* st = nullptr;
        const bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
        sqlite3_finalize(st);
        return ok;
    };
    bool ours = true;
    for (const QString& table : tables) {
        if (table.startsWith(QLatin1String("sqlite_")))
            continue; // SQLite's own (statistics after an analysis, say)
        if (table == QLatin1String("store_keys"))
            ours = ours && hasColumns("SELECT id, parent, name, folded FROM store_keys");
        else if (table == QLatin1String("store_values"))
            ours = ours && hasColumns("SELECT key, name, folded, data FROM store_values");
        else
            ours = false;
    }
    if (!ours)
        error = QCoreApplication::translate("SettingsStore", "the file is not a Chronella settings store");
    return ours;
}

bool SettingsStore::schemaComplete()
{
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT (SELECT count(*) FROM sqlite_master WHERE name IN "
                           "('store_keys', 'store_values', 'store_keys_by_parent')) = 3 "
                           "AND EXISTS(SELECT 1 FROM store_keys WHERE id = 0)",
                           -1, &probe, nullptr)
        != SQLITE_OK)
        return false;
    const bool complete = sqlite3_step(probe) == SQLITE_ROW && sqlite3_column_int(probe, 0) == 1;
    sqlite3_finalize(probe);
    return complete;
}

// Opening an existing, complete store writes nothing, so another instance
// holding the write lock cannot keep this one from starting.
bool SettingsStore::prepareForWriting()
{
    sqlite3_stmt* mode = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK
        && sqlite3_step(mode) == SQLITE_ROW)
        wal = columnText(mode, 0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    sqlite3_finalize(mode);
    // WAL: readers never wait for a writer, and another instance shares the file.
    if (!wal && !exec("PRAGMA journal_mode=WAL"))
        return false;
    if (schemaComplete())
        return true;
    // All of it or nothing, so a kill during the first start leaves no half-made store.
    if (!exec("BEGIN IMMEDIATE"))
        return false;
    if (!exec(Schema)) {
        execKeepingError("ROLLBACK");
        return false;
    }
    return exec("COMMIT");
}

void SettingsStore::closeDatabase()
{
    endRead();
    for (sqlite3_stmt*& st : statements) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
}

SettingsStore::~SettingsStore()
{
    closeDatabase();
}

SettingsStore& SettingsStore::instance()
{
    if (!processStore) {
        PrepareUserDataFolder();
        processStore = std::make_unique<SettingsStore>(UserDataFolder() + QStringLiteral("/settings.db"));
        ReportStoreFailures(*processStore);
    }
    return *processStore;
}

void SettingsStore::closeInstance()
{
    processStore.reset();
}

// Every statement passes here or through statement().
#define CHECK_STORE_THREAD() \
    Q_ASSERT_X(QThread::currentThreadId() == openingThread, "SettingsStore", \
               "the settings store is used from a thread other than the one that opened it")

bool SettingsStore::exec(const char* sql)
{
    CHECK_STORE_THREAD();
    return db && (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK || fail());
}

// For clean-up after a failure: the first error is the one worth showing.
void SettingsStore::execKeepingError(const char* sql)
{
    CHECK_STORE_THREAD();
    if (db)
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

sqlite3_stmt* SettingsStore::statement(int slot, const char* sql)
{
    CHECK_STORE_THREAD();
    if (!db)
        return nullptr;
    if (!statements[slot] && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT,
                                                &statements[slot], nullptr) != SQLITE_OK) {
        fail();
        return nullptr;
    }
    return statements[slot];
}

// A statement for a read: one that cannot be prepared on an open store is a
// failed read.
sqlite3_stmt* SettingsStore::readStatement(int slot, const char* sql)
{
    sqlite3_stmt* st = statement(slot, sql);
    if (!st && db)
        readFailed();
    return st;
}

bool SettingsStore::fail()
{
    error = !db && !openFailure.isEmpty() ? openFailure : reasonFor(db);
    switch (db ? sqlite3_errcode(db) & 0xff : SQLITE_CANTOPEN) {
    case SQLITE_BUSY: case SQLITE_LOCKED: case SQLITE_FULL: case SQLITE_READONLY: case SQLITE_CORRUPT:
    case SQLITE_NOTADB: case SQLITE_IOERR: case SQLITE_CANTOPEN:
        storeWideFailure = true;
        break;
    default:
        storeWideFailure = false;
    }
    return false;
}
