/*
 * Works out how a local task list and its server collection become one, without touching either.
 * PlanTaskSync first uses MatchTasks to find which list task is which synchronised one, and finds
 * the server's side by href. It then settles each synchronised task by what happened to it on both
 * sides, calling MergeTask when the two differ. To-dos and list tasks left over are new on one
 * side or were already sent. The result is a plan holding the new list, the states to keep or
 * forget and the uploads to make.
 */
#include "core/sync/task_merge.h"

#include "core/sync/server_changes.h"

#include <QHash>
#include <QSet>

namespace {

bool sameBesidesText(const Task& a, const Task& b)
{
    return a.date == b.date && a.priority == b.priority && a.done == b.done;
}

// One field of a three-way merge: false on a conflict.
template <typename T>
bool mergeField(const T& synced, const T& local, const T& server, T& merged)
{
    // Either the list side is unchanged or both sides agree, so the server's value is right in
    // both cases. With "a" synchronised, "a" here and "b" there, the result is "b".
    if (local == synced || local == server) {
        merged = server;
        return true;
    }
    if (server == synced) {
        merged = local;
        return true;
    }
    // All three values differ here, and merged keeps whatever it held before.
    return false;
}

SyncedTask settledFrom(const ServerTodo& todo, const QString& uid)
{
    // The uid comes from the caller: a known task keeps the identity it was stored under, a new
    // one takes the to-do's own.
    return {uid, todo.href, todo.etag, todo.task, todo.object};
}

} // namespace

QList<qsizetype> MatchTasks(const QList<Task>& local, const QList<Task>& synced,
                            const QList<std::optional<Task>>& serverNow)
{
    // The match array and the taken flags carry over from round to round, so a later, looser rule
    // sees only what the stricter ones left.
    QList<qsizetype> match(local.size(), -1);
    QList<bool> taken(synced.size(), false);
    const auto round = [&](const std::function<bool(qsizetype, qsizetype)>& same) {
        for (qsizetype l = 0; l < local.size(); ++l) {
            // The loop condition both skips a task already matched and ends the search at the
            // first hit. Two equal lines "Milk" therefore pair with two equal synchronised tasks
            // in order, not both with the first.
            for (qsizetype s = 0; match[l] < 0 && s < synced.size(); ++s) {
                if (!taken[s] && same(l, s)) {
                    match[l] = s;
                    taken[s] = true;
                }
            }
        }
    };
    round([&](qsizetype l, qsizetype s) { return local[l] == synced[s]; });
    // The bounds check lets serverNow be shorter than synced; the indexes beyond its end count as
    // gone from the server.
    round([&](qsizetype l, qsizetype s) { return s < serverNow.size() && serverNow[s] && local[l] == *serverNow[s]; });
    round([&](qsizetype l, qsizetype s) { return local[l].text == synced[s].text; });
    // Only where nothing else could be meant: an edited text among tasks
    // alike in all else is a new task, not a guess.
    const auto alike = [&](qsizetype l, qsizetype s) { return sameBesidesText(local[l], synced[s]); };
    // Looks for a rival on either side. If "Call Ann" and "Call Bob" are both unmatched here with
    // the same date, priority and done mark, neither can claim a synchronised "Call Al".
    const auto onlyOne = [&](qsizetype l, qsizetype s) {
        for (qsizetype other = 0; other < synced.size(); ++other)
            if (other != s && !taken[other] && alike(l, other))
                return false;
        for (qsizetype other = 0; other < local.size(); ++other)
            if (other != l && match[other] < 0 && alike(other, s))
                return false;
        return true;
    };
    QList<std::pair<qsizetype, qsizetype>> unique;
    for (qsizetype l = 0; l < local.size(); ++l)
        for (qsizetype s = 0; match[l] < 0 && s < synced.size(); ++s)
            if (!taken[s] && alike(l, s) && onlyOne(l, s))
                unique << std::pair(l, s);
    // No index can occur in two pairs, since a second candidate on either side would have made
    // onlyOne fail for both.
    for (const auto& [l, s] : std::as_const(unique))
        match[l] = s;
    return match;
}

TaskMerge MergeTask(const Task& synced, const Task& local, const Task& server)
{
    TaskMerge merge;
    // A single & evaluates every operand, so all four fields are merged even after one has failed;
    // && would leave the later ones at their defaults.
    const bool merged = mergeField(synced.text, local.text, server.text, merge.task.text)
                      & mergeField(synced.date, local.date, server.date, merge.task.date)
                      & mergeField(synced.priority, local.priority, server.priority, merge.task.priority)
                      & mergeField(synced.done, local.done, server.done, merge.task.done);
    merge.conflict = !merged;
    return merge;
}

QString ConflictingCopyText(const QString& text)
{
    // Stored in the list file, so the same in every language, as for events.
    return text + ConflictingCopySuffix;
}

