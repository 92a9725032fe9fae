#pragma once

#include "app/single_instance.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <memory>
#include <vector>

// Starts of the real program in a test home. However the test ends, they are
// killed, and the socket and lock that a killed instance leaves are cleared.
class ProgramStarts {
public:
    explicit ProgramStarts(const QString& home) : environment(QProcessEnvironment::systemEnvironment())
    {
        environment.insert("CHRONELLA_HOME", home);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    ~ProgramStarts()
    {
        for (const auto& process : processes)
            stop(process.get());
        // Only when no living instance (this test's own, say) holds the name.
        const QString name = SingleInstance::defaultServerName();
        QLockFile lock(name + ".lock");
        if (lock.tryLock(0))
            QLocalServer::removeServer(name);
    }
    Q_DISABLE_COPY_MOVE(ProgramStarts)

    QProcess* start(const QStringList& arguments = {})
    {
        processes.push_back(std::make_unique<QProcess>());
        QProcess* process = processes.back().get();
        process->setProcessEnvironment(environment);
        process->start(QCoreApplication::applicationDirPath() + "/chronella", arguments);
        return process;
    }
    static void stop(QProcess* process)
    {
        if (process->state() == QProcess::NotRunning)
            return;
        process->kill();
        process->waitForFinished();
    }

private:
    QProcessEnvironment environment;
    std::vector<std::unique_ptr<QProcess>> processes;
};

inline bool EndedWell(const QProcess* process)
{
    return process->state() == QProcess::NotRunning && process->exitStatus() == QProcess::NormalExit
        && process->exitCode() == 0;
}
