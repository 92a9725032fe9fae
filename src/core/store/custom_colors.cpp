/*
 * Moves colour entries between the settings store and a list, and converts an entry to and from a
 * colour number. Saving names the values by list position while loading skips empty ones, so
 * entries after a gap move up in the loaded list.
 */
#include "core/store/custom_colors.h"

#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

namespace {

QString valueName(int index)
{
    return QStringLiteral("Color") + QChar(u'A' + index);
}

} // namespace

QStringList LoadCustomColors()
{
    QStringList entries;
    for (int i = 0; i < 16; ++i) {
        const QString entry = ReadSetting(StoreKeys::CustomColors, valueName(i));
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries;
}

bool SaveCustomColors(const QStringList& entries)
{
    StoreTransaction transaction;
    for (int i = 0; i < 16 && i < entries.size(); ++i)
        WriteSetting(StoreKeys::CustomColors, valueName(i), entries.at(i));
    return transaction.commit();
}

QString CustomColorEntry(int index, int colorNumber)
{
    // Index 0 with colour number 255, which is red, gives "ColorA=0000FF".
    return valueName(index) + QLatin1Char('=')
         + QString::number(colorNumber & 0xFFFFFF, 16).toUpper().rightJustified(6, QLatin1Char('0'));
}

int CustomColorNumber(const QString& entry)
{
    const int eq = entry.indexOf(QLatin1Char('='));
    bool ok = false;
    // Without an "=" indexOf gives -1, so the whole text is read as the number.
    const int value = entry.mid(eq + 1).toInt(&ok, 16);
    return ok && value >= 0 && value <= 0xFFFFFF ? value : -1;
}