TaskSyncPlan PlanTaskSync(const QList<Task>& local, const QList<SyncedTask>& synced, const QList<ServerTodo>& server,
                          const std::function<QString()>& newUid)
{
    using Upload = TaskSyncPlan::Upload;
    TaskSyncPlan plan;
    QHash<QString, qsizetype> serverByHref;
    // The key is the href, which is how a synchronised task finds its to-do; if one came twice,
    // the last would be used.
    for (qsizetype i = 0; i < server.size(); ++i)
        serverByHref.insert(server[i].href, i);
    QList<Task> syncedTasks;
    QList<std::optional<Task>> serverNow;
    // Both lists get one entry for each synchronised task, because MatchTasks uses the same index
    // for them.
    for (const SyncedTask& item : synced) {
        syncedTasks << item.task;
        const auto found = serverByHref.constFind(item.href);
        serverNow << (found == serverByHref.cend() ? std::nullopt : std::optional(server[*found].task));
    }
    const QList<qsizetype> match = MatchTasks(local, syncedTasks, serverNow);
    // The match turned round: from a synchronised task to its place in the list, or -1 when the
    // list no longer has it.
    QList<qsizetype> localOf(synced.size(), -1);
    for (qsizetype l = 0; l < match.size(); ++l)
        if (match[l] >= 0)
            localOf[match[l]] = l;

    QList<std::optional<Task>> result(local.begin(), local.end()); // none: removed
    QList<bool> accounted(local.size(), false);
    QList<Task> appended;
    QSet<QString> usedHrefs;
    for (qsizetype s = 0; s < synced.size(); ++s) {
        const SyncedTask& item = synced[s];
        const qsizetype l = localOf[s];
        const auto found = serverByHref.constFind(item.href);
        const ServerTodo* there = found == serverByHref.cend() ? nullptr : &server[*found];
        // Marks the to-do as dealt with, so the later loop does not take it in as new.
        if (there)
            usedHrefs.insert(there->href);
        if (l >= 0)
            accounted[l] = true;
        if (l < 0 && !there) {
            plan.forgotten << item.uid;
        } else if (l < 0) {
            if (there->task == item.task) {
                // Deleted here and unchanged there, so the server's copy goes. The ETag ties the
                // deletion to the version that was compared.
                plan.uploads << Upload{Upload::Kind::Delete, item.uid, there->href, there->etag, {}, {}, {}};
            } else { // changed there, deleted here: the change wins
                appended << there->task;
                plan.settled << settledFrom(*there, item.uid);
                ++plan.received;
            }
        } else if (!there) {
            if (local[l] == item.task) {
                result[l].reset();
                plan.forgotten << item.uid;
                ++plan.received;
            } else { // deleted there, changed here: ours goes back
                // The old uid and href are used again, so the task returns as the same one; no
                // ETag goes along because nothing is there to match.
                plan.uploads << Upload{Upload::Kind::Create, item.uid, item.href, {}, {}, local[l], {}};
            }
        } else if (local[l] == there->task) {
            // Covers tasks untouched on both sides and those given the same change on both; either
            // way the current ETag and object are kept.
            plan.settled << settledFrom(*there, item.uid);
        } else {
            const TaskMerge merge = MergeTask(item.task, local[l], there->task);
            if (merge.conflict) {
                // The server's version takes the task's place in the list, and ours goes to the
                // end as a separate task with a new identity. Neither text is lost, and the
                // original counts as settled.
                Task copy = local[l];
                copy.text = StorableTaskField(ConflictingCopyText(copy.text));
                result[l] = there->task;
                appended << copy;
                plan.uploads << Upload{Upload::Kind::Create, newUid(), {}, {}, {}, copy, {}};
                plan.settled << settledFrom(*there, item.uid);
                ++plan.conflicts;
                ++plan.received;
                continue;
            }
            // Say "Milk" was ticked here and renamed "Oat milk" there: the merge is a ticked "Oat
            // milk", which changes the list and, differing from the server's task too, is also
            // sent as an update.
            if (merge.task != local[l]) {
                result[l] = merge.task;
                ++plan.received;
            }
            if (merge.task == there->task)
                plan.settled << settledFrom(*there, item.uid);
            else
                plan.uploads << Upload{Upload::Kind::Update, item.uid, there->href, there->etag,
                                       there->task, merge.task, there->object};
        }
    }
    for (const ServerTodo& todo : server) {
        if (usedHrefs.contains(todo.href))
            continue;
        // Sent by a run that was cut short before it kept the to-do's
        // identity, or made the same elsewhere: the same task, not a second.
        qsizetype same = -1;
        for (qsizetype l = 0; same < 0 && l < local.size(); ++l)
            if (!accounted[l] && local[l] == todo.task)
                same = l;
        if (same >= 0) {
            // Claiming the task keeps it from being uploaded as new below, and lets a second equal
            // to-do pair with a second equal line.
            accounted[same] = true;
        } else {
            appended << todo.task;
            ++plan.received;
        }
        plan.settled << settledFrom(todo, todo.uid);
    }
    // What is still unclaimed was matched to no synchronised task and equals no leftover to-do, so
    // it is new to the server.
    for (qsizetype l = 0; l < local.size(); ++l)
        if (!accounted[l])
            plan.uploads << Upload{Upload::Kind::Create, newUid(), {}, {}, {}, local[l], {}};
    // Surviving tasks keep their order in the list, and additions follow at the end.
    for (const std::optional<Task>& task : std::as_const(result))
        if (task)
            plan.tasks << *task;
    plan.tasks << appended;
    // Order counts in this comparison as well as content.
    plan.listChanged = plan.tasks != local;
    return plan;
}
