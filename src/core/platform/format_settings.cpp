#include "core/platform/format_settings.h"

namespace {

QStringList englishNames(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

// Qt's pattern letters for the numbers of a date or a time.
bool isFieldLetter(QChar c)
{
    return QStringLiteral("dMyHhms").contains(c);
}

// Writes text as a literal of our pattern language, in the quote mark it does not contain.
QString quoted(const QString& text)
{
    const QChar mark = text.contains(QLatin1Char('"')) ? QLatin1Char('\'') : QLatin1Char('"');
    return mark + text + mark;
}

// Translates a Qt date/time pattern into ours: M becomes m, minutes become n,
// an AM/PM marker becomes "ampm", the locale's separator becomes "/" in a date
// or ":" in a time, and everything else that means something to us is quoted.
QString translatePattern(const QString& qt, QChar separator, bool time, bool fourDigitYear)
{
    QString out;
    for (int i = 0; i < qt.size();) {
        const QChar c = qt.at(i);
        int run = 1;
        while (i + run < qt.size() && qt.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('\'')) {
            // Quoted text, where '' stands for the quote mark itself.
            QString literal;
            int j = i + 1;
            if (j < qt.size() && qt.at(j) == QLatin1Char('\'')) {
                literal = QStringLiteral("'");
            } else {
                for (; j < qt.size(); ++j) {
                    if (qt.at(j) == QLatin1Char('\'')) {
                        if (j + 1 < qt.size() && qt.at(j + 1) == QLatin1Char('\'')) {
                            literal += QLatin1Char('\'');
                            ++j;
                            continue;
                        }
                        break;
                    }
                    literal += qt.at(j);
                }
            }
            out += quoted(literal);
            i = j + 1;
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
        case 'B':
            // The day period of the locale data ("Bh:mm" in Taiwan), which Qt
            // does not render; our AM/PM texts are the nearest thing.
            out += QStringLiteral("ampm");
            break;
        case 't':
            // No time zones here; the zone goes with its brackets or comma
            // ("HH:mm:ss (t)", "h:mm:ss AP, t").
            while (!out.isEmpty() && (out.back().isSpace() || out.back() == QLatin1Char(',')
                                      || out.back().category() == QChar::Punctuation_Open))
                out.chop(1);
            while (i + run < qt.size() && qt.at(i + run).category() == QChar::Punctuation_Close)
                ++run;
            break;
        case 'z': break;
        default:
            if (c == separator)
                out += QString(run, time ? QLatin1Char(':') : QLatin1Char('/'));
            else if (c.isLetter() || c == QLatin1Char('/') || c == QLatin1Char(':') || c == QLatin1Char('"'))
                out += quoted(QString(run, c));
            else
                out += QString(run, c);
        }
        i += run;
    }
    return out.trimmed();
}

// The separator is the one mark between the first two numbers: '.' in
// "yyyy. MM. dd.", '/' in "d\u200f/M\u200f/yyyy" (the right-to-left mark is
// invisible), none in "HH 'h' mm" or where words stand between the numbers.
QChar fieldSeparator(const QString& qt, QChar fallback)
{
    bool quotedText = false;
    int i = 0;
    for (; i < qt.size() && (quotedText || !isFieldLetter(qt.at(i))); ++i) {
        if (qt.at(i) == QLatin1Char('\''))
            quotedText = !quotedText;
    }
    const QChar first = i < qt.size() ? qt.at(i) : QChar();
    while (i < qt.size() && qt.at(i) == first)
        ++i;
    QChar separator;
    for (; i < qt.size() && !isFieldLetter(qt.at(i)); ++i) {
        const QChar c = qt.at(i);
        if (c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        if (!separator.isNull() || c == QLatin1Char('\'') || !(c.isPunct() || c.isSymbol()))
            return fallback;
        separator = c;
    }
    return separator.isNull() ? fallback : separator;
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
    s.dateSeparator = fieldSeparator(qtShortDate, QLatin1Char('/'));
    s.timeSeparator = fieldSeparator(qtShortTime, QLatin1Char(':'));
    s.shortDateFormat = translatePattern(qtShortDate, s.dateSeparator, false, true);
    s.longDateFormat = translatePattern(locale.dateFormat(QLocale::LongFormat), s.dateSeparator,
                                        false, true);
    s.shortTimeFormat = translatePattern(qtShortTime, s.timeSeparator, true, false);
    s.longTimeFormat = translatePattern(locale.timeFormat(QLocale::LongFormat), s.timeSeparator,
                                        true, false);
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
    s.firstDayOfWeek = locale.firstDayOfWeek();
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
