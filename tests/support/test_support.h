#pragma once

#include "core/platform/dialogs.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// Answers the program's questions from a script and keeps what was asked.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() { Dialogs::install(this); }
    ~ScriptedDialogs() override { Dialogs::install(nullptr); }

    struct Asked {
        QString text;
        Icon icon;
        Buttons buttons;
    };
    QList<Asked> asked;
    QList<Answer> answers;                  // taken in order; Yes/No questions default to No
    QList<std::optional<int>> colors;       // colour dialog results; empty: cancelled
    QList<QStringList> customColorsOffered; // what each colour dialog was given
    QStringList colorDialogEntries;         // the list a confirmed colour dialog hands back
    QStringList fileNames;

    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    std::optional<int> chooseColor(int initial, QStringList& customColors) override;
    QString openFileName(const QString&, const QString&) override;
    QString saveFileName(const QString&, const QString&) override;

    QStringList texts() const;
};

// A fresh user data folder for one test: CHRONELLA_HOME points into a
// temporary folder and the process's store is reopened there. US formats and
// a fixed "now" (2026-12-15 10:30) make date keys predictable.
class TestHome {
public:
    TestHome();
    ~TestHome();
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};
