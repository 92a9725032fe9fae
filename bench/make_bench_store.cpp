// Writes the benchmarks' calendar data into the store of a data folder, for
// benchmarks that time a whole program (bench/cli_events.sh).
#include "bench_data.h"

#include "core/platform/date_settings.h"
#include "core/store/settings_store.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Usage: make_bench_store FOLDER [EVENTS]\n");
        return 1;
    }
    qputenv("CHRONELLA_HOME", argv[1]);
    const int events = argc > 2 ? std::atoi(argv[2]) : 20000;
    FillBenchEvents(events);
    // The data is in US formats: a reader without a locale must take those.
    RecordLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    SettingsStore::closeInstance();
    return 0;
}
