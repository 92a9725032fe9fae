#include "core/platform/date_settings.h"

#include "core/platform/format_settings.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

namespace {

const QString LocaleName = QStringLiteral("Locale");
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
    if (ReadSetting(StoreKeys::Preferences, LocaleName) != locale.name())
        WriteSetting(StoreKeys::Preferences, LocaleName, locale.name());
}

QLocale LocaleForStore()
{
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return QLocale::system();
    }
    const QString recorded = ReadSetting(StoreKeys::Preferences, LocaleName);
    return recorded.isEmpty() ? QLocale::system() : QLocale(recorded);
}
