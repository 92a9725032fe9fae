#include "core/platform/format_settings.h"

namespace {

QStringList englishNames(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

// Translates a Qt date/time pattern into ours: M becomes m, minutes become n,
// an AM/PM marker becomes "ampm", the separators become "/" and ":", quoted
// text stays literal.
QString translatePattern(const QString& qt, QChar dateSep, QChar timeSep, bool fourDigitYear)
{
    QString out;
    for (int i = 0; i < qt.size();) {
        const QChar c = qt.at(i);
        int run = 1;
        while (i + run < qt.size() && qt.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('\'')) {
            int end = qt.indexOf(QLatin1Char('\''), i + 1);
            if (end < 0)
                end = qt.size();
            const QString literal = qt.mid(i + 1, end - i - 1);
            out += literal.isEmpty() ? QStringLiteral("'") : QLatin1Char('"') + literal + QLatin1Char('"');
            i = end + 1;
            continue;
        }
        switch (c.unicode()) {
        case 'd': out += QString(qMin(run, 4), QLatin1Char('d')); break;
        case 'M': out += QString(qMin(run, 4), QLatin1Char('m')); break;
        case 'y': out += (run >= 3 || fourDigitYear) ? QStringLiteral("yyyy") : QStringLiteral("yy"); break;
        case 'h': case 'H': out += run >= 2 ? QStringLiteral("hh") : QStringLiteral("h"); break;
        case 'm': out += run >= 2 ? QStringLiteral("nn") : QStringLiteral("n"); break;
        case 's': out += run >= 2 ? QStringLiteral("ss") : QStringLiteral("s"); break;
        case 'A': case 'a':
            out += QStringLiteral("ampm");
            if (i + run < qt.size() && qt.at(i + run).toUpper() == QLatin1Char('P'))
                ++run;
            break;
        case 'z': case 't': break;
        default:
            if (c == dateSep)
                out += QString(run, QLatin1Char('/'));
            else if (c == timeSep)
                out += QString(run, QLatin1Char(':'));
            else if (c.isLetter())
                out += QLatin1Char('"') + QString(run, c) + QLatin1Char('"');
            else
                out += QString(run, c);
        }
        i += run;
    }
    return out.trimmed();
}

QChar firstSeparator(const QString& qtPattern, QChar fallback)
{
    bool quoted = false;
    for (const QChar c : qtPattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !c.isLetter() && !c.isSpace())
            return c;
    }
    return fallback;
}

FormatSettings currentSettings = FormatSettings::fromLocale(QLocale::system());
int yearWindow = 50;

} // namespace

FormatSettings FormatSettings::us()
{
    FormatSettings s;
    s.shortDateFormat = QStringLiteral("m/d/yyyy");
    s.longDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
    s.shortTimeFormat = QStringLiteral("h:nn ampm");
    s.longTimeFormat = QStringLiteral("h:nn:ss ampm");
    s.dateSeparator = QLatin1Char('/');
    s.timeSeparator = QLatin1Char(':');
    s.amText = QStringLiteral("AM");
    s.pmText = QStringLiteral("PM");
    s.shortDayNames = englishNames({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    s.longDayNames = englishNames({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
                                   "Friday", "Saturday"});
    s.shortMonthNames = englishNames({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                      "Sep", "Oct", "Nov", "Dec"});
    s.longMonthNames = englishNames({"January", "February", "March", "April", "May", "June",
                                     "July", "August", "September", "October", "November",
                                     "December"});
    return s;
}

FormatSettings FormatSettings::fromLocale(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return us();
    FormatSettings s;
    const QString qtShortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString qtShortTime = locale.timeFormat(QLocale::ShortFormat);
    s.dateSeparator = firstSeparator(qtShortDate, QLatin1Char('/'));
    s.timeSeparator = firstSeparator(qtShortTime, QLatin1Char(':'));
    s.shortDateFormat = translatePattern(qtShortDate, s.dateSeparator, s.timeSeparator, true);
    s.longDateFormat = translatePattern(locale.dateFormat(QLocale::LongFormat), s.dateSeparator,
                                        s.timeSeparator, true);
    s.shortTimeFormat = translatePattern(qtShortTime, s.dateSeparator, s.timeSeparator, false);
    s.longTimeFormat = translatePattern(locale.timeFormat(QLocale::LongFormat), s.dateSeparator,
                                        s.timeSeparator, false);
    s.amText = locale.amText();
    s.pmText = locale.pmText();
    for (int day = 0; day < 7; ++day) {
        const int qtDay = day == 0 ? 7 : day; // Qt counts Monday as 1
        s.shortDayNames << locale.dayName(qtDay, QLocale::ShortFormat);
        s.longDayNames << locale.dayName(qtDay, QLocale::LongFormat);
    }
    for (int month = 1; month <= 12; ++month) {
        s.shortMonthNames << locale.monthName(month, QLocale::ShortFormat);
        s.longMonthNames << locale.monthName(month, QLocale::LongFormat);
    }
    return s;
}

const FormatSettings& FormatSettings::current()
{
    return currentSettings;
}

void FormatSettings::setCurrent(const FormatSettings& settings)
{
    currentSettings = settings;
}

int twoDigitYearWindow()
{
    return yearWindow;
}

void setTwoDigitYearWindow(int window)
{
    yearWindow = window;
}

int expandTwoDigitYear(int year, int window, int currentYear)
{
    if (year > 99)
        return year;
    const int first = window >= 100 ? window : currentYear - window;
    int expanded = first / 100 * 100 + year;
    if (expanded < first)
        expanded += 100;
    return expanded;
}
