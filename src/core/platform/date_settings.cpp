#include "core/platform/date_settings.h"

#include "core/platform/format_settings.h"
#include "core/store/preferences.h"

namespace {

constexpr int SlidingYearWindow = 50;

} // namespace

void UseDateSettings(const QLocale& locale)
{
    setTwoDigitYearWindow(SlidingYearWindow);
    FormatSettings::setCurrent(FormatSettings::fromLocale(locale));
}

void RecordLocale(const QLocale& locale)
{
    // Written only when it changes: the store is not synced at every start.
    if (Prefs::recordedLocale() != locale.name())
        Prefs::setRecordedLocale(locale.name());
}

std::optional<QLocale> EnvironmentTimeLocale()
{
    // Named here rather than taken from QLocale::system(), whose language
    // follows LC_NUMERIC: with LC_TIME alone set it would be "C".
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name);
    }
    return std::nullopt;
}

QLocale LocaleForStore()
{
    if (const std::optional<QLocale> environment = EnvironmentTimeLocale())
        return *environment;
    const QString recorded = Prefs::recordedLocale();
    return recorded.isEmpty() ? QLocale::system() : QLocale(recorded);
}
