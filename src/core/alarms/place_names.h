#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <memory>

// The names of the places of the tz database as a language says them
// ("Kairo", "Ägypten"), from the CLDR names that ICU carries. For English, the
// texts' own language (an empty language), the city is left to the zone's id
// and the country is Qt's English name, as they always were.
class PlaceNames {
public:
    explicit PlaceNames(const QString& languageName);
    ~PlaceNames();
    PlaceNames(const PlaceNames&) = delete;
    PlaceNames& operator=(const PlaceNames&) = delete;

    // The zone's city in the language, or an empty text where there is none.
    QString city(const QByteArray& zoneId) const;
    // The country in the language; Qt's English name where the language has none.
    QString country(QLocale::Territory territory) const;

private:
    struct ZoneNames; // ICU's, kept out of this header
    QByteArray language;
    std::unique_ptr<ZoneNames> zoneNames;
};
