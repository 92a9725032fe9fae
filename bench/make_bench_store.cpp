// Writes the benchmarks' calendar data into the store of a data folder, for
// benchmarks that time a whole program (bench/cli_events.sh): EVENTS events
// of the key layout and RULES repeating ones beside them.
#include "bench_data.h"
#include "bench_rules.h"

#include "core/platform/date_settings.h"
#include "core/store/settings_store.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Usage: make_bench_store FOLDER [EVENTS [RULES]]\n");
        return 1;
    }
    qputenv("CHRONELLA_HOME", argv[1]);
    const int events = argc > 2 ? std::atoi(argv[2]) : 20000;
    FillBenchEvents(events);
    if (argc > 3)
        FillBenchRules(std::atoi(argv[3]));
    // The data is in US formats: a reader without a locale must take those.
    RecordLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    SettingsStore::closeInstance();
    return 0;
}
