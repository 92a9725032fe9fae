/*
 * Looks up city and country names in one language through ICU, with Qt's English name as the
 * fallback for countries. The constructor settles once whether zone names are to be had, and the
 * lookups only read what it left behind.
 */
#include "core/alarms/place_names.h"

#include <unicode/locid.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    // Both sides hold UTF-16 units. The length is passed because ICU's buffer need not end in a
    // zero.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QByteArray& text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.constData(), int32_t(text.size())));
}

} // namespace

struct PlaceNames::ZoneNames {
    std::unique_ptr<icu::TimeZoneNames> names;
};

PlaceNames::PlaceNames(const QString& languageName)
    : language(languageName.toLatin1())
{
    if (language.isEmpty())
        return;
    // Must start as success: ICU calls return at once when handed a failed status.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZoneNames> names(
        icu::TimeZoneNames::createInstance(icu::Locale(language.constData()), status));
    if (U_SUCCESS(status) && names)
        zoneNames.reset(new ZoneNames{std::move(names)});
}

// Defined here, where ZoneNames is complete, because the unique_ptr has to delete one.
PlaceNames::~PlaceNames() = default;

QString PlaceNames::city(const QByteArray& zoneId) const
{
    if (!zoneNames)
        return {};
    icu::UnicodeString name;
    zoneNames->names->getExemplarLocationName(toIcu(zoneId), name);
    return name.isBogus() ? QString() : fromIcu(name);
}

QString PlaceNames::country(QLocale::Territory territory) const
{
    const QString english = QLocale::territoryToString(territory);
    if (language.isEmpty())
        return english;
    const QByteArray code = QLocale::territoryToCode(territory).toLatin1();
    icu::UnicodeString name;
    // A locale of a country without a language, made just to ask for its name.
    icu::Locale(nullptr, code.constData()).getDisplayCountry(icu::Locale(language.constData()), name);
    const QString named = fromIcu(name);
    // ICU gives the code back when it has no name for the country.
    return named.isEmpty() || named == QString::fromLatin1(code) ? english : named;
}
