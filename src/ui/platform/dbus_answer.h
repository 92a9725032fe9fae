#pragma once

#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QObject>

#include <utility>

// Runs `finished` with the answer to a D-Bus call once it comes, on
// `context`'s thread; not at all once context is gone, since the watcher
// goes with it.
template <typename Finished>
void WhenAnswered(const QDBusPendingCall& call, QObject* context, Finished finished)
{
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [finished = std::move(finished)](QDBusPendingCallWatcher* answered) {
                         answered->deleteLater();
                         finished(*answered);
                     });
}
