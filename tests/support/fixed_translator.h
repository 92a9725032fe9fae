#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

// A translation of a few texts, installed for the life of the object: what a
// translator would write for a context's source text (and its disambiguation,
// when given), so a test sees where a language can change the words.
class FixedTranslator : public QTranslator {
public:
    struct Entry {
        const char* context;
        const char* source;
        QString translation;
        const char* disambiguation = nullptr;
    };
    explicit FixedTranslator(QList<Entry> entries) : table(std::move(entries))
    {
        QCoreApplication::installTranslator(this);
    }
    ~FixedTranslator() override { QCoreApplication::removeTranslator(this); }
    Q_DISABLE_COPY_MOVE(FixedTranslator)

    bool isEmpty() const override { return table.isEmpty(); }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        for (const Entry& entry : table) {
            if (qstrcmp(entry.context, context) == 0 && qstrcmp(entry.source, source) == 0
                && (!entry.disambiguation || qstrcmp(entry.disambiguation, disambiguation) == 0)) {
                QString text = entry.translation;
                return n >= 0 ? text.replace(QLatin1String("%n"), QString::number(n)) : text;
            }
        }
        return {};
    }

private:
    QList<Entry> table;
};
