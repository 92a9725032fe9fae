#pragma once

#include <QStringList>
#include <QTextStream>

// chronella-cli sync [--url URL] [--user NAME] [--password-file FILE]
void SyncCommand(const QStringList& arguments, QTextStream& out);
QString SyncCommandUsage();
