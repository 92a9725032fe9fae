#pragma once

#include <QCoreApplication>
#include <QTranslator>

// While it lives, every text that goes through Qt's translation comes out in
// capital letters between [ and ], its placeholders (%1, %L1, %n) kept. A
// message that is one whole translated sentence is one bracketed text; a
// lower-case word outside the names filled in, or a second bracket, shows a
// message put together from pieces that a translation cannot reorder.
class ShoutingTranslator : public QTranslator {
public:
    ShoutingTranslator() { QCoreApplication::installTranslator(this); }
    ~ShoutingTranslator() override { QCoreApplication::removeTranslator(this); }
    Q_DISABLE_COPY_MOVE(ShoutingTranslator)

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        QString text = QString::fromUtf8(sourceText);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('%')) {
                text[i] = text[i].toUpper();
                continue;
            }
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('L'))
                ++i;
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('n'))
                ++i;
            while (i + 1 < text.size() && text[i + 1].isDigit())
                ++i;
        }
        return QLatin1Char('[') + text + QLatin1Char(']');
    }
};

// The English message as the translator above has it when the message is one
// whole translated text: capitals everywhere but in the "quoted" names.
inline QString Shouted(const QString& english)
{
    QString text = english;
    bool quoted = false;
    for (QChar& c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted)
            c = c.toUpper();
    }
    return QLatin1Char('[') + text + QLatin1Char(']');
}
