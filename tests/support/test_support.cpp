#include "test_support.h"

#include "core/platform/clock.h"
#include "core/platform/format_settings.h"
#include "core/store/settings_store.h"

Dialogs::Answer ScriptedDialogs::message(const QString& text, Icon icon, Buttons buttons)
{
    asked.append({text, icon, buttons});
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

std::optional<int> ScriptedDialogs::chooseColor(int, QStringList& customColors)
{
    customColorsOffered.append(customColors);
    std::optional<int> result = colors.isEmpty() ? std::nullopt : colors.takeFirst();
    if (result && !colorDialogEntries.isEmpty())
        customColors = colorDialogEntries;
    return result;
}

QString ScriptedDialogs::openFileName(const QString&, const QString&)
{
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString ScriptedDialogs::saveFileName(const QString&, const QString&)
{
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const Asked& a : asked)
        list << a.text;
    return list;
}

TestHome::TestHome()
{
    SettingsStore::closeInstance();
    qputenv("CHRONELLA_HOME", dir.path().toUtf8());
    FormatSettings::setCurrent(FormatSettings::us());
    setTwoDigitYearWindow(50);
    Clock::setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
}

TestHome::~TestHome()
{
    SettingsStore::closeInstance();
    Clock::setNow({});
}
