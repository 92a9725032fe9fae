// Feeds arbitrary bytes to the calendar file reader and checks that it never
// crashes, hangs or writes outside the events branch.
#include "core/files/calendar_file_reader.h"
#include "core/platform/format_settings.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/tasks/task_text_codec.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

const QString Branch = QStringLiteral("\\") + StoreKeys::SettingsRoot + QStringLiteral("Events");

// Values beside the branch that no input may touch.
struct Sentinel {
    QString subpath;
    QString name;
    QString text;
};
const Sentinel Sentinels[] = {
    {QStringLiteral("Preferences"), QStringLiteral("Open Calendar"), QStringLiteral("No")},
    {QStringLiteral("Events2"), QStringLiteral("x"), QStringLiteral("outside")},
    {QStringLiteral("Holidays\\2026\\12/25"), QString(), QStringLiteral("Christmas Day")},
};

void fail(const char* what)
{
    std::fprintf(stderr, "calendar reader: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir home;
    qputenv("CHRONELLA_HOME", home.path().toUtf8());
    FormatSettings::setCurrent(FormatSettings::us());
    if (!SettingsStore::instance().isOpen())
        fail("the store did not open");
    for (const Sentinel& sentinel : Sentinels)
        WriteSetting(sentinel.subpath, sentinel.name, sentinel.text);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int runs = 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Through a file, as the calendar reads one.
    static QTemporaryDir files;
    const QString path = files.path() + QStringLiteral("/input.kal");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fail("the input could not be written to a file");
    }
    // The same values as reading the whole text at once would give, also in
    // pieces of a few bytes, cut inside characters, lines and line ends.
    const CalendarImport fromFile = ReadCalendarFile(Branch, path, 1 + qint64(size % 7));
    const CalendarImport fromText = ImportCalendarText(Branch, DecodeTaskText(bytes).text);
    if (fromFile.valuesWritten != fromText.valuesWritten)
        fail("reading the file in pieces gave another count than reading it whole");

    // Nothing outside the branch changed: the root holds only the keys it
    // held before, and their values are as they were.
    StoreKey root;
    if (!root.openKey(StoreKeys::SettingsRoot, false))
        fail("the settings root is gone");
    for (const QString& key : root.subkeyNames()) {
        static const QStringList expected{QStringLiteral("Events"), QStringLiteral("Events2"),
                                          QStringLiteral("Holidays"), QStringLiteral("Preferences")};
        if (!expected.contains(key, Qt::CaseInsensitive))
            fail(qPrintable(QStringLiteral("a key outside the branch appeared: ") + key));
    }
    for (const Sentinel& sentinel : Sentinels) {
        if (ReadSetting(sentinel.subpath, sentinel.name) != sentinel.text)
            fail(qPrintable(QStringLiteral("a value outside the branch changed: ") + sentinel.subpath));
    }
    // Keep the store small, so that runs stay fast.
    if (++runs % 500 == 0)
        root.deleteKey(StoreKeys::SettingsRoot + QStringLiteral("Events"));
    return 0;
}
